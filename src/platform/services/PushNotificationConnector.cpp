#include "platform/services/PushNotificationConnector.h"

#include "engine/base/Text.h"
#include "engine/device/Window.h"
#include "engine/meta/Type.h"
#include "host/JsonHelper.h"
#include "platform/android/AndroidFuction.h"
#include "platform/ios/IOSNative.h"
#include "platform/services/ForPlatform.h"

using vantor::Overload;

namespace {

using Tags = std::vector<std::string>;

class FakePushNotificationPlatWrapper : public IPushNotifactionPlatWrapper {
    void SetTags(int, const SdkText&) override {
        throw vantor::Error("SetTags with a sequence number is not implemented on the desktop");
    }
    void CopyTextToClipboard(const SdkText& text) override { vantor::Clipboard::SetText(text.value_or("")); }
};

class AndroidPushNotificationPlatWrapper : public IPushNotifactionPlatWrapper {
    static constexpr const char* PLUGIN_NAME = "JPush";

    static void Call(const char* method, const auto&... arguments) {
        AndroidFuction::CallPluginMethod<bool>(PLUGIN_NAME, method, arguments...);
    }

    void jpushSetDebugMode(bool enableLog) override { Call("jpushSetDebugMode", enableLog); }
    void addLocalNotification(const SdkText& strJson) override { Call("addLocalNotification", strJson); }
    void removeLocalNotification(const SdkText& name) override { Call("removeLocalNotification", name); }
    void removeLocalNotification(int id) override { Call("removeLocalNotification", id); }
    void clearAllLocalNotification() override { Call("clearAllLocalNotification"); }
    void requestRegistrationID() override { Call("requestRegistrationID"); }
    void SetTags(int seq, const SdkText& strJson) override { Call("setTags", seq, strJson); }
    void SetTags(const Tags& tags) override { Call("setTags", vantor::text::Join(tags, ",")); }
    int RestartApp() override { return AndroidFuction::CallPluginMethod<int>(PLUGIN_NAME, "restartApp"); }
    void CopyTextToClipboard(const SdkText& text) override { Call("copyTextToClipboard", text); }
};

class IOSPushNotificationPlatWrapper : public IPushNotifactionPlatWrapper {
    void jpushSetDebugMode(bool enableLog) override { _jpushSetDebugMode(enableLog); }
    void addLocalNotification(const SdkText& strJson) override { CallIOS(_addLocalNotification, strJson); }
    void removeLocalNotification(const SdkText& name) override { CallIOS(_removeLocalNotification, name); }
    void clearAllLocalNotification() override { _clearAllLocalNotification(); }
    void requestRegistrationID() override { _requestRegistrationID(); }
    void SetTags(int seq, const SdkText& strJson) override { CallIOS(_setTags, seq, strJson); }
    void SetTags(const Tags& tags) override { SetTags(0, JsonHelper::ToJson(tags)); }
    void CopyTextToClipboard(const SdkText& text) override { CallIOS(_copyTextToClipboard, text); }
};

}  // namespace

std::shared_ptr<IPushNotifactionPlatWrapper> PushNotificationConnector::Instence() {
    if (!m_PlatformWrapper) init(true);
    return m_PlatformWrapper;
}

void PushNotificationConnector::init(bool enableLog) {
    ChooseForPlatform<FakePushNotificationPlatWrapper, AndroidPushNotificationPlatWrapper,
                      IOSPushNotificationPlatWrapper>(m_PlatformWrapper);
    Wrapper().jpushSetDebugMode(enableLog);
}

void PushNotificationConnector::SetTags(int seq, const Tags& tags) {
    Wrapper().SetTags(seq, JsonHelper::ToJson(tags));
}

IPushNotifactionPlatWrapper& PushNotificationConnector::Wrapper() {
    static IPushNotifactionPlatWrapper none;
    return m_PlatformWrapper ? *m_PlatformWrapper : none;
}

VANTOR_TYPE(IPushNotifactionPlatWrapper, [](vantor::Type<IPushNotifactionPlatWrapper>& type) {
    using Push = IPushNotifactionPlatWrapper;
    VANTOR_MEMBERS(type, jpushSetDebugMode, addLocalNotification, clearAllLocalNotification,
                   requestRegistrationID, RestartApp, CopyTextToClipboard);
    type.Member("removeLocalNotification", Overload<const SdkText&>(&Push::removeLocalNotification), "name");
    type.Member("removeLocalNotification", Overload<int>(&Push::removeLocalNotification), "id");
    type.Member("SetTags", Overload<int, const SdkText&>(&Push::SetTags), "seq, strJson");
    type.Member("SetTags", Overload<const Tags&>(&Push::SetTags), "tags");
});

VANTOR_TYPE(PushNotificationConnector, [](vantor::Type<PushNotificationConnector>& type) {
    using Push = PushNotificationConnector;
    VANTOR_GETTERS(type, Instence);
    VANTOR_MEMBERS(type, init, addLocalNotifications, clearAllLocalNotification, requestRegistrationID,
                   getRegistrationID, setRegistrationID, restartApp, CopyTextToClipboard);
    type.Member("removeLocalNotification", Overload<const SdkText&>(&Push::removeLocalNotification), "name");
    type.Member("removeLocalNotification", Overload<int>(&Push::removeLocalNotification), "id");
    type.Member("SetTags", Overload<int, const Tags&>(&Push::SetTags), "seq, tags");
    type.Member("SetTags", Overload<const Tags&>(&Push::SetTags), "tags");
});
