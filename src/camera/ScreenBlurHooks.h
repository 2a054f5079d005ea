#pragma once

#include "engine/meta/Callback.h"

/// How the dialogue views ask for the box blur of the scene's main camera, which the screen-effect
/// manager provides: it sets these when it starts. Unset, a dialogue shows no blur.
struct ScreenBlurHooks {
    static inline vantor::Callback<void(int)> showBoxBlur;  ///< With the downsample.
    static inline vantor::Action hideBoxBlur;
};
