// The vertex stage of a pass that samples its source at four offsets, which FullScreen::DrawFourTap gives
// as u_taps01 and u_taps23 in texture coordinates.
uniform vec4 u_taps01, u_taps23;
out vec2 v_uv;
out vec2 v_tap0, v_tap1, v_tap2, v_tap3;
void main() {
    v_uv = a_uv;
    v_tap0 = a_uv + u_taps01.xy;
    v_tap1 = a_uv + u_taps01.zw;
    v_tap2 = a_uv + u_taps23.xy;
    v_tap3 = a_uv + u_taps23.zw;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
