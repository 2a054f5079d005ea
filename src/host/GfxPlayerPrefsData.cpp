#include "host/GfxPlayerPrefsData.h"

#include "engine/app/Preferences.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"

using vantor::Preferences;

namespace {

using OptionalText = std::optional<std::string>;

constexpr std::string_view kAccountKey = "UserAccount";
constexpr std::string_view kServerKey = "LastServerID";

std::string PerCharacter(std::string_view key) {
    const std::int64_t character = GfxPlayerPrefsData::LastGuid();
    return (character >= 1 ? std::to_string(character) : "").append(key);
}

template <class T>
T Read(std::string_view key, const T& fallback) {
    if constexpr (std::same_as<T, bool>) {
        return Preferences::GetInt(key, fallback) > 0;
    } else if constexpr (std::same_as<T, int>) {
        return Preferences::GetInt(key, fallback);
    } else if constexpr (std::same_as<T, float>) {
        return Preferences::GetFloat(key, fallback);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return vantor::text::TryParse<T>(Preferences::GetText(key)).value_or(fallback);
    } else {
        return Preferences::Has(key) ? Preferences::GetText(key) : fallback;
    }
}

template <class T>
void Write(std::string_view key, const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, int>) {
        Preferences::SetInt(key, value);
    } else if constexpr (std::same_as<T, float>) {
        Preferences::SetFloat(key, value);
    } else {
        Preferences::SetText(key, vantor::text::ToText(value));
    }
    Preferences::Save();
}

}  // namespace

#define ORVALEN_SETTING_BODIES(name, Type, key, fallback)   \
    Type GfxPlayerPrefsData::name() {                       \
        return Read<Type>(key, fallback);                   \
    }                                                       \
    void GfxPlayerPrefsData::Set##name(const Type& value) { \
        Write(key, value);                                  \
    }
ORVALEN_PLAIN_PLAYER_SETTINGS(ORVALEN_SETTING_BODIES)

OptionalText GfxPlayerPrefsData::LastAccount() {
    return Read<OptionalText>(kAccountKey, std::nullopt);
}

void GfxPlayerPrefsData::SetLastAccount(const OptionalText& account) {
    if (!Preferences::Has(kAccountKey)) SetIsCameraViewLockTypeNew(true);
    Write(kAccountKey, account);
}

int GfxPlayerPrefsData::LastServer() {
    return Read(kServerKey, 0);
}

void GfxPlayerPrefsData::SetLastServer(int server) {
    if (server != LastServer()) SetLastDateRequestCharList(0);
    Write(kServerKey, server);
}

#define ORVALEN_SETTING_PROPERTY(name, Type, key, fallback) VANTOR_ONE_PROPERTY(type, name)

VANTOR_TYPE(GfxPlayerPrefsData, [](vantor::Type<GfxPlayerPrefsData>& type) {
    ORVALEN_PLAIN_PLAYER_SETTINGS(ORVALEN_SETTING_PROPERTY)
    VANTOR_PROPERTIES(type, LastAccount, LastServer);
    VANTOR_CONSTANTS(type, DefalutInt);
});
