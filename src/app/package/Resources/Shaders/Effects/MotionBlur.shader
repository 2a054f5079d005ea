# Lays the new picture over the accumulated ones with the opacity _AccumOrig.
name Effects/MotionBlur
texture _MainTex black
float _AccumOrig 0.65

[pass]
blend SrcAlpha OneMinusSrcAlpha
[fragment]
in vec2 v_uv;
void main() { o_color = vec4(texture(_MainTex, v_uv).rgb, _AccumOrig); }
