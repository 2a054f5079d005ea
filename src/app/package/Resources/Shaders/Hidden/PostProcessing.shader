# The passes of PostProcessLayer: bright parts, a blur along _BlurStep, and the combination with bloom
# and colour grading.
name Hidden/PostProcessing
texture _MainTex black
texture _BloomTex black

[common]
uniform vec4 _BloomParameters, _BloomColor, _BlurStep, _Grading, _WhiteBalance, _ColorFilter, _Effects;

[pass]
[fragment]
in vec2 v_uv;
void main() {
    vec3 color = min(texture(_MainTex, v_uv).rgb, vec3(_BloomParameters.y));
    float brightest = max(color.r, max(color.g, color.b));
    o_color = vec4(color * max(brightest - _BloomParameters.x, 0.0) / max(brightest, 1e-4), 1.0);
}

[pass]
[fragment]
in vec2 v_uv;
void main() {
    vec2 step = _BlurStep.xy;
    vec3 sum = texture(_MainTex, v_uv).rgb * 0.227;
    sum += (texture(_MainTex, v_uv + step * 1.38).rgb + texture(_MainTex, v_uv - step * 1.38).rgb) * 0.316;
    sum += (texture(_MainTex, v_uv + step * 3.23).rgb + texture(_MainTex, v_uv - step * 3.23).rgb) * 0.070;
    o_color = vec4(sum, 1.0);
}

[pass]
[fragment]
in vec2 v_uv;
vec3 HueShifted(vec3 color, float degrees) {
    const vec3 k = vec3(0.57735);
    float angle = radians(degrees);
    return color * cos(angle) + cross(k, color) * sin(angle) + k * dot(k, color) * (1.0 - cos(angle));
}
void main() {
    vec4 source = texture(_MainTex, v_uv);
    vec3 color = source.rgb;
    if (_Effects.x > 0.0) color += texture(_BloomTex, v_uv).rgb * _BloomParameters.z * _BloomColor.rgb;
    if (_Effects.y > 0.0) {
        color *= vec3(1.0 + _WhiteBalance.x * 0.002, 1.0 - _WhiteBalance.y * 0.002, 1.0 - _WhiteBalance.x * 0.002);
        color = HueShifted(color, _Grading.x);
        float grey = dot(color, vec3(0.2126, 0.7152, 0.0722));
        color = mix(vec3(grey), color, 1.0 + _Grading.y / 100.0);
        color *= 1.0 + _Grading.z / 100.0;
        color = (color - 0.5) * (1.0 + _Grading.w / 100.0) + 0.5;
        color = max(color * _ColorFilter.rgb, 0.0);
    }
    o_color = vec4(color, source.a);
}
