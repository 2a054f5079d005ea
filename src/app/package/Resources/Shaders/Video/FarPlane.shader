# A video's picture over the whole target, behind everything. _Crop is the share of the picture that
# shows across and up; what lies beyond it is cut off evenly on both sides.
name Video/FarPlane
texture _MainTex black
vector _Crop 1 1 0 0

[pass]
depth-test always
depth-write off

[fragment]
in vec2 v_uv;
void main() {
    o_color = vec4(texture(_MainTex, (v_uv - 0.5) * _Crop.xy + 0.5).rgb, 1.0);
}
