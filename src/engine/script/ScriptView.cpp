/*
 * Builds, on the first Get, the table of what the script can call on the described types, and
 * spells those types as the script knows them. AddMembers sends constructors, variables and
 * methods to Add, which keeps an entry only if Admit accepts the types it uses. The order of the
 * entries matters, because calls are numbered, and the fingerprint over the table is what
 * ScriptDomain::Start compares with the host library's. The Spell functions call one another
 * recursively, so a container or callback is written out from the names of its parts.
 */
#include "engine/script/ScriptView.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/io/Digest.h"
#include "engine/meta/ScriptObject.h"

namespace vantor {
namespace {

// For the type System.Type these give "global::System.Type" in source, "System.Type" for the
// runtime's reflection and "Type" in the forms of callbacks.
enum class Spelling { Source, Runtime, Short };

std::string Spell(const TypeInfo& type, Spelling spelling);

/// A described or library type by its dotted name.
std::string SpellName(std::string_view name, Spelling spelling) {
    // Without a dot this is npos, and npos + 1 wraps to 0, so the short spelling is the whole
    // name.
    const size_t dot = name.rfind('.');
    if (spelling == Spelling::Short) return std::string(name.substr(dot + 1));
    if (spelling == Spelling::Source) return "global::" + std::string(name);
    // When the part before the last dot is itself a described type, the name is that of a nested
    // one, and reflection wants a plus sign: "Vantor.Body.Kind" becomes "Vantor.Body+Kind". The
    // match counts only if the type found has exactly that name.
    const TypeInfo* outer = dot == name.npos ? nullptr : Types::Find(name.substr(0, dot));
    if (!outer || outer->name != name.substr(0, dot)) return std::string(name);
    return fmt::format("{}+{}", SpellName(outer->name, spelling), name.substr(dot + 1));
}

// A map from text to doubles gives
// "System.Collections.Generic.Dictionary`2[System.String,System.Double]" for the runtime. Source
// uses angle brackets instead. Without arguments the plain name is returned, so an Action without
// parameters gets no empty brackets.
std::string SpellGeneric(std::string_view name, const std::vector<const TypeInfo*>& arguments,
                         Spelling spelling) {
    const std::string family = SpellName(name, spelling);
    if (arguments.empty()) return family;
    std::vector<std::string> names;
    for (const TypeInfo* argument : arguments) names.push_back(Spell(*argument, spelling));
    if (spelling == Spelling::Runtime)
        return fmt::format("{}`{}[{}]", family, names.size(), text::Join(names, ","));
    return fmt::format("{}<{}>", family, text::Join(names, ", "));
}

std::string SpellCallback(const TypeInfo& type, Spelling spelling) {
    if (!type.name.empty()) {
        // A name ending in "<>" stands for a generic delegate whose type arguments are the
        // callback's parameters. Any other named delegate is spelled without arguments.
        const bool isFamily = type.name.ends_with("<>");
        return SpellGeneric(ScriptView::DelegateName(type),
                            isFamily ? type.parameters : decltype(type.parameters)(), spelling);
    }
    if (type.element->kind == TypeKind::Void) return SpellGeneric("System.Action", type.parameters, spelling);
    // Func takes its result as the last type argument, so a callback from text to Any becomes Func
    // of string and object.
    auto arguments = type.parameters;
    arguments.push_back(type.element);
    return SpellGeneric("System.Func", arguments, spelling);
}

std::string SpellClass(const TypeInfo& type, Spelling spelling) {
    if (&type == &TypeOf<ScriptObject>()) return Spell(TypeOf<Any>(), spelling);
    const std::string_view name = type.name;
    const size_t open = name.find('<');
    if (open == name.npos) return SpellName(name, spelling);
    // Takes what lies between the brackets: in "Pair<Item>" the bracket is at 4 and the size is
    // 10, so 4 characters from position 5 give "Item".
    const TypeInfo* argument = Types::Find(name.substr(open + 1, name.size() - open - 2));
    if (!argument) throw Error("the type argument of {} is not described", name);
    return SpellGeneric(name.substr(0, open), {argument}, spelling);
}

// Optional text is spelled as text, and a handle or shared pointer as the class it leads to, so
// these differences do not show in the script's types.
std::string Spell(const TypeInfo& type, Spelling spelling) {
    // In the order of TypeKind.
    constexpr const char* kRuntimeNames[] = {"Void",  "Boolean", "SByte", "Byte",   "Int16",  "UInt16",
                                             "Int32", "UInt32",  "Int64", "UInt64", "Single", "Double"};
    const bool isRuntime = spelling == Spelling::Runtime;
    switch (type.kind) {
        case TypeKind::Text:
        case TypeKind::OptionalText: return isRuntime ? "System.String" : "string";
        case TypeKind::Any: return isRuntime ? "System.Object" : "object";
        case TypeKind::Routine: return SpellName("System.Collections.IEnumerator", spelling);
        case TypeKind::Type: return SpellName("System.Type", spelling);
        case TypeKind::Handle:
        case TypeKind::Shared: return Spell(*type.element, spelling);
        case TypeKind::Enum:
        case TypeKind::Class: return SpellClass(type, spelling);
        case TypeKind::Callback: return SpellCallback(type, spelling);
        case TypeKind::Map:
            return SpellGeneric("System.Collections.Generic.Dictionary", {type.key, type.element}, spelling);
        case TypeKind::List:
            // These lists become arrays in the script and the others a List. CanBeLive draws the
            // same line, so change the two together.
            if (ScriptView::IsBytes(type) || type.element->kind == TypeKind::Any || type.isArray)
                return Spell(*type.element, spelling) + "[]";
            return SpellGeneric("System.Collections.Generic.List", {type.element}, spelling);
        default:
            // The kind is the index into the table above, so a new TypeKind needs a case of its
            // own or a name in the matching place.
            return isRuntime ? fmt::format("System.{}", kRuntimeNames[static_cast<int>(type.kind)])
                             : type.name;
    }
}

bool CanBeLive(const TypeInfo& type) {
    if (type.kind == TypeKind::List)
        return !ScriptView::IsBytes(type) && type.element->kind != TypeKind::Any && !type.isArray;
    if (type.kind == TypeKind::Map) return true;
    return type.kind == TypeKind::Class && type.style == ClassStyle::Plain;
}

}  // namespace

// The view is never destroyed, so it can still be used while the program's static objects are torn
// down. It is built once from the types known at that moment; one that is described later would
// not be in it.
const ScriptView& ScriptView::Get() {
    static const ScriptView* const view = new ScriptView;
    return *view;
}

// Relies on the order of TypeKind, with the numbers, Boolean and Void up to Double. Void counts as
// plain, so a function that returns nothing can be plain too.
bool ScriptView::IsPlain(const TypeInfo& type) {
    return type.kind <= TypeKind::Double || type.kind == TypeKind::Enum || type.style == ClassStyle::Value;
}

bool ScriptView::IsBytes(const TypeInfo& type) {
    return type.kind == TypeKind::List && type.element->kind == TypeKind::UInt8;
}

std::string ScriptView::SourceName(const TypeInfo& type) {
    return Spell(type, Spelling::Source);
}

std::string ScriptView::RuntimeName(const TypeInfo& type) {
    return Spell(type, Spelling::Runtime);
}

// Drops the generic part and completes the outer type's name: if "Item" is found as Vantor.Item,
// "Item.Filter<>" gives "Vantor.Item.Filter".
std::string ScriptView::DelegateName(const TypeInfo& callback) {
    const std::string name = callback.name.substr(0, callback.name.find('<'));
    const size_t dot = name.rfind('.');
    const TypeInfo* outer = dot == name.npos ? nullptr : Types::Find(name.substr(0, dot));
    return outer ? outer->name + name.substr(dot) : name;
}

// Two text parameters and no result give "string, string"; with an Any result this becomes
// "string, string -> object". A result alone gives "-> object", and neither gives an empty form.
// ScriptDomain compares the text exactly, spaces included.
std::string ScriptView::FormOf(const TypeInfo& callback) {
    std::vector<std::string> names;
    for (const TypeInfo* parameter : callback.parameters) names.push_back(Spell(*parameter, Spelling::Short));
    const std::string form = text::Join(names, ", ");
    if (callback.element->kind == TypeKind::Void) return form;
    return fmt::format("{}{}-> {}", form, form.empty() ? "" : " ", Spell(*callback.element, Spelling::Short));
}

ScriptView::ScriptView() {
    // The table is large and lives as long as the program, so it is not left to grow by doubling.
    size_t mostEntries = 0;
    // A variable counts twice, as it may get an entry for reading and one for writing. This is an
    // upper limit, since members can be left out.
    for (const TypeInfo* type : Types::All())
        mostEntries += type->constructors.size() + 2 * type->variables.size() + type->methods.size();
    entries.reserve(mostEntries);
    for (const TypeInfo* type : Types::All()) {
        const size_t first = entries.size();
        AddMembers(*type);
        // A type's entries lie side by side, so the start and the count describe them. A type
        // without entries is listed with a count of 0.
        classes.push_back({type, first, entries.size() - first});
    }

    Digest digest(Digest::Kind::Md5);
    for (const Class& known : classes) {
        digest.Add(AsBytes(known.type->name));
        // Value classes cross as raw bytes, so a change of size must change the fingerprint.
        if (known.type->style == ClassStyle::Value) digest.Add(AsBytes(std::to_string(known.type->size)));
    }
    for (const Entry& entry : entries) {
        // One character each for the entry's kind, the result's kind and the kinds of the
        // parameters, followed by the name. Order counts as well, so moving a member changes the
        // fingerprint just as it changes the numbering.
        std::string shape{static_cast<char>(entry.kind), static_cast<char>(entry.result->kind)};
        for (const auto& parameter : entry.parameters) shape += static_cast<char>(parameter.type->kind);
        digest.Add(AsBytes(shape.append(entry.name)));
    }
    fingerprint = digest.Finish();
}

void ScriptView::AddMembers(const TypeInfo& type) {
    for (const Method& constructor : type.constructors)
        AddFunction(Entry::Kind::Constructor, type, constructor);
    for (const Variable& variable : type.variables) AddVariable(type, variable);
    for (const Method& method : type.methods) AddFunction(Entry::Kind::Method, type, method);
}

void ScriptView::AddVariable(const TypeInfo& owner, const Variable& variable) {
    // These are part of the script's own declaration of the type.
    if (variable.isConstant ||
        (owner.style == ClassStyle::Value && variable.IsField() && !variable.isStatic)) {
        // Called for its side effect: a callback type used here must still be recorded, although
        // the variable gets no entry.
        Admit(*variable.type);
        return;
    }
    const bool isField = variable.IsField();
    // A field has no function and is reached through the variable; otherwise the getter is used. A
    // live result needs something lasting to refer to, which is a writable field or a getter that
    // returns a reference.
    Add({.kind = Entry::Kind::Read,
         .owner = &owner,
         .name = variable.name,
         .function = isField ? nullptr : &variable.getter,
         .variable = &variable,
         .result = variable.type,
         .isStatic = variable.isStatic,
         .isLive = CanBeLive(*variable.type) &&
                   (isField ? variable.isWritable : variable.getter.returnsReference)});
    // When the type is refused, Add has already noted it for the read entry, so the write entry is
    // skipped without a second note.
    if (!variable.isWritable || !Admit(*variable.type)) return;
    Add({.kind = Entry::Kind::Write,
         .owner = &owner,
         .name = variable.name,
         .function = isField ? nullptr : &variable.setter,
         .variable = &variable,
         .parameters = {{variable.type, false}},
         .result = &TypeOf<void>(),
         .isStatic = variable.isStatic});
}

// A method without parameters that returns a reference to a list can be live. One that takes an
// index and returns a reference to a type with assign cannot.
void ScriptView::AddFunction(Entry::Kind kind, const TypeInfo& owner, const Method& method) {
    const Function& function = method.function;
    // A view must find its target again at each use, which it cannot when that took arguments.
    const bool canFindAgain = function.parameters.empty() || !function.resultType->assign;
    Add({.kind = kind,
         .owner = &owner,
         .name = method.name,
         .parameterNames = method.parameterNames,
         .function = &function,
         .parameters = function.parameters,
         .result = function.resultType,
         .isStatic = function.isStatic,
         .isLive = function.returnsReference && CanBeLive(*function.resultType) && canFindAgain});
}

void ScriptView::Add(Entry entry) {
    const auto isAdmitted = [&](const Function::Parameter& parameter) { return Admit(*parameter.type); };
    // A refused entry is noted in leftOut rather than thrown, and takes no number. Callbacks that
    // were admitted before the refusal stay recorded.
    if (!Admit(*entry.result) || !std::ranges::all_of(entry.parameters, isAdmitted)) {
        leftOut.push_back(
            fmt::format("{}.{} uses a type without a description", entry.owner->name, entry.name));
        return;
    }
    const auto isPlain = [](const Function::Parameter& parameter) { return IsPlain(*parameter.type); };
    // A returned reference rules this out even when the type is plain, because what comes back is
    // then not the value itself.
    entry.isPlain = IsPlain(*entry.result) && std::ranges::all_of(entry.parameters, isPlain) &&
                    !(entry.function && entry.function->returnsReference);
    entries.push_back(std::move(entry));
}

// A class or enum is judged by its name alone, without looking at its members, so types that refer
// to each other cannot cause endless recursion. ScriptObject passes without a name because it is
// spelled as object.
bool ScriptView::Admit(const TypeInfo& type) {
    if (type.kind == TypeKind::Class || type.kind == TypeKind::Enum) {
        return !type.name.empty() || &type == &TypeOf<ScriptObject>();
    }
    const auto isAdmitted = [&](const TypeInfo* part) { return !part || Admit(*part); };
    if (!isAdmitted(type.element) || !isAdmitted(type.key) ||
        !std::ranges::all_of(type.parameters, isAdmitted)) {
        return false;
    }
    // Recorded only after its parts have passed, since its source name is spelled from them.
    if (type.kind == TypeKind::Callback) callbacks.emplace(SourceName(type), &type);
    return true;
}

}  // namespace vantor
