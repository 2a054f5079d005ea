# A droplet's rings that bend and brighten the picture; the rings' profile is baked into _GradTex.
name Effects/RippleEffect
texture _MainTex black
texture _GradTex black
vector _Drop1 0 0 1000 0
vector _Params1 1 1 1 0
vector _Params2 1 1 0.5 0.7
color _Reflection 0.5 0.5 0.5 1

[pass]
[fragment]
in vec2 v_uv;
float Wave(vec2 place) {
    float time = _Drop1.z - length(place - _Drop1.xy) * _Params1.z;
    return (texture(_GradTex, vec2(clamp(time, 0.0, 1.0), 0.5)).a - 0.5) * 2.0;
}
void main() {
    vec2 place = v_uv * _Params1.xy;
    float height = Wave(place);
    vec2 slope = vec2(Wave(place + vec2(0.01, 0.0)) - height, Wave(place + vec2(0.0, 0.01)) - height);
    vec4 color = texture(_MainTex, v_uv + slope * _Params2.xy * 0.2 * _Params2.z);
    float shine = pow(length(slope) * 3.0 * _Params2.w, 3.0);
    o_color = vec4(mix(color.rgb, _Reflection.rgb, clamp(shine, 0.0, 1.0)), color.a);
}
