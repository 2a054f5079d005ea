# Shows a figure in a flat colour where scenery hides it, and not where it can be seen.
name Effects/SceneOcclusion
queue 2600
tag RenderType Transparent
color _Color 0.3 0.6 1 0.5

[pass]
blend SrcAlpha OneMinusSrcAlpha
depth-test greater
depth-write off
[fragment]
void main() { o_color = _Color; }
