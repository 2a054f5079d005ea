/*
 * Small visual behaviours that each drive their own object from the frame callbacks: walking a
 * loop of points, pushing an animated value into a material, facing a glow to the camera,
 * scrolling a texture and showing a child for a set time. They share no state with each other. The
 * glow also registers with EffectSettingManager from waking to destruction, which lets the manager
 * switch its object by quality. The timed effect runs as a routine, and its handle is kept so that
 * a new showing can replace the old one.
 */
#include "scene/objects/VisualBehaviours.h"

#include "engine/base/Clock.h"
#include "engine/base/PropertyId.h"
#include "engine/meta/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Waits.h"
#include "scene/quality/EffectSetting.h"

using vantor::Vector3;

// SceneFreeMotioinController

void SceneFreeMotioinController::OnWake() {
    mCurrentTargetPointIndex = 0;
    // Points supplied only after waking do not start the walk unless `mIsInited` is set as well.
    mIsInited = !mPoints.empty();
    mFrameCount = 8;  // Aims on the first frame.
}

void SceneFreeMotioinController::OnFrame() {
    if (!mIsInited || mPoints.empty()) return;
    const vantor::Ref<vantor::Transform> transform = GetTransform();
    // The list is public and may have become shorter since the index last moved.
    if (mCurrentTargetPointIndex >= static_cast<int>(mPoints.size())) mCurrentTargetPointIndex = 0;
    // The test reads the count before incrementing it: after an aim sets it to 0, eight frames
    // read 0 to 7 and skip, and the ninth reads 8 and aims.
    if (mFrameCount++ > 7) {
        mFrameCount = 0;
        const Vector3 toPoint = mPoints[mCurrentTargetPointIndex] - transform->Position();
        mDistanceToNextPoint = toPoint.SquaredLength();
        // The distance is squared, so 4 means within 2 world units. The index advances before the
        // heading is taken, so the turn to the next point starts in this same frame; a single
        // point wraps to itself.
        if (mDistanceToNextPoint < 4) {
            mCurrentTargetPointIndex = (mCurrentTargetPointIndex + 1) % static_cast<int>(mPoints.size());
        }
        const Vector3 heading = mPoints[mCurrentTargetPointIndex] - transform->Position();
        // Standing exactly on the point gives no direction, so the previous one is kept.
        if (heading.SquaredLength() > 0) mCurrDir = vantor::Quaternion::LookAlong(heading);
    }
    transform->SetRotation(vantor::Lerp(transform->Rotation(), mCurrDir, 0.3f));
    const Vector3 toPoint = mPoints[mCurrentTargetPointIndex] - transform->Position();
    const float distance = toPoint.Length();
    const float step = mSpeed * vantor::Clock::Delta();
    // Landing on a point that is within one step prevents overshooting and keeps a zero distance
    // out of the division. An object that arrives between two aims stands there until the next aim
    // picks another point.
    transform->SetPosition(distance <= step ? mPoints[mCurrentTargetPointIndex]
                                            : transform->Position() + toPoint * (step / distance));
}

void SceneFreeMotioinController::Describe(vantor::Type<SceneFreeMotioinController>& type) {
    VANTOR_MEMBERS(type, mSpeed, mPoints, mCurrentTargetPointIndex, mDistanceToNextPoint, mIsInited,
                   mFrameCount, mCurrDir);
}

// MaterialChange

void MaterialChange::OnFirstFrame() {
    // The starting value counts as already pushed, so the material keeps its own value until
    // `_Value` first changes.
    _TempValue = _Value;
    _Render = Owner()->Get<vantor::Renderer>();
}

void MaterialChange::OnFrame() {
    if (!_Render || _Value == _TempValue) return;
    _TempValue = _Value;
    _Render->OwnMaterial()->SetFloat(vantor::PropertyId(_ValueName), _Value);
}

void MaterialChange::Describe(vantor::Type<MaterialChange>& type) {
    VANTOR_MEMBERS(type, _ValueName, _Value, _TempValue, _Render);
}

void DestoryGroundEffect::Describe(vantor::Type<DestoryGroundEffect>& type) {
    VANTOR_MEMBERS(type, time);
}

