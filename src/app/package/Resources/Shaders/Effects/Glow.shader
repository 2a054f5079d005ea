# Tints the picture by _GlowColor, the more the higher its alpha.
name Effects/Glow
texture _MainTex black
color _GlowColor 1 1 1 0

[pass]
[fragment]
in vec2 v_uv;
void main() {
    vec4 color = texture(_MainTex, v_uv);
    o_color = vec4(mix(color.rgb, color.rgb * _GlowColor.rgb * 2.0, _GlowColor.a), color.a);
}
