# A mirror: with MIRROR_REFLECTIVE it shows "_ReflectionTex" by screen position, else a plain sheen.
name Scene/Mirror
tag RenderType Opaque
tag MIRRORMODE Reflective
keywords MIRROR_SIMPLE MIRROR_REFLECTIVE
texture _MainTex white
texture _ReflectionTex black
color _Color 1 1 1 1
float _Reflectivity 0.8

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
    vec3 surface = (texture(_MainTex, v_uv) * _Color).rgb * Lighting(v_normal);
#ifdef MIRROR_REFLECTIVE
    vec3 seen = texture(_ReflectionTex, gl_FragCoord.xy / u_targetSize).rgb;
    surface = mix(surface, seen, _Reflectivity);
#endif
    o_color = vec4(SceneFogged(surface, v_position), 1.0);
}
