/*
 * Keeps the player's preferences as one JSON object in memory, which Open reads and Save writes
 * back. The getters go through Value and give the fallback for a key that is absent or of another
 * type. The setters go through Set, which notes whether anything really changed, so that Save can
 * leave an unchanged file alone. Open must come first, as it sets the path and replaces all
 * values.
 */
#include "engine/app/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/meta/Json.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

struct Store {
    std::string path;
    Json values = Json::object();
    bool hasChanged = false;
};

const Json& Value(std::string_view key) {
    // A null stands for an absent key, so a null in the file counts as absent for Has as well.
    static const Json kAbsent;
    const Json& values = Forever<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? kAbsent : *found;
}

void Set(std::string_view key, Json value) {
    auto& store = Forever<Store>();
    Json& stored = store.values[std::string(key)];
    // JSON numbers compare by value, so 1 equals 1.0. The second test still stores the new one,
    // because GetInt refuses a float and GetFloat an integer. A new key starts as null and differs
    // from any value set here.
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    store.hasChanged = true;
}

}  // namespace

void Preferences::Open(std::string path) {
    auto& store = Forever<Store>();
    store = {std::move(path)};
    if (!files::Exists(store.path)) return;
    try {
        // Parsed into a local first, so that a damaged file leaves the store empty but usable. It
        // is then moved aside, since the next Save would otherwise overwrite it.
        Json values = ParseJson(files::ReadText(store.path), store.path);
        if (!values.is_object()) throw FormatError("{}: expected an object", store.path);
        store.values = std::move(values);
    } catch (const FormatError&) {
        // The parser's message may quote the file, which holds the player's account.
        const std::string aside = store.path + ".damaged";
        Log::Error("{} is damaged; it is kept as {} and the defaults apply", store.path, aside);
        Guarded("cannot set the preferences aside", [&] { files::Move(store.path, aside); });
    }
}

bool Preferences::Has(std::string_view key) {
    return !Value(key).is_null();
}

// A number beyond the type, which only a spoiled file holds, is no value of that type either.

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = Value(key);
    // Must come before the signed case, as is_number_integer is true for unsigned numbers too.
    // Read as signed, 18446744073709551615 would turn into -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
    }
    if (!value.is_number_integer()) return fallback;
    const auto number = value.get<std::int64_t>();
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = Value(key);
    if (!value.is_number_float()) return fallback;
    const auto number = value.get<double>();
    // The file holds doubles, and 1e300 is a valid one that no float can hold; it gives the
    // fallback.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    return Value(key).is_string() ? Value(key).get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity. They would be written as null, and the preference
    // would be absent at the next start.
    if (!std::isfinite(value)) throw Error("the value for the preference \"{}\" is not finite", key);
    Set(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Delete(std::string_view key) {
    auto& store = Forever<Store>();
    if (store.values.erase(std::string(key)) > 0) store.hasChanged = true;
}

void Preferences::DeleteAll() {
    auto& store = Forever<Store>();
    // The value stays an object when cleared, so Set can go on adding keys.
    store.values.clear();
    store.hasChanged = true;
}

void Preferences::Save() {
    auto& store = Forever<Store>();
    if (!store.hasChanged) return;
    // Invalid UTF-8 in a text is replaced, where the default handler would throw and one bad text
    // would keep all preferences from being saved. If Replace throws, hasChanged stays true and
    // the next Save tries again.
    files::Replace(store.path, store.values.dump(2, ' ', false, Json::error_handler_t::replace));
    store.hasChanged = false;
}

VANTOR_TYPE(Preferences, [](Type<Preferences>& type) {
    VANTOR_MEMBERS(type, Has, SetInt, SetFloat, SetText, Delete, DeleteAll, Save);
    type.Member("GetInt", &Preferences::GetInt, "key, fallback = 0");
    type.Member("GetFloat", &Preferences::GetFloat, "key, fallback = 0");
    type.Member("GetText", &Preferences::GetText, "key, fallback = \"\"");
});

}  // namespace vantor
