/*
 * Finds the pixels near a colour, to count them or to put a rectangle around them. Both results
 * rest on the same search, and the printers make failed comparisons readable.
 */
#include "support/drawing/Pixels.h"

#include <vector>

using namespace vantor;

namespace {

std::vector<Vector3> PlacesOf(const Image& image, Color color, float tolerance) {
    std::vector<Vector3> places;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (ColorDistance(image.At(x, y), color) <= tolerance) places.push_back({1.0f * x, 1.0f * y});
        }
    }
    return places;
}

}  // namespace

float ColorDistance(Color a, Color b) {
    // Alpha is left out: colours that differ only there are 0 apart.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

int CountPixels(const Image& image, Color color, float tolerance) {
    return static_cast<int>(PlacesOf(image, color, tolerance).size());
}

Rect BoundsOfPixels(const Image& image, Color color, float tolerance) {
    const std::vector<Vector3> places = PlacesOf(image, color, tolerance);
    // Without a match there is no first place to start from, so the rectangle is empty.
    if (places.empty()) return {};
    Bounds bounds{places[0], places[0]};
    for (const Vector3 place : places) bounds = bounds.Including(place);
    // Places are whole pixels, so the last one adds 1: x from 3 to 5 is 3 wide.
    return {bounds.min.x, bounds.min.y, bounds.Size().x + 1, bounds.Size().y + 1};
}

void vantor::PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

void vantor::PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " by " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}
