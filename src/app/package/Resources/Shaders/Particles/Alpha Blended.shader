# A particle: its texture in its colour, seen through.
name Particles/Alpha Blended
queue 3000
tag RenderType Transparent
texture _MainTex white
color _Color 1 1 1 1

[pass]
blend SrcAlpha OneMinusSrcAlpha
cull off
depth-write off

[fragment]
in vec2 v_uv;
in vec4 v_color;
void main() {
    o_color = texture(_MainTex, v_uv) * v_color * _Color;
}
