# Bloom for phones: pass 0 keeps what is brighter than 0.8 - _Parameter.w, passes 1 and 2 blur it up and
# across, pass 3 adds _Bloom times _Parameter.z in the colour _ColorMix.
name Tavrel/ImageEffect/Unlit/MobileBloom
texture _MainTex black
texture _Bloom black
color _ColorMix 1 1 1 1
vector _Parameter 1.5 0 0.75 0.55
float _blurSize 1

[common]
uniform vec4 _MainTex_TexelSize;

[pass]
[fragment]
in vec2 v_uv;
void main() {
    vec4 color = texture(_MainTex, v_uv);
    o_color = vec4(max(color.rgb - (0.8 - _Parameter.w), 0.0), 1.0);
}

[pass]
[fragment]
#define DIRECTION vec2(0.0, 1.0)

in vec2 v_uv;
void main() {
    vec2 step = _MainTex_TexelSize.xy * _blurSize * DIRECTION;
    const float weights[4] = float[](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, v_uv) * weights[0];
    for (int i = 1; i < 4; ++i)
        sum += (texture(_MainTex, v_uv + step * float(i)) + texture(_MainTex, v_uv - step * float(i))) * weights[i];
    o_color = sum;
}

[pass]
[fragment]
#define DIRECTION vec2(1.0, 0.0)

in vec2 v_uv;
void main() {
    vec2 step = _MainTex_TexelSize.xy * _blurSize * DIRECTION;
    const float weights[4] = float[](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, v_uv) * weights[0];
    for (int i = 1; i < 4; ++i)
        sum += (texture(_MainTex, v_uv + step * float(i)) + texture(_MainTex, v_uv - step * float(i))) * weights[i];
    o_color = sum;
}

[pass]
[fragment]
in vec2 v_uv;
void main() {
    vec4 color = texture(_MainTex, v_uv);
    o_color = vec4(color.rgb + texture(_Bloom, v_uv).rgb * _Parameter.z * _ColorMix.rgb, color.a);
}
