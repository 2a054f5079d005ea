#pragma once

#include <map>

#include "engine/render/PropertyBlock.h"
#include "engine/render/Renderer.h"

/// The particle-effect quality.
enum class EffectMode { Low, Medium, High };

/// Marks a child of an effect as belonging to a quality: it is active only from that quality up. A child
/// marked Low is never switched.
class EffectSetting : public vantor::Component {
public:
    static void Describe(vantor::Type<EffectSetting>& type);

    EffectMode effectMode = EffectMode::Medium;
};

/// On the root of an effect: brings its marked children to the effect quality.
class EffectSettingCollection : public vantor::Component {
public:
    static void Describe(vantor::Type<EffectSettingCollection>& type);

    /// Whether its renderers follow the main interface's effect alpha.
    bool bChangeAlphaByMainPanel = false;

    /// Does nothing while the object is inactive; it catches up when it is next enabled.
    void OnSettingChange();
    /// Only Medium and High have children to switch; another mode is logged and changes nothing.
    void SetEffectActive(EffectMode mode, bool active);
    /// Sets the simulation speed of the particle system on each EffectSetting's object.
    void SetEffectSpeed(float scale);
    int CurrentSetting() const { return m_CurrentSetting; }

private:
    void OnWake() override;
    void OnEnable() override { OnSettingChange(); }
    void OnDestroy() override;

    /// As the asset was made: every child in its authored state.
    int m_CurrentSetting = static_cast<int>(EffectMode::High);
    std::map<EffectMode, std::vector<vantor::Ref<EffectSetting>>> m_SettingList;
};

/// The effect quality and the alpha of effects on the main interface. One instance, made on first use
/// from the persisted "keyEffectMode". Main thread only.
class EffectSettingManager {
public:
    static void Describe(vantor::Type<EffectSettingManager>& type);
    static EffectSettingManager& Instance();

    int CurrentSetting() const { return m_CurrentSetting; }
    /// Applies it to every collection and lantern glow. It is not persisted.
    void SetCurrentSetting(int setting);
    float MainUIEffectAlpha() const { return m_MainUIEffectAlpha; }
    /// Sets "_Alpha" on every renderer of every main-interface effect, among the renderer's own values.
    void SetMainUIEffectAlpha(float alpha);

    void AddEffectSettingCollection(vantor::Ref<EffectSettingCollection> collection);
    void RemoveEffectSettingCollection(vantor::Ref<EffectSettingCollection> collection);
    void AddMainUIEffect(vantor::Ref<vantor::SceneObject> effect,
                         const std::vector<vantor::Ref<vantor::Renderer>>& renderers);
    void RemoveMainUIEffect(vantor::Ref<vantor::SceneObject> effect);
    /// A lantern glow is active only at the qualities Medium and High.
    void AddDengLongGlow(vantor::Ref<vantor::Component> glow);
    void RemoveDengLongGlow(vantor::Ref<vantor::Component> glow);

private:
    EffectSettingManager();
    void ApplyAlpha(const std::vector<vantor::Ref<vantor::Renderer>>& renderers);

    int m_CurrentSetting;
    std::vector<vantor::Ref<EffectSettingCollection>> m_EffectCollectionList;
    std::map<vantor::Ref<vantor::SceneObject>, std::vector<vantor::Ref<vantor::Renderer>>> m_MainUIEffectList;
    std::vector<vantor::Ref<vantor::Component>> m_DengLongGlowList;
    float m_MainUIEffectAlpha = 1;
};

/// A tool that pins the effect quality while it exists.
class GameEffectEdit : public vantor::Component {
public:
    static void Describe(vantor::Type<GameEffectEdit>& type);

    EffectMode Setting = EffectMode::Medium;

private:
    void OnWake() override;
    void OnFrame() override;
};
