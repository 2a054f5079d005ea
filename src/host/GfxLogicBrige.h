#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "host/GfxEventManager.h"

class AssetBundleManager;
class CameraEffectManager;
class SceneLogic;
namespace vantor {
class LoadedScript;
class NavigationAgent;
}  // namespace vantor

/// The blackboard between native code and the script: one instance, made on first use. Nothing resets
/// it on a scene change. Scripts rely on its spellings, its own name's among them. Main thread only.
class GfxLogicBrige {
public:
    using OptionalText = std::optional<std::string>;

    static void Describe(vantor::Type<GfxLogicBrige>& type);

    GfxLogicBrige();
    GfxLogicBrige(const GfxLogicBrige&) = delete;
    GfxLogicBrige& operator=(const GfxLogicBrige&) = delete;

    static GfxLogicBrige& Instance();
    static ::GfxEventManager& GfxEventManager() { return Instance().m_eventManager; }

    // Start-up and servers.

    static constexpr bool IsNorvek = true;
    static inline bool IsCustomAccount = false;
    static inline bool IsInDemo = true;
    static inline bool IsShowDisconnectLog = false;
    bool IsTiShen = false;           ///< A review build: the review-server list was found.
    bool IsShowGM = false;           ///< Show the game-master button.
    bool IsAutoShowGongGao = false;  ///< Show the notice board unasked.
    bool IsJITOnDemand = false;      ///< Compile the script on demand rather than interpret it.
    bool UseAsemblyRelect = false;   ///< Load the script by reflection.
    bool IsUseThread = false;
    bool UseTcp = false;
    float GameStartTime = 0;  ///< The engine's time when the start screen woke.
    std::string TxtServerList;
    std::string TxtSecServerList;
    std::string TxtNoticeList;
    std::string TxtMaintainInfo;
    OptionalText ServerName;
    vantor::Ref<AssetBundleManager> ABManager;

    bool IsTiShenFu() const { return IsTiShen; }
    bool IsShowGMBtn() const { return IsShowGM; }
    bool IsAutoGongGao() const { return IsAutoShowGongGao; }
    bool GetJitODemand() const { return IsJITOnDemand; }
    bool IsUseAssemblyReflect() const { return UseAsemblyRelect; }
    static bool IsShowDisLog() { return IsShowDisconnectLog; }

    // The script.

    std::shared_ptr<vantor::LoadedScript> appDomain;  ///< Null until the interpreter has the script.

    /// The runtime's type objects for all of the script's types; none without `appDomain`.
    std::vector<vantor::Any> GetHotfixTypes() const;
    void ResetAppDomin() { appDomain = nullptr; }

    // Versions.

    std::string GameVersion;  ///< The app's, until start-up replaces it by that of the resources.

    int GetCodeVersion() const { return m_codeVersion; }
    /// Takes the third of four dotted numbers; a text with another count of them changes nothing.
    void SetCodeVersion(std::string_view version);
    const std::string& GetClientVersion() const { return m_clientVersion; }
    void SetClientVersion(std::string version) { m_clientVersion = std::move(version); }

    // The device and the channel, as the platform SDK reports them.

    std::string UMID;
    OptionalText DeviceId;
    OptionalText ChannelType;
    OptionalText Idfa;
    OptionalText DeviceSN;
    OptionalText MacAddr;
    OptionalText UUIDInKeyChain;

    // The main player, as the script publishes him.

    vantor::Ref<vantor::SceneObject> GoMainPlayer;
    vantor::Ref<vantor::NavigationAgent> NavAgent;
    int MenPai = 0;  ///< His class.
    int CurMainMissionId = 0;
    bool MainPlayerDie = false;
    bool IsFitting = false;
    bool IsFittingMount = false;
    bool OutOfAutoOnMainMissionLevel = false;
    vantor::Callback<bool(int)> GetIsMissionHaveDone;

    bool IsInSky() const { return m_isInSky; }
    bool IsMoving() const { return m_isMoving; }
    bool IsMount() const { return m_isMounted; }
    bool IsBloodAwaken() const { return m_isBloodAwakened; }
    bool IsBoneMotion() const { return m_hasBoneMotion; }
    bool IsAutocombat() const { return m_isAutocombat; }
    void SetIsInSky(bool value) { m_isInSky = value; }
    void SetIsMoving(bool value) { m_isMoving = value; }
    void SetIsMount(bool value) { m_isMounted = value; }
    void SetIsBloodAwaken(bool value) { m_isBloodAwakened = value; }
    void SetIsBoneMotion(bool value) { m_hasBoneMotion = value; }
    /// Fires Gfx_ResetStartTime, also when the value stays the same.
    void SetIsAutocombat(bool value);

    // The scene.

    int CurSceneId = 0;
    bool IsSceneLoading = false;
    vantor::Ref<::SceneLogic> SceneLogic;
    vantor::Ref<::CameraEffectManager> CameraEffectManager;
    OptionalText FirstLightMap;
    OptionalText SecLightMap;
    int SceneSpecialEffectState = 0;
    int SceneSpecialModelAndEffectState = 0;
    /// Empty, or: detail bias, fog start, fog end, cull distance of layer 22, of 23, of 24 and 25.
    std::vector<float> SceneCullParams;

    // Sound.

    bool EnableSFX = false;
    float ButtonSoundVolume = 0;
    vantor::Callback<float(std::string)> GetSoundVolume;  ///< By the clip's name.

    /// Asks the script to show a tip.
    void ShowTips(int tipId);
    void ShowTips(const std::string& tip);

    /// Shared waits, so that the script's routines need not make new ones.
    std::shared_ptr<vantor::Seconds> GetWaitForSecondsByTime(float seconds);
    std::shared_ptr<vantor::EndOfFrame> GetWaitForEndOfFrame() const { return m_endOfFrame; }

private:
    ::GfxEventManager m_eventManager;
    int m_codeVersion = 0;
    std::string m_clientVersion;
    bool m_isInSky = false;
    bool m_isMoving = false;
    bool m_isMounted = false;
    bool m_isBloodAwakened = false;
    bool m_hasBoneMotion = false;
    bool m_isAutocombat = false;
    std::unordered_map<float, std::shared_ptr<vantor::Seconds>> m_waits;
    std::shared_ptr<vantor::EndOfFrame> m_endOfFrame = std::make_shared<vantor::EndOfFrame>();
};
