#pragma once

#include "engine/ui/input/EventCallback.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"

namespace vantor {
class Collider;
}

class EChangeSprite;

/// The app's button: it shows one of five states through a sprite (of an atlas or loose), the colour of a
/// label and any number of extra sprites, and turns the interface camera's notifications into click,
/// double-click, press, drop and tooltip callbacks. A click within 0.3 s of the last one that any of these
/// buttons took is ignored. Scripts and views rely on the spellings, misspellings included.
class ProUIButton : public vantor::Component {
public:
    enum class State { Normal, Selected, Hover, Pressed, Disabled };

    using VoidDelegate = vantor::Callback<void(vantor::Ref<ProUIButton>), "ProUIButton.VoidDelegate">;
    using BoolDelegate = vantor::Callback<void(vantor::Ref<ProUIButton>, bool), "ProUIButton.BoolDelegate">;
    using ObjDelegate = vantor::Callback<void(vantor::Ref<ProUIButton>, vantor::Ref<vantor::SceneObject>),
                                         "ProUIButton.ObjDelegate">;

    static void Describe(vantor::Type<ProUIButton>& type);
    /// The button on the object, or null.
    static vantor::Ref<ProUIButton> Get(vantor::Ref<vantor::SceneObject> object);

    /// The button whose callbacks of that kind are running; null at rest.
    static inline vantor::Ref<ProUIButton> current, currentDrop, currentPress, currentDoubleClick,
        currentToolTip;

    vantor::Ref<vantor::SceneObject> tweenTarget;  ///< Its widget shows the state; its own object when empty.
    bool dragHighlight = false;  ///< Dragging over it changes its look even when the drag began elsewhere.
    std::string mNormalSprite, selectedSprite, hoverSprite, pressedSprite, disabledSprite;
    vantor::Ref<vantor::SpriteAsset> mNormalSprite2D, selectedSprite2D, hoverSprite2D, pressedSprite2D,
        disabledSprite2D;
    vantor::Color mNormalLabel = vantor::Color::White, selectedLabel = vantor::Color::White,
                  hoverLabel = vantor::Color::Clear, pressedLabel = vantor::Color::White,
                  disabledLabel = vantor::Color::White;
    bool pixelSnap = false;
    vantor::CallbackList onClick, onDoubleClick;
    VoidDelegate onClickObj, onDoubleClickObj;
    BoolDelegate onPressObj;
    ObjDelegate onDropObj;
    BoolDelegate onTooltipObj;
    std::vector<vantor::Ref<vantor::Label>> mNewLabels;  ///< Tinted with the main label.
    std::vector<vantor::Ref<EChangeSprite>> newSprites;  ///< Follow the state.
    bool isOnSelected = false;
    bool isTempNormal = false;  ///< It has no normal image and never changes its look.
    bool enableEmptyNormalSPT = false;
    bool isDisabledHover = true;
    bool controlLabelColor = false;
    bool enabledSelected = false;  ///< A click leaves it selected.

    State state() const { return proState; }
    void SetStateProperty(State value) { SetState(value); }
    /// Whether it takes input: it is enabled and its object has an enabled collider.
    virtual bool isEnabled() const;
    virtual void SetIsEnabled(bool value);
    const std::string& normalSprite() const { return mNormalSprite; }
    void SetNormalSprite(std::string name);
    vantor::Ref<vantor::SpriteAsset> normalSprite2D() const { return mNormalSprite2D; }
    void SetNormalSprite2D(vantor::Ref<vantor::SpriteAsset> sprite);
    vantor::Color normalLabel() const { return mNormalLabel; }
    void SetNormalLabel(vantor::Color color);

    virtual void SetState(State value);
    virtual void OnSelectButton();
    virtual void AddLabel(vantor::Ref<vantor::Label> label);
    virtual void AddSprite(vantor::Ref<EChangeSprite> sprite);

    // The interface camera's notifications.
    virtual void OnClick();
    virtual void OnDoubleClick();
    virtual void OnPress(bool isPressed);
    virtual void OnHover(bool isOver);
    virtual void OnDragOver();
    virtual void OnDragOut();
    virtual void OnDrop(vantor::Ref<vantor::SceneObject> dropped);
    virtual void OnTooltip(bool show);

protected:
    virtual void OnInit();
    virtual void SetSprite(const std::string& name, State extraState);
    virtual void SetSprite(vantor::Ref<vantor::SpriteAsset> sprite);
    virtual void SetLabel(vantor::Color color);

    void OnWake() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Gives `button` the look of a state, with the names and colours of `source`. `hoverFallsBack` is the
    /// rule that a button which ignores hovering shows its normal image for Hover.
    static void ShowLook(ProUIButton& button, const ProUIButton& source, State look, bool hoverFallsBack);
    void ShowLook(State look, bool hoverFallsBack = false) { ShowLook(*this, *this, look, hoverFallsBack); }
    /// Its sprite no longer shows the selected image.
    bool HasLeftSelectedImage() const;
    vantor::Ref<vantor::Collider> FindCollider() const;

    bool mInitDone = false;
    vantor::Ref<vantor::Widget> mWidget;
    vantor::Ref<vantor::Transform> mChild;
    State proState = State::Normal;
    vantor::Ref<vantor::Sprite> mSprite;
    vantor::Ref<vantor::LooseSprite> mSprite2D;
    vantor::Ref<vantor::Label> mLabel;

    /// Seconds of unscaled time at the last click that any multi-state button took.
    static inline float m_fLastClickTime = 0;
};

/// An extra sprite that follows a button's state with names of its own.
class EChangeSprite : public vantor::Component {
public:
    static void Describe(vantor::Type<EChangeSprite>& type);

    vantor::Ref<vantor::SceneObject> tweenTarget;  ///< Its own object when empty.
    std::string mNormalSprite, selectedSprite, hoverSprite, pressedSprite, disabledSprite;
    bool pixelSnap = false;

    virtual void OnInit();
    virtual void SetSprite(ProUIButton::State state);
    virtual void SetSprite(const std::string& name);

private:
    void OnWake() override { OnInit(); }

    bool m_isInitDone = false;
    vantor::Ref<vantor::Widget> mWidget;
    vantor::Ref<vantor::Sprite> mSprite;
};
