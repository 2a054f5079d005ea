// What a shader for models and particles in an interface panel needs to obey it. The widgets' panel
// components set _Clip per renderer: the panel's rectangle, (x min, y min, x max, y max) in world units.
// A shader that includes this declares `vector _Clip` with a default that clips nothing.

bool InsideClip(vec2 world) {
    return all(greaterThanEqual(world, _Clip.xy)) && all(lessThanEqual(world, _Clip.zw));
}