// DengLongGlow

void DengLongGlow::OnWake() {
    EffectSettingManager::Instance().AddDengLongGlow(vantor::Ref<vantor::Component>(this));
}

void DengLongGlow::OnDestroy() {
    EffectSettingManager::Instance().RemoveDengLongGlow(vantor::Ref<vantor::Component>(this));
}

void DengLongGlow::OnLateFrame() {
    const vantor::Ref<vantor::Camera> camera = vantor::Camera::Main();
    if (!camera) return;
    const vantor::Ref<vantor::Transform> transform = GetTransform();
    transform->SetLocalScale(scale * GlowPower);
    const vantor::Ref<vantor::Transform> parent = transform->Parent();
    const Vector3 origin = parent ? parent->Position() : Vector3{};
    // The offset runs along the world axes, so turning the parent does not swing the glow around
    // it. Without a parent it counts from the world origin.
    transform->SetPosition(origin + Vector3{OffsetX, OffsetY, OffsetZ});
    const Vector3 toCamera = camera->GetTransform()->Position() - transform->Position();
    // The direction is taken after the move above, from the glow's final place; a camera at that
    // very spot leaves the facing unchanged, as a zero vector cannot be normalized.
    if (toCamera.SquaredLength() > 0) transform->SetForward(toCamera.Normalized());
}

void DengLongGlow::Describe(vantor::Type<DengLongGlow>& type) {
    VANTOR_MEMBERS(type, OffsetX, OffsetY, OffsetZ, GlowPower, scale);
}

// uvAnimation

void uvAnimation::OnLateFrame() {
    // Advances before the checks below, so the scroll keeps its pace while the renderer is
    // disabled: at a rate of 1, two seconds hidden still add 2 to the offset.
    uvOffset = uvOffset + uvAnimationRate * vantor::Clock::Delta();
    const vantor::Ref<vantor::Renderer> renderer = Owner()->Get<vantor::Renderer>();
    // The index is checked against the shared list, so the own materials are requested only when
    // there is an entry to scroll.
    if (!renderer || !renderer->Enabled() || materialIndex < 0 ||
        renderer->SharedMaterials().size() <= static_cast<size_t>(materialIndex)) {
        return;
    }
    const vantor::Ref<vantor::Material> material = renderer->OwnMaterials()[materialIndex];
    if (material) material->SetTextureOffset(textureName, uvOffset);
}

void uvAnimation::Describe(vantor::Type<uvAnimation>& type) {
    VANTOR_MEMBERS(type, materialIndex, textureName, uvAnimationRate, uvOffset);
}

// PlayerEffect

void PlayerEffect::OnFirstFrame() {
    if (const vantor::Ref<vantor::Transform> child = GetTransform()->Find("EffectOffset"))
        effectOffset = child->Owner();
}

void PlayerEffect::Show() {
    if (!effectOffset) return;
    // Two waits at once would hide the second showing early and report the end twice.
    StopRoutine(m_showing);
    // With `duration` 5, a Show at second 0 and another at second 3 end once, at second 8.
    m_showing = StartRoutine(ShowFor());
}

vantor::Routine PlayerEffect::ShowFor() {
    // Deactivating first starts its particles afresh.
    effectOffset->SetActive(false);
    effectOffset->SetActive(true);
    co_await vantor::Seconds(duration);
    // The child may have been destroyed during the wait; the end is reported all the same.
    if (effectOffset) effectOffset->SetActive(false);
    EffectOver(vantor::Any(vantor::Ref<PlayerEffect>(this)), {});
}

void PlayerEffect::Describe(vantor::Type<PlayerEffect>& type) {
    VANTOR_MEMBERS(type, duration, effectOffset, EffectOver, Show);
}

VANTOR_TYPE(DengLongGlow);
VANTOR_TYPE(SceneFreeMotioinController);
VANTOR_TYPE(MaterialChange);
VANTOR_TYPE(DestoryGroundEffect);
VANTOR_TYPE(uvAnimation);
VANTOR_TYPE(PlayerEffect);
