# A blur that streaks the picture towards its centre.
name Effects/RadialBlur

[common]
#include "Shaders/Effects/RadialBlur.glsl"

[pass]
[fragment]
in vec2 v_uv;
void main() { o_color = RadialBlurred(v_uv); }

[pass]
[fragment]
in vec2 v_uv;
void main() { o_color = RadialCombined(v_uv, length(v_uv - 0.5) * 2.0); }
