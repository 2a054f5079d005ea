#pragma once

#include "engine/meta/Json.h"

/// Lists as JSON in the shape that the SDK's plugins expect: an object whose one key is "Items".
class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        return Wrap(items, prettyPrint);
    }
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        std::vector<T> items;
        Unwrap(json, vantor::TypeOf<std::vector<T>>(), &items);
        return items;
    }

private:
    static std::string Wrap(vantor::Any items, bool prettyPrint);
    static void Unwrap(std::string_view json, const vantor::TypeInfo& listType, void* items);
};

namespace Brindle {

/// Objects of any described class as JSON. A class that describes a method EndInit has it called on
/// each object that has been read.
class JsonHelper {
public:
    static std::string ToJson(const vantor::Any& object) { return vantor::ToJsonText(object); }
    /// The result holds a `type` by value.
    static vantor::Any FromJson(const vantor::TypeInfo* type, std::string_view json);

    template <class T>
    static T FromJson(std::string_view json) {
        return FromJson(&vantor::TypeOf<T>(), json).template As<T>();
    }
    template <class T>
    static T Clone(const T& object) {
        return FromJson<T>(ToJson(object));
    }
};

}  // namespace Brindle
