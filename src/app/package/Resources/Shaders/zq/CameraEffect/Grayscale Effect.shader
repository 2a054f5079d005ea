# Greys the picture by _GrayRange.
name zq/CameraEffect/Grayscale Effect
texture _MainTex black
float _GrayRange 1

[pass]
[fragment]
in vec2 v_uv;
void main() {
    vec4 color = texture(_MainTex, v_uv);
    o_color = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), _GrayRange), color.a);
}
