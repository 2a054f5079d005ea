#pragma once

#include <string_view>

namespace vantor {

/// The number that stands for a shader property's name in this process. It is never 0, and the numbers
/// are handed out without gaps. Any thread.
int PropertyId(std::string_view name);

}  // namespace vantor
