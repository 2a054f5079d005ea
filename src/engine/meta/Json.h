#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/meta/Any.h"

namespace vantor {

/// Keeps its members in the order they were written.
using Json = nlohmann::ordered_json;

/// A malformed text is a FormatError that names `source` and the line.
Json ParseJson(std::string_view text, std::string_view source);

/// Reads JSON into described types. A class is an object of its stored members, and what is missing
/// keeps its value. A value class such as a vector may also be a list of its fields, a colour
/// "#RRGGBB[AA]", a rotation three Euler angles, and an enumerator its name or number.
/// An error is a FormatError that names the source and the place in it.
class JsonReader {
public:
    /// Gives the object that a text stands for where a Ref to a `type` is expected, or throws.
    using Resolver = std::function<Handle(std::string_view text, const TypeInfo& type)>;
    enum class Unknown { Refuse, Ignore };

    /// Names a place inside the document for as long as it lives.
    class Place {
    public:
        Place(JsonReader& reader, std::string_view member);
        Place(JsonReader& reader, size_t index);
        ~Place() { m_reader.m_place.resize(m_length); }

    private:
        JsonReader& m_reader;
        size_t m_length;
    };

    explicit JsonReader(std::string_view source, Unknown unknownMembers = Unknown::Refuse,
                        Resolver resolver = {});

    template <class T>
    void Read(const Json& json, T& value) {
        Read(json, TypeOf<T>(), &value);
    }
    /// Reads the member of an object when it is there.
    template <class T>
    bool ReadMember(const Json& object, std::string_view name, T& value) {
        return ReadMember(object, name, TypeOf<T>(), &value);
    }
    void Read(const Json& json, const TypeInfo& type, void* value);
    bool ReadMember(const Json& object, std::string_view name, const TypeInfo& type, void* value);
    /// Reads an object's members into an instance, except for those that the caller deals with.
    void ReadMembers(const Json& json, const TypeInfo& type, void* instance,
                     std::initializer_list<std::string_view> except = {});
    /// Fails unless `json` is an object whose members are all among `known`.
    void ExpectObject(const Json& json, std::initializer_list<std::string_view> known);

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs `work`; an error from it becomes this reader's, at the current place.
    void AtThisPlace(const std::function<void()>& work) const;

private:
    void Expect(bool isRight, std::string_view expected, const Json& json) const;
    void ReadInteger(const Json& json, const TypeInfo& type, void* value);
    void ReadEnum(const Json& json, const TypeInfo& type, void* value);
    void ReadClass(const Json& json, const TypeInfo& type, void* value);
    void ReadHandle(const Json& json, const TypeInfo& type, void* value);
    void ReadShared(const Json& json, const TypeInfo& type, void* value);
    void ReadList(const Json& json, const TypeInfo& type, void* value);
    void ReadMap(const Json& json, const TypeInfo& type, void* value);
    void ReadVariable(const Json& json, const Variable& variable, void* instance);

    std::string m_source;
    std::string m_place;
    Unknown m_unknownMembers;
    Resolver m_resolver;
};

/// The stored members of a class in their order, enumerators as numbers, engine objects as null.
Json ToJson(const TypeInfo& type, const void* value);
/// A negative `indent` writes one line without blanks.
std::string ToJsonText(const Any& value, int indent = -1);

/// Reads a whole text, ignoring unknown members.
void FromJsonText(std::string_view text, std::string_view source, const TypeInfo& type, void* value);
template <class T>
T FromJsonText(std::string_view text, std::string_view source) {
    T value{};
    FromJsonText(text, source, TypeOf<T>(), &value);
    return value;
}

}  // namespace vantor
