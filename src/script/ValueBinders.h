#pragma once

#include "engine/math/Quaternion.h"

// The value types that the script computes on itself, with the floats it takes them to be made of.
// Their arithmetic is in engine/script/managed/Vectors.cs.

struct Vector3Binder {
    using Value = vantor::Vector3;
    static constexpr const char* kSlots[] = {"x", "y", "z"};
};

struct QuaternionBinder {
    using Value = vantor::Quaternion;
    static constexpr const char* kSlots[] = {"x", "y", "z", "w"};
};

struct Vector2Binder {
    using Value = vantor::Vector2;
    static constexpr const char* kSlots[] = {"x", "y"};
};
