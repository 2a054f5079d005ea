#include "widgets/buttons/ProUIButton.h"

#include "engine/base/Clock.h"
#include "engine/base/ScopeExit.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/ui/input/InterfaceCamera.h"

using namespace vantor;

namespace {

/// The least time between two clicks of these buttons, in seconds.
constexpr float kClickInterval = 0.3f;

/// Runs a callback of one kind with its guard set, unless a callback of that kind is running; the guard is
/// cleared however the callback ends.
template <class Run>
void Guarded(Ref<ProUIButton>& guard, const ProUIButton& button, Run run) {
    if (guard) return;
    guard = Ref<ProUIButton>(&button);
    const ScopeExit clear([&guard] { guard = nullptr; });
    run();
}

}  // namespace

Ref<ProUIButton> ProUIButton::Get(Ref<SceneObject> object) {
    return object ? object->Get<ProUIButton>() : nullptr;
}

Ref<Collider> ProUIButton::FindCollider() const {
    return Owner()->Get<Collider>();
}

bool ProUIButton::isEnabled() const {
    if (!Enabled()) return false;
    const Ref<Collider> collider = FindCollider();
    return collider && collider->Enabled();
}

void ProUIButton::SetIsEnabled(bool value) {
    if (value == isEnabled()) return;
    const Ref<Collider> collider = FindCollider();
    if (!collider) return SetEnabled(value);
    collider->SetEnabled(value);
    const State look = value ? State::Normal : State::Disabled;
    for (const Ref<ProUIButton>& button : Owner()->GetAll<ProUIButton>())
        ShowLook(*button, *this, look, false);
}

void ProUIButton::SetNormalSprite(std::string name) {
    if (mSprite && !mNormalSprite.empty() && mSprite->SpriteName() == mNormalSprite) {
        mNormalSprite = std::move(name);
        SetSprite(mNormalSprite, State::Normal);
        return;
    }
    mNormalSprite = std::move(name);
    if (proState == State::Normal) SetSprite(mNormalSprite, State::Normal);
}

void ProUIButton::SetNormalSprite2D(Ref<SpriteAsset> sprite) {
    if (mSprite2D && mNormalSprite2D && mSprite2D->Source() == mNormalSprite2D) {
        mNormalSprite2D = sprite;
        SetSprite(mNormalSprite2D);
        return;
    }
    mNormalSprite2D = sprite;
    if (proState == State::Normal) SetSprite(mNormalSprite2D);
}

void ProUIButton::SetNormalLabel(Color color) {
    const bool showsIt = mLabel && mLabel->GetColor() == mNormalLabel;
    mNormalLabel = color;
    if (showsIt || proState == State::Normal) SetLabel(mNormalLabel);
}

void ProUIButton::ShowLook(ProUIButton& button, const ProUIButton& source, State look, bool hoverFallsBack) {
    const ProUIButton& s = source;
    std::string_view name;
    Ref<SpriteAsset> sprite;
    Color color;
    State extraState = look;
    switch (look) {
        case State::Normal: name = s.mNormalSprite, sprite = s.mNormalSprite2D, color = s.mNormalLabel; break;
        case State::Selected:
            name = s.selectedSprite, sprite = s.selectedSprite2D, color = s.selectedLabel;
            break;
        case State::Hover: {
            const bool nameFallsBack = s.hoverSprite.empty() || (hoverFallsBack && s.isDisabledHover);
            name = nameFallsBack ? s.mNormalSprite : s.hoverSprite;
            extraState = nameFallsBack ? State::Normal : State::Hover;
            const bool spriteFallsBack = !s.hoverSprite2D || (hoverFallsBack && s.isDisabledHover);
            sprite = spriteFallsBack ? s.mNormalSprite2D : s.hoverSprite2D;
            color = s.hoverLabel == Color::Clear ? s.mNormalLabel : s.hoverLabel;
            break;
        }
        case State::Pressed:
            name = s.pressedSprite, sprite = s.pressedSprite2D, color = s.pressedLabel;
            break;
        case State::Disabled:
            name = s.disabledSprite, sprite = s.disabledSprite2D, color = s.disabledLabel;
            break;
    }
    button.proState = look;
    if (button.mSprite) {
        button.SetSprite(std::string(name), extraState);
    } else if (button.mSprite2D) {
        button.SetSprite(sprite);
    }
    if (button.controlLabelColor) button.SetLabel(color);
}

