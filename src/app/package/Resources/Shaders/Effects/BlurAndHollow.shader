# A blurred picture with a clear circle around a point (pixels): sharp within _TransparentRadius, fully
# blurred from _Radius on.
name Effects/BlurAndHollow
texture _MainTex black
float _Point_X_Pos 0
float _Point_Y_Pos 0
float _Radius 100
float _TransparentRadius 50
float _TextureWidth 1
float _TextureHeight 1

[pass]
[fragment]
in vec2 v_uv;
void main() {
    vec2 texel = 1.0 / vec2(_TextureWidth, _TextureHeight);
    vec4 blurred = vec4(0.0);
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y) blurred += texture(_MainTex, v_uv + vec2(x, y) * texel * 2.0);
    blurred /= 25.0;
    float away = distance(v_uv * vec2(_TextureWidth, _TextureHeight), vec2(_Point_X_Pos, _Point_Y_Pos));
    float blur = smoothstep(_TransparentRadius, max(_Radius, _TransparentRadius + 0.001), away);
    o_color = mix(texture(_MainTex, v_uv), blurred, blur);
}
