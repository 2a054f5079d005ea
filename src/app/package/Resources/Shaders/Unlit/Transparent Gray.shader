name Unlit/Transparent Gray
queue 3000
tag RenderType Transparent
texture _MainTex white

[common]
#include "Shaders/Unlit/Interface.glsl"

[pass]
blend SrcAlpha OneMinusSrcAlpha
cull off
depth-write off

[vertex]
#include "Shaders/Unlit/InterfaceVertex.glsl"

[fragment]
in vec2 v_uv;
in vec4 v_color;
in vec4 v_across;
in vec4 v_up;

void main() {
    vec4 texel = texture(_MainTex, v_uv);
    // A negative red marks a sprite that is tinted opaque black.
    vec3 color = Grey(v_color.r < 0.0 ? texel.rgb : texel.rgb * v_color.rgb);
    o_color = vec4(color, texel.a * v_color.a * Coverage(v_across, v_up));
}
