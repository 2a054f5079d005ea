#pragma once

#include <nlohmann/json.hpp>

#include "engine/meta/Json.h"

/// Reads a described record, or a list of them, as the CDN's documents are read: an unknown member is
/// ignored and a null one is missing. Anything else amiss is a FormatError that names `source`.
template <class T>
T ReadJsonRecords(vantor::Json json, std::string_view source) {
    vantor::JsonReader reader(source, vantor::JsonReader::Unknown::Ignore);
    const auto dropNulls = [&](vantor::Json& record) {
        if (!record.is_object()) reader.Fail("expected an object");
        for (auto member = record.begin(); member != record.end();) {
            member = member->is_null() ? record.erase(member) : std::next(member);
        }
    };
    if (json.is_array()) {
        std::ranges::for_each(json, dropNulls);
    } else {
        dropNulls(json);
    }
    T value;
    reader.Read(json, value);
    return value;
}
