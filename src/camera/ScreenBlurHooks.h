#pragma once

#include "engine/meta/Callback.h"

/// How the dialogue views ask for the box blur of the scene's main camera, which the screen-effect
/// manager provides: whoever holds that manager (the start-up or the script) sets these. Unset, a
/// dialogue shows no blur.
struct ScreenBlurHooks {
    static inline vantor::Callback<void(int)> ShowBoxBlur;  ///< With the downsample.
    static inline vantor::Action HideBoxBlur;
};
