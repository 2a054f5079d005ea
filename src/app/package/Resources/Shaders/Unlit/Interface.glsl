// What a shader for widgets needs to obey its panels; Clipping in engine/ui/panels/DrawBatch.h fills it.
// The vertex stage hands on ClipAcross and ClipUp, and the fragment stage multiplies by Coverage.

uniform vec4 _ClipAcross0, _ClipAcross1, _ClipAcross2, _ClipAcross3;
uniform vec4 _ClipUp0, _ClipUp1, _ClipUp2, _ClipUp3;
uniform vec4 _ClipMaskRegion;
uniform sampler2D _ClipMask;

vec4 ClipAcross(vec3 position) {
    return vec4(position.xy, 1.0, 0.0) * mat4(_ClipAcross0, _ClipAcross1, _ClipAcross2, _ClipAcross3);
}

vec4 ClipUp(vec3 position) {
    return vec4(position.xy, 1.0, 0.0) * mat4(_ClipUp0, _ClipUp1, _ClipUp2, _ClipUp3);
}

float Coverage(vec4 across, vec4 up) {
    vec4 softAcross = max(vec4(_ClipAcross0.w, _ClipAcross1.w, _ClipAcross2.w, _ClipAcross3.w), 1e-5);
    vec4 softUp = max(vec4(_ClipUp0.w, _ClipUp1.w, _ClipUp2.w, _ClipUp3.w), 1e-5);
    vec4 inside = clamp(min((1.0 - abs(across)) / softAcross, (1.0 - abs(up)) / softUp), 0.0, 1.0);
    float coverage = inside.x * inside.y * inside.z * inside.w;
    if (_ClipMaskRegion == vec4(0.0)) return coverage;
    vec2 place = vec2(dot(across, _ClipMaskRegion), dot(up, _ClipMaskRegion));
    return coverage * texture(_ClipMask, place * 0.5 + 0.5).a;
}

vec3 Grey(vec3 color) {
    return vec3(dot(color, vec3(0.299, 0.587, 0.114)));
}
