#pragma once

#include "engine/physics/Physics.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/input/DragDropItem.h"
#include "engine/ui/widgets/Sprite.h"

// Small components of the views. Scripts and views rely on the spellings, misspellings included.

/// A chat input that tells the script, by Gfx_ResetChatWindow, once it has been left and its on-screen
/// keyboard has gone.
class ChatUIInput : public vantor::TextInput {
public:
    static void Describe(vantor::Type<ChatUIInput>& type);

    bool bNeedToChange = false;
    bool bNeedToMoveUp = false;
    float startTime = 0;

protected:
    void OnSelect(bool isSelected) override;
    void OnFrame() override;
};

/// The story's skip buttons.
class StorySkipLogic : public vantor::Component {
public:
    static void Describe(vantor::Type<StorySkipLogic>& type);

    vantor::Ref<vantor::SceneObject> label;

    void OnSkipClick() {}
    void OnSkipStoryClick();
    void OnSkipEchoClick();

private:
    void OnFirstFrame() override;
};

/// A mission row whose background grows with its description and name. Its AttributeList holds at least
/// two labels (description, name), one sprite and two objects.
class MissionBgItem : public vantor::Component {
public:
    static void Describe(vantor::Type<MissionBgItem>& type);

private:
    void OnWake() override;
    void OnFrame() override;

    vantor::Ref<vantor::Label> m_LabelDesc, m_LabelName;
    vantor::Ref<vantor::Sprite> m_Sprite;
    vantor::Ref<vantor::Widget> m_Widget, m_selfWidget;
    int m_CachedNameHeight = 0;
    float m_CachedSpriteHeight = 0;
};

/// Marks where a guild member can be dropped; it has a child "Select2" that shows while one is over it.
class GuildGroupDragSurface : public vantor::Component {
public:
    static void Describe(vantor::Type<GuildGroupDragSurface>& type);

    bool rotatePlacedObject = false;
};

/// A guild member that can be dragged onto a group, which lights up while the member is over it.
class GuildGroupMemDrag : public vantor::DragDropItem {
public:
    static void Describe(vantor::Type<GuildGroupMemDrag>& type);

    vantor::Ref<vantor::SceneObject> mLastOnPressGroup;

protected:
    void OnFrame() override;

private:
    std::vector<vantor::RayHit> m_hits;
};

/// Stretches its object from 16:9 to the screen's shape.
class AdaptScreenSize : public vantor::Component {
public:
    static void Describe(vantor::Type<AdaptScreenSize>& type);

    bool b_OrthographicCam = true;
    float m_AdapterValue = 16.0f / 9;

private:
    void OnFirstFrame() override;
};

/// A sprite that keeps the size of another widget plus borders.
class AdjustSprite : public vantor::Component {
public:
    static void Describe(vantor::Type<AdjustSprite>& type);

    vantor::Ref<vantor::Widget> ajustWidget;
    int borderX = 0, borderY = 0;

private:
    void OnFirstFrame() override { Follow(); }
    void OnFixedStep() override { Follow(); }
    void Follow();

    vantor::Ref<vantor::Sprite> m_Sprite;
    int m_nCachedWidth = -1, m_nCachedHeight = -1;
};

/// The design size of the interface and its scale, for the script to read.
class AllScale : public vantor::Component {
public:
    static void Describe(vantor::Type<AllScale>& type);

    static inline float ResolutionScale = 1;
    int aspectRatioWidth = 960;
    int aspectRatioHeight = 640;
};

/// An effect root that is scaled from 16:9 to the screen as it wakes.
class EffectAnchor : public vantor::Component {
public:
    static void Describe(vantor::Type<EffectAnchor>& type);

private:
    void OnWake() override;
};

class UIHelper {
public:
    /// Destroys the children of the container at the end of the frame.
    static void ClearContainerChildren(vantor::Ref<vantor::SceneObject> container);
};
