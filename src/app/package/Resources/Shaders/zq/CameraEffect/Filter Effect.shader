# Looks each colour up in _LutTex: a strip of N tiles of N by N, blue choosing the tile, red across and
# green up within it.
name zq/CameraEffect/Filter Effect
texture _MainTex black
texture _LutTex white

[common]
uniform vec4 _LutTex_TexelSize;

[pass]
[fragment]
in vec2 v_uv;
vec3 Looked(vec3 color, float tile) {
    float size = _LutTex_TexelSize.w;
    vec2 inside = (color.rg * (size - 1.0) + 0.5) / vec2(size * size, size);
    return texture(_LutTex, inside + vec2(tile / size, 0.0)).rgb;
}
void main() {
    vec4 color = texture(_MainTex, v_uv);
    float size = _LutTex_TexelSize.w;
    float blue = clamp(color.b, 0.0, 1.0) * (size - 1.0);
    vec3 looked = mix(Looked(color.rgb, floor(blue)), Looked(color.rgb, min(floor(blue) + 1.0, size - 1.0)), fract(blue));
    o_color = vec4(looked, color.a);
}