void ProUIButton::SetSprite(const std::string& name, State extraState) {
    if (mSprite && !name.empty() && name != mSprite->SpriteName()) {
        mSprite->SetSpriteName(name);
        if (pixelSnap) mSprite->MakePixelPerfect();
    }
    for (const Ref<EChangeSprite>& extra : newSprites) {
        if (extra) extra->SetSprite(extraState);
    }
}

void ProUIButton::SetSprite(Ref<SpriteAsset> sprite) {
    if (!sprite || !mSprite2D || mSprite2D->Source() == sprite) return;
    mSprite2D->SetSource(sprite);
    if (pixelSnap) mSprite2D->MakePixelPerfect();
}

void ProUIButton::SetLabel(Color color) {
    if (!mLabel || color == Color::Clear || mLabel->GetColor() == color) return;
    mLabel->SetColor(color);
    for (const Ref<Label>& label : mNewLabels) {
        if (label) label->SetColor(color);
    }
}

void ProUIButton::OnInit() {
    mInitDone = true;
    if (!tweenTarget) tweenTarget = Owner();
    mWidget = tweenTarget->Get<Widget>();
    mSprite = mWidget.As<Sprite>();
    mSprite2D = mWidget.As<LooseSprite>();
    // The label of a button is that of its first child; a label that is the target itself is not tinted.
    const bool isLabel = static_cast<bool>(mWidget.As<Label>());
    if (!isLabel && tweenTarget->GetTransform()->ChildCount() > 0)
        mChild = tweenTarget->GetTransform()->Child(0);
    mLabel = mChild ? mChild->Owner()->Get<Label>() : nullptr;
    if (mNormalSprite.empty() && !mNormalSprite2D && !enableEmptyNormalSPT) {
        isTempNormal = true;
    } else if (!selectedSprite.empty() || selectedSprite2D) {
        enabledSelected = true;
    }
    if (enableEmptyNormalSPT) mNormalSprite.clear();
}

void ProUIButton::OnWake() {
    OnInit();
}

void ProUIButton::OnFirstFrame() {
    tweenTarget = Owner();
    if (!isEnabled()) SetState(State::Disabled);
}

void ProUIButton::OnEnable() {
    if (isTempNormal) return;
    if (!isEnabled()) return ShowLook(State::Disabled);
    switch (InterfaceCamera::Scheme()) {
        case ControlScheme::Controller: return OnHover(InterfaceCamera::SelectedObject() == Owner());
        case ControlScheme::Mouse: return OnHover(InterfaceCamera::HoveredObject() == Owner());
        case ControlScheme::Touch: return ShowLook(State::Normal);
    }
}

void ProUIButton::OnDisable() {
    if (isTempNormal || !tweenTarget) return;
    ShowLook(State::Normal);
}

void ProUIButton::SetState(State value) {
    proState = value;
    const bool isKnown = value >= State::Normal && value <= State::Disabled;
    if (isKnown && (mSprite || mSprite2D)) ShowLook(value, true);
    isOnSelected = value == State::Selected;
}

bool ProUIButton::HasLeftSelectedImage() const {
    if (mSprite) return mSprite->SpriteName() != selectedSprite;
    return mSprite2D && mSprite2D->Source() != selectedSprite2D;
}

void ProUIButton::OnSelectButton() {
    if (!isTempNormal && isEnabled() && tweenTarget) SetState(State::Selected);
}

void ProUIButton::AddLabel(Ref<Label> label) {
    if (controlLabelColor) mNewLabels.push_back(label);
}

