#pragma once

#include <string_view>

/// Whether a text is a version as the CDN publishes one: four decimal numbers joined by dots, such as
/// 1.0.0.12. A version that arrives otherwise was damaged on its way, and is never installed. Any thread.
bool IsVersionText(std::string_view text);
