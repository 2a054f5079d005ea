/*
 * Gathers small components that work independently of each other. Some turn input into host
 * events: the chat input once it has been let go, the story skip buttons on a click. Others fit
 * themselves to something else, either once at the start, to the screen, or repeatedly, to the
 * labels or the widget they follow, with cached heights or sizes to save work. The guild drag item
 * marks the group under the pointer while it is dragged.
 */
#include "widgets/small/SmallWidgets.h"

#include "engine/app/Screen.h"
#include "engine/base/Clock.h"
#include "engine/device/Input.h"
#include "engine/device/ScreenKeyboard.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/ui/input/InterfaceCamera.h"
#include "host/AttributeList.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxUtils.h"

using namespace vantor;

void ChatUIInput::OnSelect(bool isSelected) {
    TextInput::OnSelect(isSelected);
    // Set on selecting as well as on letting go; OnFrame holds the event back while the input is
    // selected, so one event follows at the end.
    bNeedToChange = true;
    bNeedToMoveUp = isSelected;
    startTime = Clock::Time();
}

void ChatUIInput::OnFrame() {
    TextInput::OnFrame();
    // The keyboard may still be closing after the input has let go.
    if (!bNeedToChange || IsSelected() || ScreenKeyboard::IsVisible()) return;
    // Cleared before the event, so that a handler which selects the input again does not have its
    // new request wiped.
    bNeedToChange = false;
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_ResetChatWindow, 0.0f, false);
}

void ChatUIInput::Describe(Type<ChatUIInput>& type) {
    type.Base<TextInput>();
    VANTOR_MEMBERS(type, bNeedToChange, bNeedToMoveUp, startTime);
}

VANTOR_TYPE(ChatUIInput);

void StorySkipLogic::OnFirstFrame() {
    // Without a label the sprite's alpha is left alone too.
    if (!label) return;
    if (const auto sprite = Owner()->Get<Sprite>()) sprite->SetAlpha(1);
    label->SetActive(false);
}

void StorySkipLogic::OnSkipStoryClick() {
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_SkipStory);
}

void StorySkipLogic::OnSkipEchoClick() {
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_SkipEcho, Owner(), label);
}

void StorySkipLogic::Describe(Type<StorySkipLogic>& type) {
    VANTOR_MEMBERS(type, label, OnSkipClick, OnSkipStoryClick, OnSkipEchoClick);
}

VANTOR_TYPE(StorySkipLogic);

void MissionBgItem::OnWake() {
    const auto list = Owner()->Get<AttributeList>();
    // The counts are checked because fixed positions are read below. An entry itself may still be
    // empty, which OnFrame allows for.
    if (!list || list->m_lstLabel.size() < 2 || list->m_lstSprite.empty() || list->m_lstGameObj.size() < 2) {
        throw UsageError("The mission row {} needs an AttributeList of two labels, a sprite and two objects",
                         Owner()->Name());
    }
    m_LabelDesc = list->m_lstLabel[0];
    m_LabelName = list->m_lstLabel[1];
    m_Sprite = list->m_lstSprite[0];
    m_Widget = list->m_lstGameObj[1] ? list->m_lstGameObj[1]->Get<Widget>() : nullptr;
    m_selfWidget = Owner()->Get<Widget>();
}

void MissionBgItem::OnFrame() {
    if (!m_LabelDesc || !m_LabelName || !m_Sprite) return;
    const int description = m_LabelDesc->Height();
    const int name = m_LabelName->Height();
    // Only the name's height is cached, so a row that has a description is laid out again on every
    // frame.
    if (description == 0 && name == m_CachedNameHeight) return;
    // With a description of 40 and a name of 20 the sprite is set to 40 + 20 + 14 = 74, and its
    // cached half height becomes -37.
    m_Sprite->SetHeight(description + name + 14);
    // Read back from the sprite, so the widgets match the height it really has.
    if (m_Widget) m_Widget->SetHeight(m_Sprite->Height());
    if (m_selfWidget) m_selfWidget->SetHeight(m_Sprite->Height());
    m_CachedNameHeight = name;
    m_CachedSpriteHeight = -static_cast<float>(m_Sprite->Height()) / 2;
}

void MissionBgItem::Describe(Type<MissionBgItem>&) {}

VANTOR_TYPE(MissionBgItem);

void GuildGroupDragSurface::Describe(Type<GuildGroupDragSurface>& type) {
    VANTOR_MEMBERS(type, rotatePlacedObject);
}

VANTOR_TYPE(GuildGroupDragSurface);