void ProUIButton::AddSprite(Ref<EChangeSprite> sprite) {
    newSprites.push_back(sprite);
}

void ProUIButton::OnClick() {
    // Unscaled: the script may stop game time, and the buttons must still answer.
    const float now = Clock::UnscaledTime();
    if (now - m_fLastClickTime < kClickInterval || !isEnabled()) return;
    m_fLastClickTime = now;
    const Ref<ProUIButton> self(this);
    if (onClickObj) Guarded(current, *this, [&] { onClickObj(self); });
    if (!self) return;
    if (!current) Guarded(current, *this, [&] { EventCallback::ExecuteAll(onClick); });
    if (self && enabledSelected && !isTempNormal && !isOnSelected) OnSelectButton();
}

void ProUIButton::OnDoubleClick() {
    if (!isEnabled()) return;
    const Ref<ProUIButton> self(this);
    if (onDoubleClickObj) Guarded(currentDoubleClick, *this, [&] { onDoubleClickObj(self); });
    if (self && isEnabled())
        Guarded(currentDoubleClick, *this, [&] { EventCallback::ExecuteAll(onDoubleClick); });
}

void ProUIButton::OnDrop(Ref<SceneObject> dropped) {
    if (!isEnabled() || !onDropObj) return;
    Guarded(currentDrop, *this, [&] { onDropObj(Ref<ProUIButton>(this), dropped); });
}

void ProUIButton::OnTooltip(bool show) {
    if (!isEnabled() || !onTooltipObj) return;
    Guarded(currentToolTip, *this, [&] { onTooltipObj(Ref<ProUIButton>(this), show); });
}

void ProUIButton::OnPress(bool isPressed) {
    if (!isEnabled()) return;
    const Ref<ProUIButton> self(this);
    if (onPressObj) Guarded(currentPress, *this, [&] { onPressObj(self, isPressed); });
    if (!self || isTempNormal) return;
    if (isOnSelected) {
        if (!(isPressed && enabledSelected && HasLeftSelectedImage())) return;
        isOnSelected = false;
    }
    const auto touch = InterfaceCamera::CurrentTouch();
    if (!touch || !tweenTarget) return;
    if (isPressed) return ShowLook(State::Pressed);
    const ControlScheme scheme = InterfaceCamera::Scheme();
    const bool isOver = touch->current == Owner() &&
                        (scheme == ControlScheme::Controller ||
                         (scheme == ControlScheme::Mouse && InterfaceCamera::HoveredObject() == Owner()));
    ShowLook(isOver ? State::Hover : State::Normal, true);
}

void ProUIButton::OnHover(bool isOver) {
    if (isDisabledHover || isTempNormal) return;
    if (isOver && enabledSelected && isOnSelected && HasLeftSelectedImage()) isOnSelected = false;
    if (isOnSelected || !isEnabled() || !tweenTarget) return;
    ShowLook(isOver ? State::Hover : State::Normal);
}

void ProUIButton::OnDragOver() {
    if (isTempNormal) return;
    if (isOnSelected) {
        if (!enabledSelected || !HasLeftSelectedImage()) return;
        isOnSelected = false;
    }
    const auto touch = InterfaceCamera::CurrentTouch();
    if (!dragHighlight && !(touch && touch->pressed == Owner())) return;
    if (!isEnabled() || !tweenTarget) return;
    ShowLook(State::Pressed);
}

void ProUIButton::OnDragOut() {
    if (isTempNormal || (enabledSelected && isOnSelected)) return;
    const auto touch = InterfaceCamera::CurrentTouch();
    if (!dragHighlight && !(touch && touch->pressed == Owner())) return;
    if (!isEnabled() || !tweenTarget) return;
    ShowLook(State::Normal);
}

