# A particle in an interface panel: cut to the panel and faded with it.
name Particles/Clipped Alpha Blended
queue 3000
tag RenderType Transparent
texture _MainTex white
color _Color 1 1 1 1
vector _Clip -100000 -100000 100000 100000
float _Alpha 1

[common]
#include "Shaders/Unlit/PanelClip.glsl"

[pass]
blend SrcAlpha OneMinusSrcAlpha
cull off
depth-write off

[vertex]
out vec2 v_uv;
out vec4 v_color;
out vec2 v_world;
void main() {
    v_uv = a_uv;
    v_color = a_color * _Color;
    v_world = (u_objectToWorld * vec4(a_position, 1.0)).xy;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}

[fragment]
in vec2 v_uv;
in vec4 v_color;
in vec2 v_world;
void main() {
    if (!InsideClip(v_world)) discard;
    vec4 texel = texture(_MainTex, v_uv) * v_color;
    o_color = vec4(texel.rgb, texel.a * _Alpha);
}
