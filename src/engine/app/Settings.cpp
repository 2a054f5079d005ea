/*
 * Fills declared settings in place from JSON. Each declaration enters a key, a type and the
 * address of a value in one shared table; Load walks a whole file against that table, while
 * Override looks up a single key, and both write through the stored address. A key has to be
 * declared before either can find it. A FormatError raised while reading leaves here as a
 * UsageError.
 */
#include "engine/app/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Forever.h"
#include "engine/meta/Json.h"

namespace vantor {
namespace {

struct Declared {
    const TypeInfo* type;
    void* value;
};

using Table = std::map<std::string, Declared, std::less<>>;

void ReadGroup(JsonReader& reader, const Json& group, const std::string& prefix) {
    if (!group.is_object()) reader.Fail("expected an object");
    const auto& table = Forever<Table>();
    for (const auto& [name, value] : group.items()) {
        const JsonReader::Place place(reader, name);
        // The table is asked before nesting, so a setting whose own value is an object is read
        // whole. With "cdn.main" declared, {"cdn": {"main": ...}} misses "cdn", descends with the
        // prefix "cdn." and then finds "cdn.main".
        if (const auto setting = table.find(prefix + name); setting != table.end()) {
            reader.Read(value, *setting->second.type, setting->second.value);
        } else if (value.is_object()) {
            ReadGroup(reader, value, prefix + name + ".");
        } else {
            reader.Fail("unknown setting");
        }
    }
}

}  // namespace

void Settings::Load(std::string_view json, std::string_view file) try {
    JsonReader reader(file);
    ReadGroup(reader, ParseJson(json, file), "");
} catch (const FormatError& error) {
    throw UsageError(error.what());
}

void Settings::Override(std::string_view key, std::string_view value) try {
    const auto setting = Forever<Table>().find(key);
    if (setting == Forever<Table>().end()) throw UsageError("there is no setting \"{}\"", key);
    const auto [type, address] = setting->second;

    // What is no JSON is taken for a text, so that an enumerator needs no quotes either.
    const bool isText =
        type->kind == TypeKind::Text || type->kind == TypeKind::OptionalText || !Json::accept(value);
    const std::string source = fmt::format("the setting \"{}\"", key);
    JsonReader(source).Read(isText ? Json(value) : ParseJson(value, source), *type, address);
} catch (const FormatError& error) {
    throw UsageError(error.what());
}

void Settings::Declare(std::string_view key, const TypeInfo& type, void* value) {
    // emplace leaves an existing entry alone and reports false, so a duplicate never replaces the
    // first address.
    if (!Forever<Table>().emplace(key, Declared{&type, value}).second) {
        throw Error("the setting \"{}\" is declared twice", key);
    }
}

}  // namespace vantor