void ProUIButton::Describe(Type<ProUIButton>& type) {
    type.Member("Get", &ProUIButton::Get, "go");
    VANTOR_MEMBERS(type, current, currentDrop, currentPress, currentDoubleClick, currentToolTip);
    VANTOR_MEMBERS(type, tweenTarget, dragHighlight, selectedSprite, hoverSprite, pressedSprite,
                   disabledSprite, selectedSprite2D, hoverSprite2D, pressedSprite2D, disabledSprite2D,
                   selectedLabel, hoverLabel, pressedLabel, disabledLabel, pixelSnap, onClick, onDoubleClick,
                   onClickObj, onDoubleClickObj, onPressObj, onDropObj, onTooltipObj, mNewLabels, newSprites,
                   isOnSelected, isTempNormal, enableEmptyNormalSPT, isDisabledHover, controlLabelColor,
                   enabledSelected);
    // The normal looks are stored as they are in views, and changed through their properties.
    type.Member("mNormalSprite", &ProUIButton::mNormalSprite);
    type.Member("mNormalSprite2D", &ProUIButton::mNormalSprite2D);
    type.Member("mNormalLabel", &ProUIButton::mNormalLabel);
    type.Property("state", &ProUIButton::state, &ProUIButton::SetStateProperty);
    type.Property("isEnabled", &ProUIButton::isEnabled, &ProUIButton::SetIsEnabled);
    type.Property("normalSprite", &ProUIButton::normalSprite, &ProUIButton::SetNormalSprite);
    type.Property("normalSprite2D", &ProUIButton::normalSprite2D, &ProUIButton::SetNormalSprite2D);
    type.Property("normalLabel", &ProUIButton::normalLabel, &ProUIButton::SetNormalLabel);
    type.Member("SetState", &ProUIButton::SetState, "state");
    type.Member("AddLabel", &ProUIButton::AddLabel, "label");
    type.Member("AddSprite", &ProUIButton::AddSprite, "sprite");
    type.Member("OnPress", &ProUIButton::OnPress, "isPressed");
    type.Member("OnHover", &ProUIButton::OnHover, "isOver");
    type.Member("OnDrop", &ProUIButton::OnDrop, "go");
    type.Member("OnTooltip", &ProUIButton::OnTooltip, "show");
    VANTOR_MEMBERS(type, OnSelectButton, OnClick, OnDoubleClick, OnDragOver, OnDragOut);
}

VANTOR_TYPE(ProUIButton);
VANTOR_ENUM(ProUIButton::State, Normal, Selected, Hover, Pressed, Disabled);

void EChangeSprite::OnInit() {
    m_isInitDone = true;
    if (!tweenTarget) tweenTarget = Owner();
    mWidget = tweenTarget->Get<Widget>();
    mSprite = mWidget.As<Sprite>();
}

void EChangeSprite::SetSprite(ProUIButton::State state) {
    // A button may reach it before its object has woken.
    if (!m_isInitDone) OnInit();
    if (!mSprite) return;
    switch (state) {
        case ProUIButton::State::Normal: return SetSprite(mNormalSprite);
        case ProUIButton::State::Selected: return SetSprite(selectedSprite);
        case ProUIButton::State::Hover: return SetSprite(hoverSprite.empty() ? mNormalSprite : hoverSprite);
        case ProUIButton::State::Pressed: return SetSprite(pressedSprite);
        case ProUIButton::State::Disabled: return SetSprite(disabledSprite);
    }
}

void EChangeSprite::SetSprite(const std::string& name) {
    if (!m_isInitDone) OnInit();
    if (!mSprite || mSprite->SpriteName() == name) return;
    mSprite->SetSpriteName(name);
    if (pixelSnap) mSprite->MakePixelPerfect();
}

void EChangeSprite::Describe(Type<EChangeSprite>& type) {
    VANTOR_MEMBERS(type, tweenTarget, mNormalSprite, selectedSprite, hoverSprite, pressedSprite,
                   disabledSprite, pixelSnap, OnInit);
    type.Member("SetSprite", Overload<ProUIButton::State>(&EChangeSprite::SetSprite), "state");
    type.Member("SetSprite", Overload<const std::string&>(&EChangeSprite::SetSprite), "name");
}

VANTOR_TYPE(EChangeSprite);
