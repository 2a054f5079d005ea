# Fog below a height, from the camera's depth: the rays to the four corners of the near plane in
# _CornerVector (rows: top left, bottom left, top right, bottom right) give each pixel's place.
name Effects/SceneHeightFog
texture _MainTex black
float _FogStrenth 0.5
color _FogColor 1 1 1 1
float _FogStart -3
float _FogEnd 2
float _DisTance 1

[common]
#include "Shaders/Depth.glsl"
uniform mat4 _CornerVector;

[pass]
[vertex]
out vec2 v_uv;
out vec3 v_ray;
void main() {
    v_uv = a_uv;
    mat4 corners = transpose(_CornerVector);
    int corner = a_uv.x < 0.5 ? (a_uv.y > 0.5 ? 0 : 1) : (a_uv.y > 0.5 ? 2 : 3);
    v_ray = corners[corner].xyz;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
[fragment]
in vec2 v_uv;
in vec3 v_ray;
void main() {
    vec4 color = texture(_MainTex, v_uv);
    float ahead = SceneEyeDepth(v_uv);
    vec3 place = u_cameraPosition + v_ray * ahead;
    float low = clamp((_FogEnd - place.y) / max(_FogEnd - _FogStart, 1e-4), 0.0, 1.0);
    float amount = clamp(low * _FogStrenth * min(ahead * _DisTance, 1.0), 0.0, 1.0);
    o_color = vec4(mix(color.rgb, _FogColor.rgb, amount), color.a);
}
