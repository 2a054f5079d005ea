/*
 * Reads animation clips from model files and poses a hierarchy from them. DecodeClips turns each
 * motion into curves, one per track, and returns a maker that later builds the AnimationClip
 * assets. SampleAt finds each curve's target by its path, gets the pose from PoseAt and writes it
 * to the transform.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/meta/Type.h"
#include "engine/render/Model.h"
#include "engine/scene/AssetKind.h"
#include "engine/scene/Transform.h"

namespace vantor {
namespace {

// Walks up to the node without a parent, putting each name in front: "Leg" under "Hip" under
// "Body" gives "Body/Hip/Leg". SampleAt looks this path up below the animated object.
std::string PathOf(const Model& model, int node) {
    std::string path = model.nodes[node].name;
    for (int up = model.nodes[node].parent; up >= 0; up = model.nodes[up].parent)
        path = model.nodes[up].name + "/" + path;
    return path;
}

AssetMaker DecodeClips(AssetFile file) try {
    const Model model = Model::Read(file.bytes);
    if (model.motions.empty()) throw FormatError("it holds no animation");
    std::vector<std::pair<std::string, std::vector<AnimationClip::Curve>>> clips;
    for (const Model::Motion& motion : model.motions) {
        auto& [name, curves] = clips.emplace_back(motion.name, std::vector<AnimationClip::Curve>());
        for (const Model::Motion::Track& track : motion.tracks) {
            // The cast needs the model's channels and AnimationClip::Channel to have matching
            // values.
            curves.push_back({PathOf(model, track.node), static_cast<AnimationClip::Channel>(track.channel),
                              track.isStepped, track.times, track.poses});
        }
    }
    // The maker moves the curves out of its capture, so it can build the clips only once.
    return [clips = std::move(clips)](const std::shared_ptr<AssetSource>&) mutable {
        LoadedAsset asset;
        for (auto& [name, curves] : clips) {
            const auto clip = Make<AnimationClip>(std::move(curves));
            clip->SetName(name);
            asset.parts.push_back(clip);
        }
        // The first motion becomes the main asset; the check for empty motions above ensures there
        // is one.
        asset.main = asset.parts.front();
        return asset;
    };
} catch (const std::exception& error) {
    throw FormatError("{}: {}", file.path, error.what());
}

const AssetKind kClips({".anim"}, DecodeClips);

// Needs ascending times and at least one key. Before the first key and from the last key on, the
// end pose holds.
Vector4 PoseAt(const AnimationClip::Curve& curve, float time) {
    const auto after = std::ranges::upper_bound(curve.times, time);
    if (after == curve.times.begin()) return curve.poses.front();
    if (after == curve.times.end()) return curve.poses.back();
    const auto i = static_cast<size_t>(after - curve.times.begin());
    if (curve.isStepped) return curve.poses[i - 1];
    // The search puts times[i - 1] at or before the time and times[i] after it, so the divisor is
    // above zero. With keys at 0, 1 and 3, time 2 gives i = 2 and t = 0.5.
    const float t = (time - curve.times[i - 1]) / (curve.times[i] - curve.times[i - 1]);
    const Vector4 a = curve.poses[i - 1], b = curve.poses[i];
    if (curve.channel == AnimationClip::Channel::Rotation) {
        const Quaternion turn = Slerp({a.x, a.y, a.z, a.w}, {b.x, b.y, b.z, b.w}, t);
        return {turn.x, turn.y, turn.z, turn.w};
    }
    return a + (b - a) * t;
}

}  // namespace

AnimationClip::AnimationClip(std::vector<Curve> curves) : m_curves(std::move(curves)) {
    for (const Curve& curve : m_curves) {
        if (curve.times.empty() || curve.times.size() != curve.poses.size())
            throw FormatError("a curve of \"{}\" needs as many poses as times, and one at least", curve.path);
        // The clip is as long as its longest curve: ends at 1 and 2.5 give 2.5, and the shorter
        // curve holds its last pose from 1 on.
        m_length = std::max(m_length, curve.times.back());
    }
}

void AnimationClip::SampleAt(Transform& root, float time) const {
    time = std::clamp(time, 0.0f, m_length);
    for (const Curve& curve : m_curves) {
        const Ref<Transform> target = curve.path.empty() ? Ref<Transform>(&root) : root.Find(curve.path);
        // A curve whose object is not in this hierarchy is skipped, and the others still apply.
        if (!target) continue;
        const Vector4 pose = PoseAt(curve, time);
        switch (curve.channel) {
            case Channel::Position: target->SetLocalPosition({pose.x, pose.y, pose.z}); break;
            case Channel::Rotation:
                // Stepped and end poses come straight from the curve without Slerp, so the length
                // is set to one here.
                target->SetLocalRotation(Quaternion{pose.x, pose.y, pose.z, pose.w}.Normalized());
                break;
            case Channel::Scale: target->SetLocalScale({pose.x, pose.y, pose.z}); break;
        }
    }
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    VANTOR_MEMBERS(type, wrapMode);
    type.Property(
        "length", +[](AnimationClip& self) { return self.Length(); });
}

VANTOR_TYPE(AnimationClip);
VANTOR_ENUM(WrapMode, Once, Loop, ClampForever);

}  // namespace vantor
