# A figure fading in or out by _Alpha, as when people arrive or leave.
name Effects/npcTransport
queue 3000
tag RenderType Transparent
texture _MainTex white
color _Color 1 1 1 1
float _Alpha 1

[pass]
blend SrcAlpha OneMinusSrcAlpha
depth-write off
[vertex]
out vec2 v_uv;
out vec3 v_normal;
void main() {
    v_uv = a_uv;
    v_normal = WorldNormal(a_normal);
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
[fragment]
in vec2 v_uv;
in vec3 v_normal;
void main() {
    vec4 surface = texture(_MainTex, v_uv) * _Color;
    o_color = vec4(surface.rgb * Lighting(v_normal), surface.a * _Alpha);
}