namespace {

void ShowSelection(const Ref<SceneObject>& group, bool isShown) {
    const Ref<Transform> mark = group->GetTransform()->Find("Select2");
    // A group without the mark is a mistake in the view and is reported by name.
    if (!mark) throw MissingObjectError("The guild group {} has no child Select2", group->Name());
    mark->Owner()->SetActive(isShown);
}

}  // namespace

void GuildGroupMemDrag::OnFrame() {
    // The base class runs first, so the dragging state asked for below is this frame's.
    DragDropItem::OnFrame();
    const Ref<Camera> camera = InterfaceCamera::MainCamera();
    if (!IsDragging() || !camera) return;
    // Hits from the last frame must not mark a group again.
    m_hits.clear();
    Physics::CastRayAll(camera->RayThrough(Input::PointerPosition()), Physics::kEndless, Layers::kAll,
                        m_hits);
    for (const RayHit& hit : m_hits) {
        const Ref<SceneObject> group = hit.collider ? hit.collider->Owner() : nullptr;
        // The surface must sit on the same object as the collider that was hit. If nothing new is
        // hit, the last group keeps its mark, even when the pointer has moved off it.
        if (!group || !group->Get<GuildGroupDragSurface>() || group == mLastOnPressGroup) continue;
        // Each new group takes the mark from the one before: with A marked and hits on B and then
        // C, only C stays marked.
        if (mLastOnPressGroup) ShowSelection(mLastOnPressGroup, false);
        mLastOnPressGroup = group;
        ShowSelection(group, true);
    }
}

void GuildGroupMemDrag::Describe(Type<GuildGroupMemDrag>& type) {
    type.Base<DragDropItem>();
    VANTOR_MEMBERS(type, mLastOnPressGroup);
}

VANTOR_TYPE(GuildGroupMemDrag);

void AdaptScreenSize::OnFirstFrame() {
    // Both sides are cast first, since an integer division would drop the fraction. This runs
    // once, so a later change of the screen size is not followed.
    const float a = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float r = m_AdapterValue;
    const bool stretchesWidth = a > r || !b_OrthographicCam;
    // For a value of 1.5, a screen ratio of 1.8 scales x by 1.2. A ratio of 1.2 scales y by 1.25
    // with an orthographic camera, and x by 0.8 otherwise.
    GetTransform()->SetLocalScale(stretchesWidth ? Vector3{a / r, 1, 1} : Vector3{1, r / a, 1});
}

void AdaptScreenSize::Describe(Type<AdaptScreenSize>& type) {
    VANTOR_MEMBERS(type, b_OrthographicCam, m_AdapterValue);
}

VANTOR_TYPE(AdaptScreenSize);

void AdjustSprite::Follow() {
    if (!m_Sprite) m_Sprite = Owner()->Get<Sprite>();
    if (!m_Sprite || !ajustWidget) return;
    // The border is added once per axis, so it covers both sides together: a width of 100 with a
    // borderX of 20 gives 120.
    const int width = ajustWidget->Width() + borderX;
    const int height = ajustWidget->Height() + borderY;
    // The sprite is resized only when the followed size or the border changes; a size set on the
    // sprite elsewhere stays until then.
    if (width == m_nCachedWidth && height == m_nCachedHeight) return;
    m_Sprite->SetSize(width, height);
    m_nCachedWidth = width;
    m_nCachedHeight = height;
}

void AdjustSprite::Describe(Type<AdjustSprite>& type) {
    VANTOR_MEMBERS(type, ajustWidget, borderX, borderY);
}

VANTOR_TYPE(AdjustSprite);

void AllScale::Describe(Type<AllScale>& type) {
    VANTOR_MEMBERS(type, ResolutionScale, aspectRatioWidth, aspectRatioHeight);
}

VANTOR_TYPE(AllScale);

void EffectAnchor::OnWake() {
    GetTransform()->SetLocalScale(GfxUtils::GetAdapterScale());
}

void EffectAnchor::Describe(Type<EffectAnchor>&) {}

VANTOR_TYPE(EffectAnchor);

void UIHelper::ClearContainerChildren(Ref<SceneObject> container) {
    // Only the children go; the container itself stays and must not be empty as a reference.
    for (const Ref<Transform>& child : container->GetTransform()->Children()) Destroy(child->Owner());
}

VANTOR_TYPE(UIHelper, [](Type<UIHelper>& type) {
    type.Member("ClearContainerChildren", &UIHelper::ClearContainerChildren, "container");
});
