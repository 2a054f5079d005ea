/*
 * Registers the two blur callbacks so that the script can reach them by name.
 */
#include "camera/ScreenBlurHooks.h"

#include "engine/meta/Type.h"

VANTOR_TYPE(ScreenBlurHooks,
            [](vantor::Type<ScreenBlurHooks>& type) { VANTOR_MEMBERS(type, ShowBoxBlur, HideBoxBlur); });
