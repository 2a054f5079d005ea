/*
 * Spreads one numeric setting over the post-processing objects of the scene and lets events or an
 * index swap the profile of a volume. Collections register with the manager on waking and leave it
 * when destroyed; a changed setting runs through the manager's list, and each collection reads the
 * value back from the manager. A collection also applies the setting when it is enabled, which
 * covers changes made while its object was inactive. The two profile switchers work on their own
 * object's volume and do not consult the setting.
 */
#include "scene/quality/PostProcessingManager.h"

#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneObject.h"
#include "host/GfxLogicBrige.h"

using namespace vantor;

namespace {

constexpr float kBloomClamp = 5;

}  // namespace

PostProcessingManager& PostProcessingManager::Instance() {
    static PostProcessingManager instance;
    return instance;
}

void PostProcessingManager::AddPostProcessCollection(Ref<PostProcessingCollection> collection) {
    m_PostProcessList.push_back(collection);
}

void PostProcessingManager::RemovePostProcessCollection(Ref<PostProcessingCollection> collection) {
    std::erase(m_PostProcessList, collection);
}

void PostProcessingManager::SetCurrentSetting(int value) {
    // The setting starts at 4, so a first call with 4 applies nothing. The range is not checked: a
    // value such as 0 is stored and passed on, and collections then turn bloom and HDR off.
    if (value == m_CurrentSetting) return;
    m_CurrentSetting = value;
    OnSettingChange();
}

void PostProcessingManager::OnSettingChange() {
    // Runs backwards because entries are erased on the way: with three entries and the middle one
    // gone, index 2 is applied, 1 is erased, and 0 is still in its place for the last step.
    for (size_t i = m_PostProcessList.size(); i-- > 0;) {
        const Ref<PostProcessingCollection> collection = m_PostProcessList[i];
        if (!collection) {
            m_PostProcessList.erase(m_PostProcessList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            collection->OnSettingChange();
        }
    }
}

void PostProcessingManager::SetGraphicActiveTier(int nGameQuality) {
    Log::Info("SetGraphicActiveTier nGameQuality={}", nGameQuality);
    // This does not touch m_CurrentSetting, so the script has to set the tier and the setting
    // separately.
    if (nGameQuality >= 1 && nGameQuality <= 4) QualitySettings::SetGraphicsTier(nGameQuality == 4 ? 2 : 1);
}

void PostProcessingCollection::OnWake() {
    m_Layer = Owner()->Get<PostProcessLayer>();
    m_Camera = Owner()->Get<Camera>();
    PostProcessingManager::Instance().AddPostProcessCollection(this);
}

void PostProcessingCollection::OnDestroy() {
    PostProcessingManager::Instance().RemovePostProcessCollection(this);
}

void PostProcessingCollection::OnSettingChange() {
    if (!Owner()->IsActive()) return;
    // Setting 4 gives HDR and bloom, 3 bloom without HDR, and 1 or 2 neither; the layer and colour
    // grading are switched on at all of them. The comparisons below avoid writing a value that is
    // already there.
    const int setting = PostProcessingManager::Instance().GetCurrentSetting();
    if (m_Layer && !m_Layer->Enabled()) m_Layer->SetEnabled(true);
    if (m_Camera && m_Camera->allowsHdr != (setting == 4)) m_Camera->allowsHdr = setting == 4;
    if (!m_PostProcessVolume || !m_PostProcessVolume->profile) return;
    // The profile is changed in place, so any other volume that refers to the same profile sees
    // the change too.
    PostProcessProfile& profile = *m_PostProcessVolume->profile;
    if (profile.bloom) {
        const bool isOn = setting == 3 || setting == 4;
        if (profile.bloom->active != isOn) profile.bloom->active = isOn;
        if (isOn) profile.bloom->clamp = {true, kBloomClamp};
    }
    if (profile.colorGrading && !profile.colorGrading->active) profile.colorGrading->active = true;
}

void PostProcessCfg::OnWake() {
    mPostProcessVolume = Owner()->Get<PostProcessVolume>();
    auto& bus = GfxLogicBrige::GfxEventManager();
    bus.RegisterEvent(GfxEventType::Gfx_SwitchProcessProfile, this, &PostProcessCfg::Switch);
    bus.RegisterEvent(GfxEventType::Gfx_PlayTheInheritStory, this, &PostProcessCfg::IsPlayTheInheritStory);
}

void PostProcessCfg::OnDestroy() {
    auto& bus = GfxLogicBrige::GfxEventManager();
    // Each registration needs its counterpart here with the same event, object and method;
    // otherwise the bus would keep a handler for a destroyed component.
    bus.UnRegisterEvent(GfxEventType::Gfx_SwitchProcessProfile, this, &PostProcessCfg::Switch);
    bus.UnRegisterEvent(GfxEventType::Gfx_PlayTheInheritStory, this, &PostProcessCfg::IsPlayTheInheritStory);
}

void PostProcessCfg::Switch(bool useNpcProfile) {
    if (!m_IsPlayTheInherit) Show(useNpcProfile);
}

void PostProcessCfg::IsPlayTheInheritStory(bool bShow) {
    // The flag blocks Switch during the story, and requests made meanwhile are not remembered: the
    // end of the story shows sceneProfile even if Switch(true) arrived while it played.
    m_IsPlayTheInherit = bShow;
    Show(bShow);
}

void PostProcessCfg::Show(bool useNpcProfile) {
    if (mPostProcessVolume) mPostProcessVolume->profile = useNpcProfile ? npcProfile : sceneProfile;
}

void PostProcessMono::OnWake() {
    mPostProcessVolume = Owner()->Get<PostProcessVolume>();
}

void PostProcessMono::SetProcessFile(int index) {
    // Tested before the cast below, since -1 as a size_t is a huge number that would pass for an
    // index beyond the list and go unlogged.
    if (index < 0) return Log::Error("there is no post-processing profile {}", index);
    if (static_cast<size_t>(index) < mList.size() && mPostProcessVolume)
        mPostProcessVolume->profile = mList[index];
}

void PostProcessingManager::Describe(Type<PostProcessingManager>& type) {
    VANTOR_GETTERS(type, Instance);
    VANTOR_MEMBERS(type, AddPostProcessCollection, RemovePostProcessCollection, GetCurrentSetting,
                   SetCurrentSetting, OnSettingChange, SetGraphicActiveTier);
}

void PostProcessingCollection::Describe(Type<PostProcessingCollection>& type) {
    VANTOR_MEMBERS(type, m_PostProcessVolume, OnSettingChange);
}

void PostProcessCfg::Describe(Type<PostProcessCfg>& type) {
    VANTOR_MEMBERS(type, npcProfile, sceneProfile, Switch, IsPlayTheInheritStory);
}

void PostProcessMono::Describe(Type<PostProcessMono>& type) {
    VANTOR_MEMBERS(type, mList, SetProcessFile);
}

VANTOR_TYPE(PostProcessingManager);
VANTOR_TYPE(PostProcessingCollection);
VANTOR_TYPE(PostProcessCfg);
VANTOR_TYPE(PostProcessMono);
