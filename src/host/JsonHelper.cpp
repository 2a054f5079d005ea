#include "host/JsonHelper.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

using vantor::Any;

namespace {

constexpr const char* kItemsKey = "Items";
constexpr const char* kSource = "a JSON text";

}  // namespace

std::string JsonHelper::Wrap(Any items, bool prettyPrint) {
    return vantor::ToJsonText(std::map<std::string, Any>{{kItemsKey, std::move(items)}},
                              prettyPrint ? 4 : -1);
}

void JsonHelper::Unwrap(std::string_view json, const vantor::TypeInfo& listType, void* items) {
    vantor::JsonReader reader(kSource, vantor::JsonReader::Unknown::Ignore);
    reader.ReadMember(vantor::ParseJson(json, kSource), kItemsKey, listType, items);
}

Any Brindle::JsonHelper::FromJson(const vantor::TypeInfo* type, std::string_view json) {
    if (!type) throw vantor::Error("the type to read is missing");
    Any object = Any::Default(*type);
    vantor::FromJsonText(json, kSource, *type, object.Address());
    if (const vantor::Method* endInit = type->FindMethod("EndInit", 0))
        Any::Call(endInit->function, object.Address());
    return object;
}
