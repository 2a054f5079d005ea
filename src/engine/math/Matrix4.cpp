#include "engine/math/Matrix4.h"

#include <bit>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/base/Error.h"

namespace vantor {

Matrix4 Matrix4::FromPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {WithW(rotation * Vector3::Right * scale.x), WithW(rotation * Vector3::Up * scale.y),
            WithW(rotation * Vector3::Forward * scale.z), WithW(position, 1)};
}

float& Matrix4::At(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3)
        throw Error("a matrix has no cell ({}, {})", row, column);
    constexpr Vector4 Matrix4::*kColumns[] = {&Matrix4::c0, &Matrix4::c1, &Matrix4::c2, &Matrix4::c3};
    constexpr float Vector4::*kRows[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
    return this->*kColumns[column].*kRows[row];
}

Matrix4 Matrix4::Inverse() const {
    const auto matrix = std::bit_cast<glm::mat4>(*this);
    if (!std::isnormal(glm::determinant(matrix))) return {{}, {}, {}, {}};
    return std::bit_cast<Matrix4>(glm::inverse(matrix));
}

}  // namespace vantor
