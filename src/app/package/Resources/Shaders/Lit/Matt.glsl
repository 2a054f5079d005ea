// A matt surface in the scene's light and fog. It needs the properties _MainTex, _MainTex_ST (the
// texture's scale and offset) and _Color.
#ifdef VERTEX_STAGE
out vec2 v_uv;
out vec4 v_color;
out vec3 v_normal, v_position;
void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color * _Color;
    v_normal = WorldNormal(a_normal);
    v_position = (u_objectToWorld * vec4(a_position, 1.0)).xyz;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
#else
in vec2 v_uv;
in vec4 v_color;
in vec3 v_normal, v_position;
void main() {
    vec4 surface = texture(_MainTex, v_uv) * v_color;
    o_color = vec4(Fogged(surface.rgb * Lighting(v_normal), v_position), surface.a);
}
#endif
