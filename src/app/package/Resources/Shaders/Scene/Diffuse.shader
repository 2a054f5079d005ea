# A matt surface of the scene, in its light and in every fog.
name Scene/Diffuse
tag RenderType Opaque
texture _MainTex white
color _Color 1 1 1 1

[common]
#include "Shaders/Scene/Fog.glsl"

[pass]
[vertex]
out vec2 v_uv;
out vec3 v_normal, v_position;
void main() {
    v_uv = a_uv;
    v_normal = WorldNormal(a_normal);
    v_position = (u_objectToWorld * vec4(a_position, 1.0)).xyz;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
[fragment]
in vec2 v_uv;
in vec3 v_normal, v_position;
void main() {
    vec4 surface = texture(_MainTex, v_uv) * _Color;
    o_color = vec4(SceneFogged(surface.rgb * Lighting(v_normal), v_position), surface.a);
}
