# A sky that runs from the ground colour below the horizon to the zenith colour straight up.
name Skybox/Gradient
color _SkyColor 0.25 0.45 0.85 1
color _HorizonColor 0.8 0.85 0.9 1
color _GroundColor 0.3 0.28 0.25 1

[pass]
[vertex]
out vec3 v_direction;
uniform mat4 u_clipToWorld;
void main() {
    vec4 far = u_clipToWorld * vec4(a_position.xy * 2.0, 1.0, 1.0);
    v_direction = far.xyz / far.w - u_cameraPosition;
    gl_Position = vec4(a_position.xy * 2.0, 1.0, 1.0);
}
[fragment]
in vec3 v_direction;
void main() {
    float up = normalize(v_direction).y;
    vec3 sky = up >= 0.0 ? mix(_HorizonColor.rgb, _SkyColor.rgb, sqrt(up)) : mix(_HorizonColor.rgb, _GroundColor.rgb, sqrt(-up));
    o_color = vec4(sky, 1.0);
}
