#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Asset.h"

namespace vantor {

class Transform;

/// What happens past a clip's end.
enum class WrapMode {
    Once,          ///< It stops, and the objects keep the last pose.
    Loop,          ///< It starts again.
    ClampForever,  ///< It holds the last pose and goes on playing.
};

/// A change over time of the poses of an object's descendants, each found by its path of names below the
/// animated object ("Body/Arm"; empty for the object itself). A ".anim" file is a glTF file whose
/// animations are its clips, the first being the main one: `"@Animations/Hero#Run"`.
class AnimationClip : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    enum class Channel { Position, Rotation, Scale };
    struct Curve {
        std::string path;
        Channel channel = Channel::Position;
        bool isStepped = false;
        std::vector<float> times;    ///< Seconds, rising.
        std::vector<Vector4> poses;  ///< One for each time.
    };

    AnimationClip() = default;
    explicit AnimationClip(std::vector<Curve> curves);

    const std::vector<Curve>& Curves() const { return m_curves; }
    /// Seconds: the last time of any curve.
    float Length() const { return m_length; }

    WrapMode wrapMode = WrapMode::Once;

    /// Poses the descendants of `root` as the clip has them at `time` seconds, which is clamped to the
    /// clip. Curves whose object is missing are skipped.
    void SampleAt(Transform& root, float time) const;

private:
    std::vector<Curve> m_curves;
    float m_length = 0;
};

}  // namespace vantor
