# The optimised blur: pass 0 shrinks, passes 1 and 2 blur up and across (3 and 4 likewise, for the other
# kind of device), _Parameter.x texels a step.
name Effects/FastBlur
texture _MainTex black
vector _Parameter 1 -1 0 0

[common]
uniform vec4 _MainTex_TexelSize;

[pass]
[fragment]
in vec2 v_uv;
void main() {
    vec2 step = _MainTex_TexelSize.xy * 0.5;
    o_color = (texture(_MainTex, v_uv + step) + texture(_MainTex, v_uv - step) +
               texture(_MainTex, v_uv + vec2(step.x, -step.y)) + texture(_MainTex, v_uv + vec2(-step.x, step.y))) * 0.25;
}

[pass]
[fragment]
#define DIRECTION vec2(0.0, 1.0)

in vec2 v_uv;
void main() {
    vec2 step = _MainTex_TexelSize.xy * _Parameter.x * DIRECTION;
    const float weights[4] = float[](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, v_uv) * weights[0];
    for (int i = 1; i < 4; ++i)
        sum += (texture(_MainTex, v_uv + step * float(i)) + texture(_MainTex, v_uv - step * float(i))) * weights[i];
    o_color = sum;
}

[pass]
[fragment]
#define DIRECTION vec2(1.0, 0.0)

in vec2 v_uv;
void main() {
    vec2 step = _MainTex_TexelSize.xy * _Parameter.x * DIRECTION;
    const float weights[4] = float[](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, v_uv) * weights[0];
    for (int i = 1; i < 4; ++i)
        sum += (texture(_MainTex, v_uv + step * float(i)) + texture(_MainTex, v_uv - step * float(i))) * weights[i];
    o_color = sum;
}

[pass]
[fragment]
#define DIRECTION vec2(0.0, 1.0)

in vec2 v_uv;
void main() {
    vec2 step = _MainTex_TexelSize.xy * _Parameter.x * DIRECTION;
    const float weights[4] = float[](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, v_uv) * weights[0];
    for (int i = 1; i < 4; ++i)
        sum += (texture(_MainTex, v_uv + step * float(i)) + texture(_MainTex, v_uv - step * float(i))) * weights[i];
    o_color = sum;
}

[pass]
[fragment]
#define DIRECTION vec2(1.0, 0.0)

in vec2 v_uv;
void main() {
    vec2 step = _MainTex_TexelSize.xy * _Parameter.x * DIRECTION;
    const float weights[4] = float[](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, v_uv) * weights[0];
    for (int i = 1; i < 4; ++i)
        sum += (texture(_MainTex, v_uv + step * float(i)) + texture(_MainTex, v_uv - step * float(i))) * weights[i];
    o_color = sum;
}
