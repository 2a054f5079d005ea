#pragma once

#include <map>

#include "engine/meta/TypeInfo.h"

namespace vantor {

/// What the script sees of the program's described types: one numbered entry for each thing that it
/// can call. The host library is generated from this table and calls back into it by number.
class ScriptView {
public:
    struct Entry {
        enum class Kind { Method, Constructor, Read, Write };

        Kind kind;
        const TypeInfo* owner;
        std::string_view name;
        std::string_view parameterNames;
        const Function* function;  ///< Null for a field.
        const Variable* variable;  ///< Null for a method or constructor.
        std::vector<Function::Parameter> parameters;
        const TypeInfo* result;
        bool isStatic;
        /// Its result is a list, map or class that the script gets a view of, not a copy.
        bool isLive = false;
        /// Nothing needs converting: the script's own values can be used where they lie.
        bool isPlain = false;
    };

    struct Class {
        const TypeInfo* type;
        size_t firstEntry;
        size_t entryCount;
    };

    static const ScriptView& Get();

    /// Numbers, enumerations and value classes, which have the same bytes on both sides.
    static bool IsPlain(const TypeInfo& type);
    static bool IsBytes(const TypeInfo& type);
    /// As C# source spells it, and as the runtime's reflection does.
    static std::string SourceName(const TypeInfo& type);
    static std::string RuntimeName(const TypeInfo& type);
    /// A named callback's full name without type arguments; the engine's may leave "Vantor." out.
    static std::string DelegateName(const TypeInfo& callback);
    /// A callback's parameters and result in short names: "int, List<SceneObject>" or "string -> bool".
    static std::string FormOf(const TypeInfo& callback);

    std::vector<Entry> entries;
    std::vector<Class> classes;  ///< With the enumerations, ordered by name.
    /// The callback types that the entries use, by their source names.
    std::map<std::string, const TypeInfo*> callbacks;
    /// The members that the script cannot have, each with the reason.
    std::vector<std::string> leftOut;
    /// Differs between programs whose tables differ.
    std::string fingerprint;

private:
    ScriptView();

    void AddMembers(const TypeInfo& type);
    void AddVariable(const TypeInfo& owner, const Variable& variable);
    void AddFunction(Entry::Kind kind, const TypeInfo& owner, const Method& method);
    void Add(Entry entry);
    /// False when the type, or one that it is made of, has no description.
    bool Admit(const TypeInfo& type);
};

/// The C# source of the generated half of the host library.
std::string WriteHostSource(const ScriptView& view);

}  // namespace vantor
