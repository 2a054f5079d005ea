# A see-through glowing figure: bright at its outline, faint in the middle.
name Effects/Ghost
queue 3000
tag RenderType Transparent
color _FresnelColor 0.5 0.8 1 1
float _FresnelPower 2
float _Alpha 1

[pass]
blend SrcAlpha One
depth-write off
[vertex]
out vec3 v_normal, v_position;
void main() {
    v_normal = WorldNormal(a_normal);
    v_position = (u_objectToWorld * vec4(a_position, 1.0)).xyz;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
[fragment]
in vec3 v_normal, v_position;
void main() {
    float facing = abs(dot(normalize(v_normal), normalize(u_cameraPosition - v_position)));
    float rim = pow(1.0 - facing, _FresnelPower);
    o_color = vec4(_FresnelColor.rgb, clamp(rim * _FresnelColor.a * _Alpha, 0.0, 1.0));
}
