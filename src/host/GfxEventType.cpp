/*
 * Gives the type system the names of the events that the bus can carry.
 */
#include "host/GfxEventType.h"

#include "engine/meta/Type.h"

// An event only selects a list of handlers in GfxEventManager; it does not fix the argument types.
// Gfx_ShowTips, for one, is fired with an int or with a std::string, and a handler of the other
// form is passed over in silence. Gfx_ResetStartTime is fired without arguments, which also
// reverses the calling order. The entries must match the enum's own spelling, as in
// Gfx_OnCareraFinishChat or Gfx_SetSceneSpeicalModelAndEffectState, so a rename has to change the
// enum, this list and the users together.
VANTOR_ENUM(GfxEventType, Gfx_RefreshUpdateUIProgress, Gfx_CloseUpdateUI, Gfx_UpdateCameraOnChat,
            Gfx_OnCareraFinishChat, Gfx_OnSceneLogicStart, Gfx_OnSceneLogicDestroy, Gfx_USChatBubbleOnload,
            Gfx_USSetMainPlayer, Gfx_USSetWing, Gfx_USStoryEnd, Gfx_USStoryPurseControl, Gfx_USTransmit,
            Gfx_USShowTxtStory, Gfx_EnterPowerSave, Gfx_ExitPowerSave, Gfx_BeginAutoCombat,
            Gfx_BeginAutoOnMainMissionPathSearch, Gfx_Event_SceneObjAnimationTrigger, Gfx_MobaiItemDestroy,
            Gfx_SkipStory, Gfx_SkipEcho, Gfx_ShowTips, Gfx_ShowTakePhotoUI, Gfx_GestureMouseUp,
            Gfx_JoyStickMouseUp, Gfx_JoyStickMouseDrag, Gfx_ShowJoyStick, Gfx_HideJoyStick,
            Gfx_ReleaseJoyStick, Gfx_PillarLogicAwake, Gfx_PillarLogicStart, Gfx_PillarLogicEnable,
            Gfx_PillarLogicDisable, Gfx_PillarLogicDestroy, Gfx_SDKLoginSuccess, Gfx_SDKLoginFail,
            Gfx_OnEndOfSpeech, Gfx_OnRequestJPushId, Gfx_UpdateOppoLaunchStat, Gfx_OnRequestOrderId,
            Gfx_OnOppoVipInfo, Gfx_ResetChatWindow, Gfx_OnCreateMeshControlHelper,
            Gfx_OnRemoveMeshControlHelper, Gfx_RefreshUpdateChangeIsFrame, Gfx_ResetStartTime,
            Gfx_SetSceneSpecialEffectState, Gfx_SetSceneSpeicalModelAndEffectState,
            Gfx_SDKLoginUserRealNameInfoWithUserTypeAndCpdPi, Gfx_UpdateBatteryStateNow, Gfx_OnPayCallBack,
            Gfx_OnRequestPaymentVerify, Gfx_ShowExitGameMsgBox, Gfx_AndroidBackToLogin,
            Gfx_RequestRealNameInfo, Gfx_OnLastShotFinish, Gfx_OnHalvrenDianCameraFinish,
            Gfx_OnSwitchAccountSuccess, Gfx_SwitchAccountSystem, Gfx_OnNoGameCenterCallBack,
            Gfx_OnVerifyCodeCheck, Gfx_OnBindPhoneAccount, Gfx_OnPhoneBindCheck, Gfx_OnGetPhoneAreaCode,
            Gfx_BackToLoginUI, Gfx_SocketConnectException, Gfx_SwitchLightToSceneOrModel,
            Gfx_PlayTheInheritStory, Gfx_SwitchProcessProfile, Gfx_TessorinGetTradeInfo);
