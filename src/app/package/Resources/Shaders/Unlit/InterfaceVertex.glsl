out vec2 v_uv;
out vec4 v_color;
out vec4 v_across;
out vec4 v_up;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_across = ClipAcross(a_position);
    v_up = ClipUp(a_position);
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
