#pragma once

#include <optional>

#include "engine/meta/Any.h"
#include "engine/meta/Json.h"

/// A text on its way to or from the SDK, where it may be missing.
using SdkText = std::optional<std::string>;

inline constexpr const char* kGameTitle = "Orvalen";

/// A JSON object that keeps its keys in the order they were first set.
class JsonData {
public:
    JsonData() = default;
    JsonData(std::initializer_list<std::pair<std::string, vantor::Any>> members) : m_members(members) {}

    /// A value may be another JsonData, held by std::shared_ptr.
    void Set(const std::string& key, vantor::Any value);
    vantor::Any Get(const std::string& key) const;
    int Count() const { return static_cast<int>(m_members.size()); }
    void Clear() { m_members.clear(); }
    /// On one line, without blanks.
    std::string ToJson() const;

private:
    vantor::Json Tree(int depth) const;

    std::vector<std::pair<std::string, vantor::Any>> m_members;
};

/// The goods of a payment. The fields' names and their order are those of its JSON form.
struct KXPayGoodInfo {
    std::string ToJson() const;

    std::string order_id;
    int type = 0;
    std::string goods_describe = "default";
    std::string goods_icon, goods_id, goods_name, goods_price, goods_number, goods_register_id;
    std::string role_id, role_name;
    int role_level = 0, vip_level = 0;
    std::string oId;
    std::string token = "default";
    std::string userName, mUID;
    std::string gameName = kGameTitle, app_name = kGameTitle;
    std::string server_name, group_id, pushinfo;
    int balance = 0;
    std::string party_name = "default";
    /// When set, these go as "month_card" and "growth_fund": JSON inside a text.
    std::shared_ptr<JsonData> monthCard, growthFund;
};

/// One channel's entry in the download configuration.
struct ChannelInfo {
    std::string id;
    std::string appVer;
    std::string force;  ///< "true" when the app must be updated.
    std::string url;
};

/// Values for the key "event_type" of the SDK's event data.
struct Game_Event {
    static constexpr const char* EVENT_NAME_PATH_START = "EVENT_NAME_PATH_START";
    static constexpr const char* EVENT_NAME_PATH_END = "EVENT_NAME_PATH_END";
    static constexpr const char* EVENT_PARAM_PURCHASE_ITEM_ID = "EVENT_PARAM_PURCHASE_ITEM_ID";
    static constexpr const char* EVENT_NAME_GAME_RESUME = "EVENT_NAME_GAME_RESUME";
    static constexpr const char* EVENT_NAME_PURCHASE_START = "EVENT_NAME_PURCHASE_START";
    static constexpr const char* EVENT_NAME_GAME_QUIT = "EventGameQuit";
};

/// Progress hooks that start-up, the connection and the script call. No service listens to them.
struct GameStatics {
    static void DeviceActivationMonitor(int /*step*/) {}
    static void SkerrowReportLog(const SdkText& /*content*/) {}
};

/// Fixed answers that scripts still ask for; the battery's true state comes as a message.
struct PhoneInfoLogicHelper {
    float GetiOSBatteryLevel() const { return 1; }
    int GetiOSBatteryState() const { return 0; }
};

struct HWSDKWrapper {};
