# The mean of four taps, as FullScreen::DrawFourTap places them.
name Effects/BlurBox
texture _MainTex black

[pass]
[vertex]
#include "Shaders/FourTap.glsl"
[fragment]
in vec2 v_tap0, v_tap1, v_tap2, v_tap3;
void main() {
    o_color = (texture(_MainTex, v_tap0) + texture(_MainTex, v_tap1) + texture(_MainTex, v_tap2) +
               texture(_MainTex, v_tap3)) * 0.25;
}
