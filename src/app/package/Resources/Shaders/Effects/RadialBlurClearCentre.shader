# Streaks the picture towards _BlurCenter by _BlurFactor, leaving a clear disc of _BlurCenterSize.
name Effects/RadialBlurClearCentre
texture _MainTex black
float _BlurFactor 0.05
vector _BlurCenter 0.5 0.5 0 0
float _BlurCenterSize 0

[pass]
[fragment]
in vec2 v_uv;
void main() {
    vec2 towards = _BlurCenter.xy - v_uv;
    float amount = _BlurFactor * smoothstep(_BlurCenterSize, _BlurCenterSize + 0.1, length(towards));
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 8; ++i) sum += texture(_MainTex, v_uv + towards * amount * float(i) / 8.0);
    o_color = sum / 8.0;
}
