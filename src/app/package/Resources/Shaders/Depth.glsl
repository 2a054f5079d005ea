// The depth that a camera with Camera::kDepthFlag drew before its picture.
uniform sampler2D _CameraDepthTexture;

// From 0 on the near plane to 1 on the far one; 1 where nothing was drawn.
float SceneDepth01(vec2 uv) {
    vec3 bits = texture(_CameraDepthTexture, uv).rgb;
    return min(dot(bits, vec3(1.0, 1.0 / 255.0, 1.0 / 65025.0)), 1.0);
}

// World units ahead of the camera.
float SceneEyeDepth(vec2 uv) {
    return mix(u_clipRange.x, u_clipRange.y, SceneDepth01(uv));
}
