#pragma once

#include <vector>

namespace vantor {

/// A list of elements that the script sees as an array, `T[]`, with its `Length`: a copy that it may read
/// and change, but not grow. Natively it is a std::vector.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
    Array() = default;
    Array(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}  // NOLINT: converts on purpose
};

}  // namespace vantor
