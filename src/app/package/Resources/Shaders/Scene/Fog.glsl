// The fogs that scene components publish as globals (SceneFogData, HeightFog, WeatherHeightFog), then
// the engine's linear fog. What no component has set reads as zero and adds no fog.
uniform float _FogHeight, _FogDensityValue, _FogDistance, _FogMaxFactor;
uniform vec4 _FogColor;
uniform vec4 _FogParam, _FogHeightColor;
uniform float _FogStartNew, _FogEndNew, _FogHightPowerNew, _FogLowLimitNew, _FogPowerLimitNew;
uniform vec4 _FogColorNew;

vec3 SceneFogged(vec3 color, vec3 worldPosition) {
    float distance = length(worldPosition - u_cameraPosition);
    if (_FogDistance > 0.0) {
        float below = clamp((_FogHeight - worldPosition.y) / max(abs(_FogHeight), 1.0), 0.0, 1.0);
        float amount = min(distance / _FogDistance * _FogDensityValue * below, _FogMaxFactor);
        color = mix(color, _FogColor.rgb, clamp(amount, 0.0, 1.0));
    }
    if (_FogParam.w != _FogParam.z) {
        float low = clamp((_FogParam.w - worldPosition.y) / (_FogParam.w - _FogParam.z), 0.0, 1.0);
        color = mix(color, _FogHeightColor.rgb, low * _FogHeightColor.a);
    }
    if (_FogHightPowerNew > 0.0 && _FogEndNew != _FogStartNew && worldPosition.y > _FogLowLimitNew) {
        float far = clamp((distance - _FogStartNew) / (_FogEndNew - _FogStartNew), 0.0, 1.0);
        color = mix(color, _FogColorNew.rgb, clamp(far * _FogHightPowerNew, 0.0, 1.0) * (1.0 - _FogPowerLimitNew));
    }
    return Fogged(color, worldPosition);
}
