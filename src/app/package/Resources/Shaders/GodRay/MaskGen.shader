# Draws what stands over water as black on white, chosen by the tag RenderType of each material.
name GodRay/MaskGen

[pass]
tag RenderType Opaque
[fragment]
void main() { o_color = vec4(0.0, 0.0, 0.0, 1.0); }

[pass]
tag RenderType Transparent
blend SrcAlpha OneMinusSrcAlpha
depth-write off
[fragment]
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() { o_color = vec4(0.0, 0.0, 0.0, texture(_MainTex, v_uv).a * _Color.a); }
