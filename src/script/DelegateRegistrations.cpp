#include "script/DelegateRegistrations.h"

#include "engine/script/ScriptDomain.h"

namespace {

// A form is written as vantor::ScriptView::FormOf gives it. The runtime converts to the standard
// library's own delegate types, such as thread starts and comparisons, without being told.
// clang-format off
constexpr std::string_view kGeneralForms[] = {
    "", "AssetBundleInfo", "AssetBundleLoader", "AssetBundleLoadProgress", "CharModelLoadTask",
    "EffectLoadTask", "SoundLoadtask", "TablesLoadTask", "UILoadTask", "USGameSetWing", "Action", "Callback", "object",
    "bool", "float", "int", "long", "List<int>", "List<long>", "List<SceneObject>", "List<object>",
    "IEnumerator", "SceneObject", "string", "Panel", "Transform", "ulong", "Vector3", "Gesture",
    "ProUIButton", "TabButton", "ProUIButton, bool", "ProUIButton, SceneObject",
    "SoundClip, SoundClipParam", "object, int", "bool, object[]", "bool, bool", "bool, int", "bool, long",
    "bool, List<int>", "bool, object", "float, bool", "int, Action<object>", "int, bool", "int, float",
    "int, int", "int, long", "int, List<object>", "int, SceneObject", "int, object", "int, string",
    "int, Vector3", "long, bool", "long, int", "long, long", "long, List<object>", "long, string",
    "List<int>, byte[]", "List<int>, List<int>", "List<long>, bool", "List<object>, bool",
    "List<object>, int", "List<object>, List<int>", "List<object>, List<object>", "IEnumerator, object",
    "SceneObject, object", "SceneObject, bool", "SceneObject, float", "SceneObject, int", "SceneObject, Key",
    "SceneObject, SceneObject", "SceneObject, Vector2", "object, bool", "object, long", "object, string",
    "object, object[]", "string, int", "Transform, int", "object, int, bool", "bool, bool, bool", "bool, int, int",
    "bool, int, object", "bool, int, string", "bool, object, object", "byte[], byte[], Texture",
    "int, bool, bool", "int, bool, int", "int, float, USUIShowDialog", "int, float, Action",
    "int, float, Action<object>", "int, float, object", "int, int, bool", "int, int, int", "int, int, long",
    "int, int, List<object>", "int, int, object", "int, long, long", "int, long, string",
    "int, List<int>, byte[]", "int, List<int>, List<int>", "int, List<long>, string",
    "int, List<object>, List<int>", "int, string, int", "int, string, string", "long, bool, int",
    "long, int, long", "long, long, bool", "List<int>, bool, int", "List<int>, List<int>, int",
    "List<object>, bool, bool", "List<object>, int, int", "SceneObject, ModifyDataGroup[], SceneObject",
    "SceneObject, object, object", "SceneObject, float, float", "SceneObject, int, int",
    "SceneObject, List<string>, USGameSetMainPlayer", "SceneObject, string, Camera", "object, int, int",
    "object, object, bool", "object, object, int", "object, object, object", "string, long, int",
    "string, string, int", "string, string, LogLevel", "Vector3, int, bool", "bool, int, int, int",
    "bool, string, object, object[]", "int, bool, bool, int", "int, bool, Vector3, SceneObject",
    "int, int, bool, long", "int, int, float, float", "int, int, int, int", "int, int, int, IEnumerator",
    "int, int, int, object", "int, List<object>, int, int", "long, int, int, int",
    "List<object>, int, int, int", "List<object>, List<int>, int, bool", "List<object>, List<int>, int, int",
    "List<object>, List<int>, List<int>, List<int>", "IEnumerator, int, Action<object>, object",
    "IEnumerator, long, long, long", "SceneObject, object, object, object",
    "object, int, Action<object>, object", "object, int, int, int", "object, int, object, object",
    "object, long, long, long", "object, object, int, SceneObject", "object, string, string, string",
    "string, int, int, long", "string, string, int, long", "Texture, object, object, object",
    "int, object, int, int, int", "string, AnimationClip, int, bool, string",
    "string, float, int, SceneObject, float", "string, int, int, bool, long",
    "string, SceneObject, object, object, object", "string, string, string, string, Vector3",
    "List<object>, List<int>, int, int, int, int", "string, int, int, long, bool, int", "-> bool",
    "bool -> bool", "float -> bool", "int -> bool", "KeyValuePair<int, int> -> int",
    "KeyValuePair<int, object> -> bool", "KeyValuePair<long, object> -> bool",
    "KeyValuePair<long, object> -> int", "KeyValuePair<long, object> -> long",
    "KeyValuePair<long, object> -> object", "object -> float", "object -> int", "object -> long",
    "string -> float", "Vector2 -> bool", "int, int -> int", "RayHit, RayHit -> int",
    "Transform, Transform -> int",
};

constexpr std::string_view kConvertorForms[] = {
    "Object, object", "-> Task",
};

constexpr std::string_view kConvertors[] = {
    "AssetLoadTask.OnAssetLoadDelegate", "AssetBundleInfo.OnUnloadedHandler",
    "AssetBundleManager.LoadAssetCompleteHandler", "AssetBundleManager.LoaderCompleteHandler",
    "AssetBundleManager.LoadProgressHandler", "PrefabLoadTask.OnPrefabLoadDelegate",
    "EffectLoadTask.OnEffectLoad", "EffectLoadTask.PlayEffectDelegate", "SoundLoadtask.GetSoundClipDelegate",
    "UILoadTask.OnOpenUIDelegate", "UILoadTask.OnLoadUIItemDelegate", "CharModelLoadTask.LoadSingleFinish",
    "TextureNotUITextureLoadTask.OnTextureLoadDelegate", "AnimationLoadTask.OnAnimationLoad",
    "SceneLoadTask.OnSceneLoad", "TexutrueLoadTask.OnTexutrueLoad", "GfxMyEventHandler<>",
    "TakePhotoEventListener.TakePhotoFinishDelegate", "RecognizerCallBack.GestureDelegate",
    "TheInheritMovState", "SoulPowerMoveControl.SoulPowerDelegate",
    "UIWrapContentHelper.UIWrapContentRenderDelegate", "UIPageControl.CanShowRedPoint",
    "EventCallback.Callback", "EventCallback.CallbackWithGO", "EventListener.VoidDelegate",
    "EventListener.BoolDelegate", "EventListener.VectorDelegate", "InterfaceCamera.VoidDelegate",
    "Scroller.OnDragNotification", "Panel.OnClippingMoved", "PanelSpring.OnFinished",
    "CenterOnChild.OnCenterCallback", "WrapContent.OnInitializeItem", "Tween.FinishedEx",
    "DragForwarder.PressFilter", "DragForwarder.DragFilter", "DragForwarder.ScrollFilter",
    "Anchor.CheckScreenLimit", "LogLines.Handler", "ValueTween.Update",
    "ProUIButton.VoidDelegate", "ProUIButton.BoolDelegate", "ProUIButton.ObjDelegate", "UIList.ItemChangeDelegate",
    "UIList.ListClickDelegate", "TabController.TabChangedDelegate", "Vantor.EventHandler",
};

constexpr std::string_view kFunctionForms[] = {
    "int -> string", "object, object -> int", "object -> bool", "SceneObject, SceneObject -> int",
};

constexpr std::string_view kHandWrittenForms[] = {
    "IResponse", "USChatBubble", "USGameSetMainPlayer", "USUIShowDialog", "object, object", "object[]",
    "byte[], int, int", "DragGesture", "List<object>, List<int>, int, int, bool", "PinchGesture",
    "SceneObject, Object", "string, Type", "string, string", "string, SceneObject -> Object",
    "string -> string", "object, object -> bool", "Delegate -> Delegate", "float, float",
    "byte[]", "Type", "Type, int, int", "string, object[]", "string, Type -> Object", "AssetBundleData",
    "WebRequest", "QL_STEP", "float, long, long", "string, LogType", "string, string -> bool",
    "float, UnZipStep, string", "SceneObject, string, Camera, SceneObject, Vector3",
};

constexpr std::string_view kHandWrittenConvertors[] = {
    "DllLoadTask.OnDllLoadDelegate", "MyLogger", "AssetBundleManager.EditorNoneABLoadler",
    "ChanConnector.LoginSuccessCallBack", "ChanConnector.LoginFailCallBack",
    "DownloadHelper.DelegateDownloadFinish", "DownloadHelper.DelegateDownloadFaileHandler",
    "EventListener.FloatDelegate", "Widget.OnDimensionsChanged",
};
// clang-format on

void Register(vantor::ScriptDomain& domain, std::span<const std::string_view> forms,
              std::span<const std::string_view> convertors = {}) {
    for (const std::string_view form : forms) domain.RegisterForm(form);
    for (const std::string_view name : convertors) domain.RegisterConvertor(name);
}

}  // namespace

void AutoGeneralDelegate::Reg(vantor::ScriptDomain& domain) {
    Register(domain, kGeneralForms);
}

void DelegateConvertorGen::Reg(vantor::ScriptDomain& domain) {
    Register(domain, kConvertorForms, kConvertors);
}

void FunctionDelegateGen::Reg(vantor::ScriptDomain& domain) {
    Register(domain, kFunctionForms);
}

void ILHelper::InitInterpreter(vantor::ScriptDomain& domain) {
    Register(domain, kHandWrittenForms, kHandWrittenConvertors);
}
