# A lit figure with a coloured outline of _FresnelSize and _FresnelPower, to pick people out.
name Effects/npc
tag RenderType Opaque
texture _MainTex white
color _Color 1 1 1 1
color _FresnelColor 1 0.9 0.6 1
float _FresnelSize 1
float _FresnelPower 3

[pass]
[vertex]
out vec2 v_uv;
out vec3 v_normal, v_position;
void main() {
    v_uv = a_uv;
    v_normal = WorldNormal(a_normal);
    v_position = (u_objectToWorld * vec4(a_position, 1.0)).xyz;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
[fragment]
in vec2 v_uv;
in vec3 v_normal, v_position;
void main() {
    vec4 surface = texture(_MainTex, v_uv) * _Color;
    float facing = abs(dot(normalize(v_normal), normalize(u_cameraPosition - v_position)));
    float rim = pow(1.0 - facing, _FresnelPower) * _FresnelSize;
    vec3 color = surface.rgb * Lighting(v_normal) + _FresnelColor.rgb * rim * _FresnelColor.a;
    o_color = vec4(Fogged(color, v_position), surface.a);
}
