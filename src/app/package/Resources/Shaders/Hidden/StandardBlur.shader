# The standard full-screen blur: the mean of nine taps, _BlurSize pixels apart.
name Hidden/StandardBlur
texture _MainTex white
float _BlurSize 1

[pass]
depth-test always
depth-write off
[fragment]
in vec2 v_uv;
uniform vec4 _MainTex_TexelSize;
void main() {
    vec2 step = _MainTex_TexelSize.xy * _BlurSize;
    vec4 sum = vec4(0.0);
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) sum += texture(_MainTex, v_uv + vec2(float(x), float(y)) * step);
    }
    o_color = sum / 9.0;
}
