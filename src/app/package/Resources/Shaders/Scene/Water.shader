# Water: a colour ramp and an opacity from the scene's water textures, moving waves, and with
# _RUNTIME_REFLECTIVE the shade of what stands over it from the mask in "_ReflectionTex". "_MainTex", moved
# by its offset, shades the colour: a texture of ripples that a scroller moves. The keywords Lake and Sea
# are those of the water objects of those names: a lake's waves are calmer.
name Scene/Water
queue 2900
tag RenderType Transparent
keywords _RUNTIME_REFLECTIVE Lake Sea
texture _AlphaTex white
texture _GTex white
texture _ReflectionTex white
texture _MainTex white
vector _MainTex_Offset 0 0 0 0
color _Color 1 1 1 1
float WaveSpeed 0.05
float _WaveScale 0.2

[common]
#include "Shaders/Scene/Fog.glsl"
uniform vec4 _WaterShadowColor;

[pass]
blend SrcAlpha OneMinusSrcAlpha
depth-write off
[vertex]
out vec2 v_uv;
out vec3 v_position;
void main() {
    v_uv = a_uv;
    v_position = (u_objectToWorld * vec4(a_position, 1.0)).xyz;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
[fragment]
in vec2 v_uv;
in vec3 v_position;
void main() {
    float scale = _WaveScale;
#ifdef Lake
    scale *= 0.5;
#endif
    float wave = sin((v_position.x + v_position.z) * 2.0 + u_time * WaveSpeed * 60.0) * 0.5 + 0.5;
    if (u_graphicsTier >= 2.0) wave = mix(wave, sin(v_position.x * 5.3 - u_time * 1.7) * 0.5 + 0.5, 0.3);
    vec3 color = texture(_GTex, vec2(wave * scale + v_uv.x * (1.0 - scale), 0.5)).rgb * _Color.rgb;
    color *= texture(_MainTex, v_uv + _MainTex_Offset.xy).rgb;
    float opacity = texture(_AlphaTex, v_uv).a * _Color.a;
#ifdef _RUNTIME_REFLECTIVE
    float open = texture(_ReflectionTex, gl_FragCoord.xy / u_targetSize).r;
    color = mix(color * _WaterShadowColor.rgb, color, open);
#endif
    o_color = vec4(SceneFogged(color, v_position), opacity);
}
