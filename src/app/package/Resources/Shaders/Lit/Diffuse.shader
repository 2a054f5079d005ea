name Lit/Diffuse
tag RenderType Opaque
texture _MainTex white
vector _MainTex_ST 1 1 0 0
color _Color 1 1 1 1

[pass]
[vertex]
#include "Shaders/Lit/Matt.glsl"
[fragment]
#include "Shaders/Lit/Matt.glsl"
