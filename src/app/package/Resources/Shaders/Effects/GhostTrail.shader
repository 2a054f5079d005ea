# The after-image of a moving figure: up to four faded copies left where it was. Each pass draws one,
# moved by _OffsetN (world units from where the figure is now) and faded by _AlphaN; one at 0 is not seen.
name Effects/GhostTrail
queue 3000
tag RenderType Transparent
texture _MainTex white
color _Color 1 1 1 1
float _Alpha0 0
vector _Offset0 0 0 0 0
float _Alpha1 0
vector _Offset1 0 0 0 0
float _Alpha2 0
vector _Offset2 0 0 0 0
float _Alpha3 0
vector _Offset3 0 0 0 0

[common]
#ifdef VERTEX_STAGE
out vec2 v_uv;
/// The vertex, moved in world space.
void Place(vec4 offset) {
    v_uv = a_uv;
    vec4 world = u_objectToWorld * vec4(a_position, 1.0) + vec4(offset.xyz, 0.0);
    gl_Position = u_worldToClip * world;
}
#else
in vec2 v_uv;
#endif

[pass]
blend SrcAlpha OneMinusSrcAlpha
depth-write off
[vertex]
void main() { Place(_Offset0); }
[fragment]
void main() {
    if (_Alpha0 <= 0.0) discard;
    vec4 texel = texture(_MainTex, v_uv) * _Color;
    o_color = vec4(texel.rgb, texel.a * _Alpha0);
}

[pass]
blend SrcAlpha OneMinusSrcAlpha
depth-write off
[vertex]
void main() { Place(_Offset1); }
[fragment]
void main() {
    if (_Alpha1 <= 0.0) discard;
    vec4 texel = texture(_MainTex, v_uv) * _Color;
    o_color = vec4(texel.rgb, texel.a * _Alpha1);
}

[pass]
blend SrcAlpha OneMinusSrcAlpha
depth-write off
[vertex]
void main() { Place(_Offset2); }
[fragment]
void main() {
    if (_Alpha2 <= 0.0) discard;
    vec4 texel = texture(_MainTex, v_uv) * _Color;
    o_color = vec4(texel.rgb, texel.a * _Alpha2);
}

[pass]
blend SrcAlpha OneMinusSrcAlpha
depth-write off
[vertex]
void main() { Place(_Offset3); }
[fragment]
void main() {
    if (_Alpha3 <= 0.0) discard;
    vec4 texel = texture(_MainTex, v_uv) * _Color;
    o_color = vec4(texel.rgb, texel.a * _Alpha3);
}
