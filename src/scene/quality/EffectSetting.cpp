/*
 * Keeps effects in step with one global quality number and one alpha for effects on the main
 * interface. Collections and lantern glows register with the single manager when they wake and
 * leave when they are destroyed. A quality change is stored in the manager first and then sent to
 * the registered objects; each collection reads it back and switches only the parts between its
 * last applied quality and the new one. Alpha takes a separate path, from the manager straight to
 * the renderers that a collection handed over at waking.
 */
#include "scene/quality/EffectSetting.h"

#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "host/GfxPlayerPrefsData.h"
#include "host/ShaderProp.h"

using namespace vantor;

namespace {

/// Walks from the last entry to the first, dropping those that are gone.
template <class T, class F>
void ForEachLiving(std::vector<Ref<T>>& list, F&& action) {
    // Going backwards keeps erasing from skipping entries: with entry 1 of 3 gone, entry 2 is
    // visited first, and its shift into slot 1 no longer matters. Indexing also tolerates an
    // action that appends to the list; such additions are not visited in this walk.
    for (size_t i = list.size(); i-- > 0;) {
        if (!list[i]) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            action(list[i]);
        }
    }
}

}  // namespace

// EffectSettingCollection

void EffectSettingCollection::OnWake() {
    // Creates both lists even when no child fills them, so that SetEffectActive finds an empty
    // list instead of logging an error.
    m_SettingList[EffectMode::Medium];
    m_SettingList[EffectMode::High];
    std::vector<Ref<Renderer>> renderers;
    for (const Ref<EffectSetting> setting : Owner()->GetAllInChildren<EffectSetting>(true)) {
        if (setting->effectMode == EffectMode::Medium || setting->effectMode == EffectMode::High)
            m_SettingList[setting->effectMode].push_back(setting);
        else if (setting->effectMode != EffectMode::Low)
            Log::Error("the effect part \"{}\" has no quality {}", setting->Name(),
                       static_cast<int>(setting->effectMode));
        // Applies whatever the part's quality is, so the renderers of Low parts follow the alpha
        // too.
        if (bChangeAlphaByMainPanel) {
            if (const Ref<Renderer> renderer = setting->Owner()->Get<Renderer>())
                renderers.push_back(renderer);
        }
    }
    EffectSettingManager::Instance().AddEffectSettingCollection(this);
    if (bChangeAlphaByMainPanel) EffectSettingManager::Instance().AddMainUIEffect(Owner(), renderers);
}

void EffectSettingCollection::OnDestroy() {
    EffectSettingManager::Instance().RemoveEffectSettingCollection(this);
    if (bChangeAlphaByMainPanel) EffectSettingManager::Instance().RemoveMainUIEffect(Owner());
}

// Moves from the applied quality to the wanted one a level at a time, relying on Low, Medium and
// High being 0, 1 and 2. From High to Low it switches off 2, then 1; from Low to Medium it
// switches on 1 alone. Equal values run neither loop.
void EffectSettingCollection::OnSettingChange() {
    // Returning before `m_CurrentSetting` is updated preserves the difference, which OnEnable then
    // works off.
    if (!Owner()->IsActive()) return;
    const int wanted = EffectSettingManager::Instance().CurrentSetting();
    for (int mode = m_CurrentSetting + 1; mode <= wanted; ++mode)
        SetEffectActive(static_cast<EffectMode>(mode), true);
    for (int mode = m_CurrentSetting; mode > wanted; --mode)
        SetEffectActive(static_cast<EffectMode>(mode), false);
    m_CurrentSetting = wanted;
}

void EffectSettingCollection::SetEffectActive(EffectMode mode, bool active) {
    const auto list = m_SettingList.find(mode);
    if (list == m_SettingList.end())
        return Log::Error("effects have no parts of quality {}", static_cast<int>(mode));
    for (const Ref<EffectSetting> setting : list->second) {
        // The lists are filled once at waking, so a part may have been destroyed since.
        if (setting) setting->Owner()->SetActive(active);
    }
}

void EffectSettingCollection::SetEffectSpeed(float scale) {
    // Searches the children afresh instead of using `m_SettingList`, which holds no Low parts.
    for (const Ref<EffectSetting> setting : Owner()->GetAllInChildren<EffectSetting>(true)) {
        if (const Ref<ParticleSystem> particles = setting->Owner()->Get<ParticleSystem>())
            particles->simulationSpeed = scale;
    }
}

// EffectSettingManager

