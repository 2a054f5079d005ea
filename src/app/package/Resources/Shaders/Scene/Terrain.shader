# Ground lit by two light maps on the second texture coordinates, which multiply.
name Scene/Terrain
tag RenderType Opaque
texture _MainTex white
texture _FirstLightMap white
texture _SecondLightMap white
color _Color 1 1 1 1

[common]
#include "Shaders/Scene/Fog.glsl"

[pass]
[vertex]
out vec2 v_uv, v_lightUv;
out vec3 v_position;
void main() {
    v_uv = a_uv;
    v_lightUv = a_secondUv;
    v_position = (u_objectToWorld * vec4(a_position, 1.0)).xyz;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
[fragment]
in vec2 v_uv, v_lightUv;
in vec3 v_position;
void main() {
    vec3 light = texture(_FirstLightMap, v_lightUv).rgb * texture(_SecondLightMap, v_lightUv).rgb;
    vec4 surface = texture(_MainTex, v_uv) * _Color;
    o_color = vec4(SceneFogged(surface.rgb * light, v_position), 1.0);
}
