#pragma once

#include "platform/SdkRecords.h"

/// Push notifications on one platform. The defaults do nothing. Scripts rely on the spelling.
class IPushNotifactionPlatWrapper {
public:
    virtual ~IPushNotifactionPlatWrapper() = default;

    virtual void jpushSetDebugMode(bool /*enableLog*/) {}
    virtual void addLocalNotification(const SdkText& /*strJson*/) {}
    virtual void removeLocalNotification(const SdkText& /*name*/) {}
    virtual void removeLocalNotification(int /*id*/) {}
    virtual void clearAllLocalNotification() {}
    virtual void requestRegistrationID() {}
    virtual void SetTags(int /*seq*/, const SdkText& /*strJson*/) {}
    virtual void SetTags(const std::vector<std::string>& /*tags*/) {}
    virtual int RestartApp() { return 0; }
    virtual void CopyTextToClipboard(const SdkText& /*text*/) {}
};

/// Push notifications, restarting the app and the clipboard. Before `init` or `Instence` the operations
/// do nothing. A failure reaches the caller. Main thread only.
class PushNotificationConnector {
public:
    /// Calls init(true) when there is none yet.
    static std::shared_ptr<IPushNotifactionPlatWrapper> Instence();
    static void init(bool enableLog);

    /// Scripts still call this; they add their notifications through Instence.
    static void addLocalNotifications() {}
    static void removeLocalNotification(const SdkText& name) { Wrapper().removeLocalNotification(name); }
    static void removeLocalNotification(int id) { Wrapper().removeLocalNotification(id); }
    static void clearAllLocalNotification() { Wrapper().clearAllLocalNotification(); }
    /// The id arrives as Gfx_OnRequestJPushId, and it is for the script to store it.
    static void requestRegistrationID() { Wrapper().requestRegistrationID(); }
    static SdkText getRegistrationID() { return m_registrationID; }
    static void setRegistrationID(const SdkText& registrationID) { m_registrationID = registrationID; }
    static void SetTags(int seq, const std::vector<std::string>& tags);
    static void SetTags(const std::vector<std::string>& tags) { Wrapper().SetTags(tags); }
    static int restartApp() { return Wrapper().RestartApp(); }
    static void CopyTextToClipboard(const SdkText& text) { Wrapper().CopyTextToClipboard(text); }

private:
    static IPushNotifactionPlatWrapper& Wrapper();

    static inline std::shared_ptr<IPushNotifactionPlatWrapper> m_PlatformWrapper;
    static inline SdkText m_registrationID = "";
};
