/*
 * Implements the few parts of the shared blackboard that do more than hold a value, and describes
 * the whole of it to the type system. Native code and the script reach the same instance; most
 * state is read and written directly, while auto-combat changes and tips also go out as events on
 * the instance's own bus.
 */
#include "host/GfxLogicBrige.h"

#include "engine/app/App.h"
#include "engine/base/Forever.h"
#include "engine/base/Text.h"
#include "engine/meta/ScriptObject.h"
#include "engine/meta/Type.h"

GfxLogicBrige::GfxLogicBrige() : GameVersion(vantor::App::Version()) {}

GfxLogicBrige& GfxLogicBrige::Instance() {
    return vantor::Forever<GfxLogicBrige>();
}

std::vector<vantor::Any> GfxLogicBrige::GetHotfixTypes() const {
    // Yields an empty list, not an error, before the script is loaded and after ResetAppDomin.
    return appDomain ? appDomain->LoadedTypes() : std::vector<vantor::Any>();
}

void GfxLogicBrige::SetCodeVersion(std::string_view version) {
    const auto numbers = vantor::text::Split(version, '.');
    if (numbers.size() == 4) m_codeVersion = vantor::text::TryParse<int>(numbers[2]).value_or(0);
}

void GfxLogicBrige::SetIsAutocombat(bool value) {
    // Stored before the fire, so that a handler which asks IsAutocombat sees the new value.
    m_isAutocombat = value;
    m_eventManager.FireEvent(GfxEventType::Gfx_ResetStartTime);
}

void GfxLogicBrige::ShowTips(int tipId) {
    // Reaches only handlers that take an int; the text overload reaches only those that take a
    // std::string. A listener for both needs two registrations.
    m_eventManager.FireEvent(GfxEventType::Gfx_ShowTips, tipId);
}

void GfxLogicBrige::ShowTips(const std::string& tip) {
    m_eventManager.FireEvent(GfxEventType::Gfx_ShowTips, tip);
}

std::shared_ptr<vantor::Seconds> GfxLogicBrige::GetWaitForSecondsByTime(float seconds) {
    // The lookup makes a null entry for a new duration, which the next line fills through the
    // reference. Later calls with an equal float get the same object, and entries last as long as
    // the instance.
    auto& wait = m_waits[seconds];
    if (!wait) wait = std::make_shared<vantor::Seconds>(seconds);
    return wait;
}

void GfxLogicBrige::Describe(vantor::Type<GfxLogicBrige>& type) {
    VANTOR_GETTERS(type, Instance, GfxEventManager);
    VANTOR_CONSTANTS(type, IsNorvek);
    VANTOR_MEMBERS(type, IsCustomAccount, IsInDemo, IsShowDisconnectLog, IsTiShen, IsShowGM,
                   IsAutoShowGongGao, IsJITOnDemand, UseAsemblyRelect, IsUseThread, UseTcp, GameStartTime,
                   TxtServerList, TxtSecServerList, TxtNoticeList, TxtMaintainInfo, ServerName, ABManager,
                   IsTiShenFu, IsShowGMBtn, IsAutoGongGao, GetJitODemand, IsUseAssemblyReflect, IsShowDisLog);
    VANTOR_MEMBERS(type, appDomain, ResetAppDomin);
    type.Member("GetHotfixTypeObjects", &GfxLogicBrige::GetHotfixTypes);  // Shell.cs gives them their type.
    VANTOR_MEMBERS(type, GameVersion, GetCodeVersion, SetCodeVersion, GetClientVersion, SetClientVersion);
    VANTOR_MEMBERS(type, UMID, DeviceId, ChannelType, Idfa, DeviceSN, MacAddr, UUIDInKeyChain);
    VANTOR_MEMBERS(type, GoMainPlayer, NavAgent, MenPai, CurMainMissionId, MainPlayerDie, IsFitting,
                   IsFittingMount, OutOfAutoOnMainMissionLevel, GetIsMissionHaveDone, IsInSky, IsMoving,
                   IsMount, IsBloodAwaken, IsBoneMotion, SetIsInSky, SetIsMoving, SetIsMount,
                   SetIsBloodAwaken, SetIsBoneMotion);
    // Described as a property, unlike the states above with their separate Set methods; its setter
    // also fires an event.
    VANTOR_PROPERTIES(type, IsAutocombat);
    VANTOR_MEMBERS(type, CurSceneId, IsSceneLoading, SceneLogic, CameraEffectManager, FirstLightMap,
                   SecLightMap, SceneSpecialEffectState, SceneSpecialModelAndEffectState, SceneCullParams);
    VANTOR_MEMBERS(type, EnableSFX, ButtonSoundVolume, GetSoundVolume, GetWaitForSecondsByTime,
                   GetWaitForEndOfFrame);
    // Each overload must be picked by its parameter type, since the bare method name would be
    // ambiguous.
    type.Member("ShowTips", vantor::Overload<int>(&GfxLogicBrige::ShowTips), "tipId");
    type.Member("ShowTips", vantor::Overload<const std::string&>(&GfxLogicBrige::ShowTips), "tip");
}

VANTOR_TYPE(GfxLogicBrige);
