#pragma once

#include <ostream>

#include "engine/math/Shapes.h"
#include "engine/render/Image.h"

/// The largest difference in red, green or blue.
float ColorDistance(vantor::Color a, vantor::Color b);
/// How many pixels have about that colour, and the least rectangle around them.
int CountPixels(const vantor::Image& image, vantor::Color color, float tolerance = 0.02f);
vantor::Rect BoundsOfPixels(const vantor::Image& image, vantor::Color color, float tolerance = 0.02f);

namespace vantor {

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace vantor
