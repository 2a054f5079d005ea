# Darkens what a projector falls on where "_ShadowTex" is covered, on the faces turned towards the
# projector's "_Direction".
name Scene/ShadowProjector
queue 2450
texture _ShadowTex black
color _Color 0 0 0 1
float _Alpha 1
vector _Direction 0 1 0 0

[pass]
blend SrcAlpha OneMinusSrcAlpha
depth-write off
[vertex]
uniform mat4 u_worldToProjector;
out vec4 v_projected;
out vec3 v_normal;
void main() {
    vec4 world = u_objectToWorld * vec4(a_position, 1.0);
    v_projected = u_worldToProjector * world;
    v_normal = WorldNormal(a_normal);
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
[fragment]
in vec4 v_projected;
in vec3 v_normal;
void main() {
    vec3 place = v_projected.xyz / v_projected.w;
    if (any(greaterThan(abs(place), vec3(1.0)))) discard;
    float facing = dot(normalize(v_normal), normalize(_Direction.xyz));
    float cover = texture(_ShadowTex, place.xy * 0.5 + 0.5).a * step(0.0, facing);
    o_color = vec4(_Color.rgb, cover * _Alpha * _Color.a);
}
