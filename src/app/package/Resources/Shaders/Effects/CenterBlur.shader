# A blur that streaks the picture towards its centre.
name Effects/CenterBlur

[common]
#include "Shaders/Effects/RadialBlur.glsl"

[pass]
[fragment]
in vec2 v_uv;
void main() { o_color = RadialBlurred(v_uv); }

[pass]
[fragment]
in vec2 v_uv;
void main() { o_color = RadialCombined(v_uv, 1.0 - length(v_uv - 0.5)); }