EffectSettingManager& EffectSettingManager::Instance() {
    static EffectSettingManager instance;
    return instance;
}

EffectSettingManager::EffectSettingManager() : m_CurrentSetting(GfxPlayerPrefsData::EffectMode()) {}

void EffectSettingManager::SetCurrentSetting(int setting) {
    // Must be stored before the walk, because OnSettingChange takes the wanted quality from
    // CurrentSetting() and not from an argument.
    m_CurrentSetting = setting;
    ForEachLiving(m_EffectCollectionList,
                  [](Ref<EffectSettingCollection> collection) { collection->OnSettingChange(); });
    // Here 1 and 2 are Medium and High; any other number switches the glows off.
    ForEachLiving(m_DengLongGlowList,
                  [&](Ref<Component> glow) { glow->Owner()->SetActive(setting == 1 || setting == 2); });
}

void EffectSettingManager::SetMainUIEffectAlpha(float alpha) {
    m_MainUIEffectAlpha = alpha;
    // Inactive effects are included, since this path does not look at the object's state.
    for (const auto& [effect, renderers] : m_MainUIEffectList) ApplyAlpha(renderers);
}

void EffectSettingManager::ApplyAlpha(const std::vector<Ref<Renderer>>& renderers) {
    for (const Ref<Renderer> renderer : renderers) {
        // A renderer's own values, so that no material is copied.
        if (renderer) renderer->Properties().SetFloat(ShaderProp::Alpha(), m_MainUIEffectAlpha);
    }
}

void EffectSettingManager::AddEffectSettingCollection(Ref<EffectSettingCollection> collection) {
    m_EffectCollectionList.push_back(collection);
}

void EffectSettingManager::RemoveEffectSettingCollection(Ref<EffectSettingCollection> collection) {
    std::erase(m_EffectCollectionList, collection);
}

void EffectSettingManager::AddMainUIEffect(Ref<SceneObject> effect,
                                           const std::vector<Ref<Renderer>>& renderers) {
    // Adding the same effect again replaces its renderers instead of extending them.
    m_MainUIEffectList[effect] = renderers;
}

void EffectSettingManager::RemoveMainUIEffect(Ref<SceneObject> effect) {
    m_MainUIEffectList.erase(effect);
}

void EffectSettingManager::AddDengLongGlow(Ref<Component> glow) {
    m_DengLongGlowList.push_back(glow);
}

void EffectSettingManager::RemoveDengLongGlow(Ref<Component> glow) {
    // Removes every equal entry, and does nothing if the glow is not listed.
    std::erase(m_DengLongGlowList, glow);
}

// GameEffectEdit

void GameEffectEdit::OnWake() {
    EffectSettingManager::Instance().SetCurrentSetting(static_cast<int>(Setting));
}

void GameEffectEdit::OnFrame() {
    // A quality set elsewhere lasts only until this next runs, and an edit to `Setting` takes
    // effect the same way. Comparing first avoids walking all the registered objects every frame.
    if (EffectSettingManager::Instance().CurrentSetting() != static_cast<int>(Setting))
        EffectSettingManager::Instance().SetCurrentSetting(static_cast<int>(Setting));
}

// Descriptions

void EffectSetting::Describe(Type<EffectSetting>& type) {
    VANTOR_MEMBERS(type, effectMode);
}

void EffectSettingCollection::Describe(Type<EffectSettingCollection>& type) {
    VANTOR_MEMBERS(type, bChangeAlphaByMainPanel, OnSettingChange, SetEffectActive, SetEffectSpeed);
    VANTOR_GETTERS(type, CurrentSetting);
}

void EffectSettingManager::Describe(Type<EffectSettingManager>& type) {
    VANTOR_GETTERS(type, Instance);
    VANTOR_PROPERTIES(type, CurrentSetting, MainUIEffectAlpha);
    VANTOR_MEMBERS(type, AddEffectSettingCollection, RemoveEffectSettingCollection, AddMainUIEffect,
                   RemoveMainUIEffect, AddDengLongGlow, RemoveDengLongGlow);
}

void GameEffectEdit::Describe(Type<GameEffectEdit>& type) {
    VANTOR_MEMBERS(type, Setting);
}

VANTOR_ENUM(EffectMode, Low, Medium, High);
VANTOR_TYPE(EffectSetting);
VANTOR_TYPE(EffectSettingCollection);
VANTOR_TYPE(EffectSettingManager);
VANTOR_TYPE(GameEffectEdit);
