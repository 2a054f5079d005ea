// The two passes of the radial blurs: pass 0 blurs _MainTex towards the centre into what becomes
// _BlurTex, pass 1 blends it over the source by distance from the centre and _fSampleStrength.
uniform float _fSampleDist, _fSampleStrength;
uniform sampler2D _MainTex, _BlurTex;

vec4 RadialBlurred(vec2 uv) {
    const float steps[10] = float[](-0.08, -0.05, -0.03, -0.02, -0.01, 0.01, 0.02, 0.03, 0.05, 0.08);
    vec2 towards = vec2(0.5) - uv;
    vec4 sum = texture(_MainTex, uv);
    for (int i = 0; i < 10; ++i) sum += texture(_MainTex, uv + towards * steps[i] * _fSampleDist * 10.0);
    return sum / 11.0;
}

vec4 RadialCombined(vec2 uv, float weight) {
    return mix(texture(_MainTex, uv), texture(_BlurTex, uv), clamp(weight * _fSampleStrength, 0.0, 1.0));
}
