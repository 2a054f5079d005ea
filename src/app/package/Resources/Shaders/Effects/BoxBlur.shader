# Nine taps in a square _fSampleStrength texels apart.
name Effects/BoxBlur
texture _MainTex black
float _fSampleStrength 1

[pass]
[fragment]
in vec2 v_uv;
void main() {
    vec2 step = _MainTex_TexelSize.xy * _fSampleStrength;
    vec4 sum = vec4(0.0);
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) sum += texture(_MainTex, v_uv + vec2(x, y) * step);
    o_color = sum / 9.0;
}
[common]
uniform vec4 _MainTex_TexelSize;
