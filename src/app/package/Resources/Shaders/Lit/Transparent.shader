name Lit/Transparent
queue 3000
tag RenderType Transparent
texture _MainTex white
vector _MainTex_ST 1 1 0 0
color _Color 1 1 1 1

[pass]
blend SrcAlpha OneMinusSrcAlpha
depth-write off
[vertex]
#include "Shaders/Lit/Matt.glsl"
[fragment]
#include "Shaders/Lit/Matt.glsl"
