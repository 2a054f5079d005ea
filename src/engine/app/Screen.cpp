/*
 * Keeps the surface at least one pixel wide and high, so dividing by either side stays defined.
 */
#include "engine/app/Screen.h"

#include "engine/meta/Type.h"

namespace vantor {

void Screen::SetSize(int width, int height) {
    s_width = std::max(width, 1);
    s_height = std::max(height, 1);
}

VANTOR_TYPE(Screen, [](Type<Screen>& type) { VANTOR_GETTERS(type, Width, Height); });

}  // namespace vantor
