# A model shown in an interface panel: cut to the panel, and to its own rectangle (_SelfClip, set with
# _Clip), which bounds it at the sides and from below.
name Unlit/Clipped Model
tag RenderType Opaque
texture _MainTex white
color _Color 1 1 1 1
vector _Clip -100000 -100000 100000 100000
vector _SelfClip -100000 -100000 100000 100000

[common]
#include "Shaders/Unlit/PanelClip.glsl"

[pass]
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
    bool isInsideSelf = v_world.x >= _SelfClip.x && v_world.x <= _SelfClip.z && v_world.y >= _SelfClip.y;
    if (!InsideClip(v_world) || !isInsideSelf) discard;
    o_color = texture(_MainTex, v_uv) * v_color;
}
