# A solid surface that light and fog do not reach.
name Unlit/Color
tag RenderType Opaque
texture _MainTex white
color _Color 1 1 1 1

[pass]
[fragment]
in vec2 v_uv;
in vec4 v_color;
void main() {
    o_color = texture(_MainTex, v_uv) * v_color * _Color;
}
