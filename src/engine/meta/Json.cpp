#include "engine/meta/Json.h"

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/meta/ScriptObject.h"

namespace vantor {
namespace {

using OptionalText = std::optional<std::string>;

/// Readers and writers recurse, so a hostile document must not be able to nest without limit.
constexpr int kDeepestNesting = 200;

/// An error that already names its source and place.
class PlacedError : public FormatError {
public:
    using FormatError::FormatError;
};

bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInText = false;
    for (size_t at = 0; at < text.size() && depth <= kDeepestNesting; ++at) {
        const char c = text[at];
        if (c == '"') isInText = !isInText;
        if (isInText) {
            at += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > kDeepestNesting;
}

/// The shortest decimal that reads back as `value`; widening it would print its binary error.
double AsWritten(float value) {
    return text::TryParse<double>(fmt::format("{}", value)).value_or(value);
}

Json Write(const TypeInfo& type, const void* value, int depth) {
    if (++depth > kDeepestNesting) throw FormatError("a {} contains itself", type.DisplayName());
    Json json;
    switch (type.kind) {
        case TypeKind::Bool: return *static_cast<const bool*>(value);
        case TypeKind::UInt64: return *static_cast<const std::uint64_t*>(value);
        case TypeKind::Float: return AsWritten(*static_cast<const float*>(value));
        case TypeKind::Double: return *static_cast<const double*>(value);
        case TypeKind::Text: return *static_cast<const std::string*>(value);
        case TypeKind::OptionalText:
            if (const auto& text = *static_cast<const OptionalText*>(value)) json = *text;
            return json;
        case TypeKind::Any:
            if (const auto& any = *static_cast<const Any*>(value))
                json = Write(*any.Type(), any.Address(), depth);
            return json;
        case TypeKind::Shared: {
            const auto pointer = type.shared->get(value);
            if (!pointer) return json;
            if (type.element != &TypeOf<ScriptObject>()) {
                return Write(type.element->ClassOf(pointer.get()), pointer.get(), depth);
            }
            return ParseJson(static_cast<ScriptObject*>(pointer.get())->ToJson(), "a script object");
        }
        case TypeKind::List:
            json = Json::array();
            for (size_t i = 0; i < type.list->size(value); ++i) {
                const Any element = Any::Default(*type.element);
                type.list->get(value, i, element.Address());
                json.push_back(Write(*type.element, element.Address(), depth));
            }
            return json;
        case TypeKind::Map:
            json = Json::object();
            type.map->forEach(value, [&](const void* key, const void* element) {
                const Json name = Write(*type.key, key, depth);
                json[name.is_string() ? name.get<std::string>() : name.dump()] =
                    Write(*type.element, element, depth);
            });
            return json;
        case TypeKind::Class:
            json = Json::object();
            type.ForEachStored([&](const Variable& variable) {
                const Any member = Any::Read(variable, const_cast<void*>(value));
                json[std::string(variable.name)] = Write(*variable.type, member.Address(), depth);
            });
            return json;
        default:
            if (type.IsInteger() || type.kind == TypeKind::Enum) json = type.ReadInteger(value);
            return json;
    }
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    if (NestsTooDeeply(text)) throw PlacedError("{}: nested too deeply", source);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view what = error.what();
        throw PlacedError("{}: {}", source, what.substr(what.find("] ") + 2));
    }
}

JsonReader::Place::Place(JsonReader& reader, std::string_view member)
    : m_reader(reader), m_length(reader.m_place.size()) {
    reader.m_place.append(m_length ? "." : "").append(member);
}

JsonReader::Place::Place(JsonReader& reader, size_t index)
    : m_reader(reader), m_length(reader.m_place.size()) {
    reader.m_place += fmt::format("[{}]", index);
}

JsonReader::JsonReader(std::string_view source, Unknown unknownMembers, Resolver resolver)
    : m_source(source), m_unknownMembers(unknownMembers), m_resolver(std::move(resolver)) {}

void JsonReader::Fail(std::string_view problem) const {
    throw PlacedError("{}: {}{}{}", m_source, m_place, m_place.empty() ? "" : ": ", problem);
}

void JsonReader::AtThisPlace(const std::function<void()>& work) const {
    try {
        work();
    } catch (const PlacedError&) {
        throw;
    } catch (const Error& error) {
        Fail(error.what());
    }
}

void JsonReader::Expect(bool isRight, std::string_view expected, const Json& json) const {
    if (!isRight)
        Fail(fmt::format("expected {}, got {}", expected, json.is_number() ? json.dump() : json.type_name()));
}

void JsonReader::ExpectObject(const Json& json, std::initializer_list<std::string_view> known) {
    Expect(json.is_object(), "an object", json);
    for (const auto& [name, value] : json.items()) {
        if (std::ranges::count(known, name) == 0) Fail(fmt::format("unknown field \"{}\"", name));
    }
}

void JsonReader::Read(const Json& json, const TypeInfo& type, void* value) {
    switch (type.kind) {
        case TypeKind::Bool:
            Expect(json.is_boolean(), "true or false", json);
            json.get_to(*static_cast<bool*>(value));
            return;
        case TypeKind::Float:
            Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(),
                   "a number", json);
            json.get_to(*static_cast<float*>(value));
            return;
        case TypeKind::Double:
            Expect(json.is_number(), "a number", json);
            json.get_to(*static_cast<double*>(value));
            return;
        case TypeKind::Text:
            Expect(json.is_string() || json.is_null(), "a text", json);
            *static_cast<std::string*>(value) = json.is_null() ? "" : json.get<std::string>();
            return;
        case TypeKind::OptionalText:
            Expect(json.is_string() || json.is_null(), "a text", json);
            *static_cast<OptionalText*>(value) = json.is_null() ? OptionalText() : json.get<std::string>();
            return;
        case TypeKind::Enum: return ReadEnum(json, type, value);
        case TypeKind::Class: return ReadClass(json, type, value);
        case TypeKind::Handle: return ReadHandle(json, type, value);
        case TypeKind::Shared: return ReadShared(json, type, value);
        case TypeKind::List: return ReadList(json, type, value);
        case TypeKind::Map: return ReadMap(json, type, value);
        default:
            if (!type.IsInteger()) Fail(fmt::format("a {} cannot be read from JSON", type.DisplayName()));
            return ReadInteger(json, type, value);
    }
}

bool JsonReader::ReadMember(const Json& object, std::string_view name, const TypeInfo& type, void* value) {
    Expect(object.is_object(), "an object", object);
    const auto member = object.find(name);
    if (member == object.end()) return false;
    const Place place(*this, name);
    Read(*member, type, value);
    return true;
}

void JsonReader::ReadMembers(const Json& json, const TypeInfo& type, void* instance,
                             std::initializer_list<std::string_view> except) {
    Expect(json.is_object(), "an object", json);
    for (const auto& [name, value] : json.items()) {
        if (m_unknownMembers == Unknown::Ignore || std::ranges::count(except, name) > 0) continue;
        const Variable* variable = type.FindVariable(name);
        if (!variable || !variable->isStored)
            Fail(fmt::format("{} has no field \"{}\"", type.DisplayName(), name));
    }
    type.ForEachStored([&](const Variable& variable) {
        const auto member = json.find(variable.name);
        if (member == json.end() || std::ranges::count(except, variable.name) > 0) return;
        const Place place(*this, variable.name);
        ReadVariable(*member, variable, instance);
    });
}

void JsonReader::ReadVariable(const Json& json, const Variable& variable, void* instance) {
    if (variable.IsField()) return Read(json, *variable.type, variable.Address(instance));
    const Any value = Any::Default(*variable.type);
    Read(json, *variable.type, value.Address());
    AtThisPlace([&] { Any::Write(variable, instance, value); });
}

void JsonReader::ReadInteger(const Json& json, const TypeInfo& type, void* value) {
    Expect(json.is_number_integer(), "a whole number", json);
    const auto number = json.get<std::int64_t>();
    // What does not fit does not come back from the narrow type as it went in.
    std::int64_t narrow = 0;
    type.WriteInteger(&narrow, number);
    const bool wrapped = json.is_number_unsigned() && number < 0;
    const bool fits = type.kind == TypeKind::UInt64 ? wrapped || number >= 0
                                                    : !wrapped && type.ReadInteger(&narrow) == number;
    Expect(fits, "a number that fits " + type.name, json);
    type.WriteInteger(value, number);
}

void JsonReader::ReadEnum(const Json& json, const TypeInfo& type, void* value) {
    if (!json.is_string()) return ReadInteger(json, *type.element, value);
    const auto& name = json.get_ref<const std::string&>();
    const auto found = std::ranges::find(type.enumerators, name, &TypeInfo::Enumerator::name);
    if (found == type.enumerators.end())
        Fail(fmt::format("{} has no value \"{}\"", type.DisplayName(), name));
    type.WriteInteger(value, found->value);
}

void JsonReader::ReadClass(const Json& json, const TypeInfo& type, void* value) {
    if (&type == &TypeOf<Color>() && json.is_string()) {
        const std::string_view text = json.get_ref<const std::string&>();
        const auto color = text.starts_with('#') ? Color::FromHex(text.substr(1)) : std::nullopt;
        if (!color) Fail(fmt::format("\"{}\" is not a colour", text));
        *static_cast<Color*>(value) = *color;
    } else if (&type == &TypeOf<Quaternion>() && json.is_array() && json.size() == 3) {
        Vector3 angles;
        Read(json, angles);
        *static_cast<Quaternion*>(value) = Quaternion::FromEuler(angles);
    } else if (type.style == ClassStyle::Value && json.is_array()) {
        size_t index = 0;
        type.ForEachStored([&](const Variable& variable) {
            if (index == json.size()) return;
            const Place place(*this, index);
            ReadVariable(json[index++], variable, value);
        });
        if (index < json.size()) Fail(fmt::format("too many values for a {}", type.name));
    } else {
        ReadMembers(json, type, value);
    }
}

void JsonReader::ReadHandle(const Json& json, const TypeInfo& type, void* value) {
    Expect(json.is_null() || (json.is_string() && m_resolver), "a reference", json);
    auto& handle = *static_cast<Handle*>(value);
    handle = {};
    if (json.is_string()) AtThisPlace([&] { handle = m_resolver(json.get<std::string>(), *type.element); });
}

void JsonReader::ReadShared(const Json& json, const TypeInfo& type, void* value) {
    if (json.is_null()) return type.shared->set(value, nullptr);
    if (!type.element->makeShared) Fail(fmt::format("a {} cannot be read from JSON", type.DisplayName()));
    const std::shared_ptr<void> made = type.element->makeShared();
    Read(json, *type.element, made.get());
    type.shared->set(value, made);
}

void JsonReader::ReadList(const Json& json, const TypeInfo& type, void* value) {
    Expect(json.is_array() || json.is_null(), "a list", json);
    type.list->resize(value, json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        const Place place(*this, i);
        const Any element = Any::Default(*type.element);
        Read(json[i], *type.element, element.Address());
        type.list->set(value, i, element.Address());
    }
}

void JsonReader::ReadMap(const Json& json, const TypeInfo& type, void* value) {
    Expect(json.is_object() || json.is_null(), "an object", json);
    type.map->clear(value);
    for (const auto& [name, member] : json.items()) {
        const Place place(*this, name);
        const Any key = Any::Default(*type.key);
        const Any element = Any::Default(*type.element);
        const auto number =
            type.key->kind == TypeKind::Text ? std::nullopt : text::TryParse<std::int64_t>(name);
        Read(number ? Json(*number) : Json(name), *type.key, key.Address());
        Read(member, *type.element, element.Address());
        type.map->set(value, key.Address(), element.Address());
    }
}

Json ToJson(const TypeInfo& type, const void* value) {
    return Write(type, value, 0);
}

std::string ToJsonText(const Any& value, int indent) {
    return ToJson(TypeOf<Any>(), &value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

void FromJsonText(std::string_view text, std::string_view source, const TypeInfo& type, void* value) {
    JsonReader(source, JsonReader::Unknown::Ignore).Read(ParseJson(text, source), type, value);
}

}  // namespace vantor
