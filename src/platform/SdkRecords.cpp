/*
 * Turns event data and payment goods into JSON texts and registers the record types with the
 * engine. A JsonData walks its own member list and recurses into nested ones, while KXPayGoodInfo
 * is converted through the fields registered for it at the end of the file. Both finish in
 * Compact, so they share one output format.
 */
#include "platform/SdkRecords.h"

#include <nlohmann/json.hpp>

#include "engine/meta/Type.h"

using vantor::Any;
using vantor::Json;

namespace {

using Member = std::pair<std::string, Any>;

std::string Compact(const Json& json) {
    // The indent of -1 keeps the text on one line. Invalid UTF-8 is replaced by U+FFFD, where the
    // default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void JsonData::Set(const std::string& key, Any value) {
    // A known key keeps its place and gets the new value: setting a, b and then a again leaves two
    // members, a before b.
    const auto known = std::ranges::find(m_members, key, &Member::first);
    (known == m_members.end() ? m_members.emplace_back(key, Any()) : *known).second = std::move(value);
}

Any JsonData::Get(const std::string& key) const {
    const auto known = std::ranges::find(m_members, key, &Member::first);
    // An absent key gives an empty Any, just as a key that was set to an empty Any does.
    return known == m_members.end() ? Any() : known->second;
}

std::string JsonData::ToJson() const {
    return Compact(Tree(0));
}

Json JsonData::Tree(int depth) const {
    using Nested = std::shared_ptr<JsonData>;
    // The outermost object has depth 0, so depth 100 still passes and depth 101 throws. Without
    // the limit a cycle of shared pointers would recurse until the stack ran out.
    if (depth > 100) throw vantor::FormatError("a JsonData contains itself");
    Json json = Json::object();
    for (const auto& [key, value] : m_members) {
        json[key] = value.Is<Nested>() ? value.As<Nested>()->Tree(depth + 1)
                                       : vantor::ToJson(vantor::TypeOf<Any>(), &value);
    }
    return json;
}

std::string KXPayGoodInfo::ToJson() const {
    Json json = vantor::ToJson(vantor::TypeOf<KXPayGoodInfo>(), this);
    // The general conversion uses the field names. Both keys are taken out and return under their
    // new names only when the pointer is set, so an unset one leaves no key at all.
    json.erase("monthCard");
    json.erase("growthFund");
    if (monthCard) json["month_card"] = monthCard->ToJson();
    if (growthFund) json["growth_fund"] = growthFund->ToJson();
    return Compact(json);
}

VANTOR_TYPE(JsonData, [](vantor::Type<JsonData>& type) {
    type.Constructor<>();
    type.Member("Set", &JsonData::Set, "key, value");
    VANTOR_MEMBERS(type, Get, Clear, ToJson);
    VANTOR_GETTERS(type, Count);
});

VANTOR_TYPE(KXPayGoodInfo, [](vantor::Type<KXPayGoodInfo>& goods) {
    goods.Constructor<>();
    // ToJson converts the goods through this registration, so a new field has to be listed here to
    // reach the payment's JSON.
    VANTOR_MEMBERS(goods, order_id, type, goods_describe, goods_icon, goods_id, goods_name, goods_price,
                   goods_number, goods_register_id, role_id, role_name, role_level, vip_level, oId, token,
                   userName, mUID, gameName, app_name, server_name, group_id, pushinfo, balance, party_name,
                   monthCard, growthFund, ToJson);
});

VANTOR_TYPE(ChannelInfo, [](vantor::Type<ChannelInfo>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, id, appVer, force, url);
});

VANTOR_TYPE(Game_Event,
            [](auto& type) { VANTOR_CONSTANTS(type, EVENT_NAME_PURCHASE_START, EVENT_NAME_GAME_QUIT); });

VANTOR_TYPE(GameStatics, [](auto& type) { VANTOR_MEMBERS(type, DeviceActivationMonitor, SkerrowReportLog); });

VANTOR_TYPE(PhoneInfoLogicHelper, [](vantor::Type<PhoneInfoLogicHelper>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, GetiOSBatteryLevel, GetiOSBatteryState);
});

VANTOR_TYPE(HWSDKWrapper, [](vantor::Type<HWSDKWrapper>& type) { type.Constructor<>(); });
