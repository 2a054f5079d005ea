#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Text.h"
#include "engine/meta/Json.h"
#include "engine/script/ScriptView.h"

namespace vantor {
namespace {

using Entry = ScriptView::Entry;

/// The runtime has a fast way for internal calls of up to six words, and three are taken.
constexpr size_t kMostDirectArguments = 3;

struct Parameter {
    const TypeInfo* type;
    std::string typeName;
    std::string name;
    std::string modifier;  // "ref ", "out " or nothing.
    std::string fallback;
};

/// The name of the C# member; only a name in lower case can be a keyword.
std::string Identifier(std::string_view name) {
    return (text::ToLower(name) == name ? "@" : "") + std::string(name);
}

std::string Literal(const TypeInfo& type, std::string_view value) {
    const std::string name = ScriptView::SourceName(type);
    if (value == "{}" || value == "nullptr") return "default(" + name + ")";
    if (type.kind == TypeKind::Enum && value.back() > '9') {
        return fmt::format("{}.{}", name, value.substr(value.find_last_of(".:") + 1));
    }
    return type.kind == TypeKind::Enum || type.kind == TypeKind::Float ? fmt::format("({})({})", name, value)
                                                                       : std::string(value);
}

/// A list that is only handed over may be any IList; one that is seen live has a class of its own.
std::string ListName(const TypeInfo& type, std::string_view family) {
    const std::string name = ScriptView::SourceName(type);
    if (type.kind != TypeKind::List || name.ends_with("[]")) return name;
    return fmt::format("global::{}<{}>", family, ScriptView::SourceName(*type.element));
}

/// A list or map argument may be any IList or IDictionary; one that native code writes to is filled in place.
std::string ParameterTypeName(const TypeInfo& type) {
    if (type.kind != TypeKind::Map) return ListName(type, "System.Collections.Generic.IList");
    return fmt::format("global::System.Collections.Generic.IDictionary<{}, {}>",
                       ScriptView::SourceName(*type.key), ScriptView::SourceName(*type.element));
}

std::string ResultName(const Entry& entry) {
    const TypeInfo& type = *entry.result;
    if (entry.isLive && type.kind == TypeKind::Map) {
        return fmt::format("global::Vantor.NativeDictionary<{}, {}>", ScriptView::SourceName(*type.key),
                           ScriptView::SourceName(*type.element));
    }
    return entry.isLive ? ListName(type, "Vantor.NativeList") : ScriptView::SourceName(type);
}

std::vector<Parameter> ParametersOf(const Entry& entry) {
    const auto given = text::Split(entry.parameterNames, ',');
    std::vector<Parameter> parameters;
    for (const auto& [type, isWritable] : entry.parameters) {
        const size_t index = parameters.size();
        const auto sides = text::Split(index < given.size() ? given[index] : "", '=');
        const auto words = text::Split(text::Trim(sides.front()), ' ');
        const bool isChangedInPlace = type->kind == TypeKind::List || type->kind == TypeKind::Map ||
                                      type->style == ClassStyle::Plain || type->style == ClassStyle::Object;

        Parameter& parameter = parameters.emplace_back(Parameter{type, ParameterTypeName(*type)});
        parameter.name = !words.back().empty()          ? "@" + std::string(words.back())
                         : entry.parameters.size() == 1 ? "value"
                                                        : fmt::format("value{}", index + 1);
        if (isWritable && !isChangedInPlace) parameter.modifier = words.front() == "ref" ? "ref " : "out ";
        if (words.front() == "params") parameter.typeName.insert(0, "params ");
        if (sides.size() > 1) parameter.fallback = " = " + Literal(*type, text::Trim(sides.back()));
    }
    return parameters;
}

template <class Spell>
std::string Joined(const std::vector<Parameter>& parameters, Spell spell) {
    std::vector<std::string> pieces;
    for (const Parameter& parameter : parameters) pieces.push_back(spell(parameter));
    return text::Join(pieces, ", ");
}

/// The statements that call entry `id` and hand its result and its out arguments back.
std::string Body(const Entry& entry, const std::string& id) {
    const auto parameters = ParametersOf(entry);
    const bool isConstructor = entry.kind == Entry::Kind::Constructor;
    const bool isOfValue = entry.owner->style == ClassStyle::Value;
    const bool hasResult = entry.result->kind != TypeKind::Void && (!isConstructor || isOfValue);
    const bool hasPlainResult = hasResult && ScriptView::IsPlain(*entry.result);
    const bool isDirect =
        parameters.size() <= kMostDirectArguments &&
        std::ranges::all_of(parameters, [](const Parameter& p) { return p.modifier.empty(); });

    std::string before, after, self = entry.isStatic && !isConstructor ? "(object)null" : "this";
    if (isOfValue && entry.isStatic) self = "(object)null";
    if (isOfValue && !entry.isStatic) {
        self = "&__self";
        before += "var __self = this; ";
        after += "this = __self; ";
    }
    if (hasPlainResult) before += ResultName(entry) + " __result; ";

    std::string arguments;
    if (isDirect) {
        for (const Parameter& p : parameters)
            arguments += (ScriptView::IsPlain(*p.type) ? ", &" : ", (object)") + p.name;
    } else {
        const auto boxed = [](const Parameter& p) {
            return p.modifier == "out " ? "default(" + p.typeName + ")" : p.name;
        };
        before += fmt::format("object[] __all = {{ {} }}; ", Joined(parameters, boxed));
        arguments = ", __all";
        for (const Parameter& p : parameters) {
            if (p.modifier.empty()) continue;
            after += fmt::format("{} = ({})__all[{}]; ", p.name, p.typeName, &p - parameters.data());
        }
    }

    const std::string call = fmt::format("global::Vantor.Native.Call{}({}, {}, {}{})",
                                         isDirect ? std::to_string(parameters.size()) : "Boxed", id, self,
                                         hasPlainResult ? "&__result" : "null", arguments);
    if (hasResult && !hasPlainResult) {
        return fmt::format("{}var __result = ({}){}; {}return __result;", before, ResultName(entry), call,
                           after);
    }
    return fmt::format("{}{}; {}{}", before, call, after,
                       !hasResult      ? ""
                       : isConstructor ? "this = __result;"
                                       : "return __result;");
}

class HostSourceWriter {
public:
    explicit HostSourceWriter(const ScriptView& view) : m_view(view) {}

    std::string Write() {
        m_source = "// Generated from the program's type descriptions. Do not edit.\n";
        for (const std::string& member : m_view.leftOut) m_source += "// Left out: " + member + "\n";
        WriteInternalCalls();
        for (const auto& known : m_view.classes) {
            known.type->kind == TypeKind::Enum ? WriteEnum(*known.type) : WriteClass(known);
        }
        for (const auto& [name, callback] : m_view.callbacks) WriteDelegate(*callback);
        return m_source;
    }

private:
    /// Puts a declaration inside the classes and the namespace that its dotted name leads through.
    void Declare(std::string_view fullName, std::string declaration) {
        const size_t dot = fullName.rfind('.');
        if (dot == fullName.npos) {
            m_source += declaration;
            return;
        }
        const std::string_view outerName = fullName.substr(0, dot);
        const TypeInfo* outer = Types::Find(outerName);
        if (!outer || outer->name != outerName) {
            m_source += fmt::format("namespace {} {{\n{}}}\n", outerName, declaration);
            return;
        }
        Declare(outerName,
                fmt::format("partial {} {} {{\n{}}}\n", Keyword(*outer), LastName(outerName), declaration));
    }

    static const char* Keyword(const TypeInfo& type) {
        return type.style == ClassStyle::Value ? "struct" : "class";
    }
    static std::string_view LastName(std::string_view name) { return name.substr(name.rfind('.') + 1); }

    /// One overload for each way of passing: an object, or the address of a plain value.
    void WriteInternalCalls() {
        std::string members =
            fmt::format("    internal const string Fingerprint = \"{}\";\n", m_view.fingerprint);
        const auto declare = [&](const std::string& suffix, unsigned shape, const std::string& rest) {
            members += fmt::format(
                "    "
                "[System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices."
                "MethodImplOptions."
                "InternalCall)]\n    internal static extern object Call{}(int id, {} self, void* "
                "result{});\n",
                suffix, shape & 1 ? "void*" : "object", rest);
        };
        for (size_t count = 0; count <= kMostDirectArguments; ++count) {
            for (unsigned shape = 0; shape < 2u << count; ++shape) {
                std::string rest;
                for (size_t i = 1; i <= count; ++i)
                    rest += fmt::format(", {} a{}", shape >> i & 1 ? "void*" : "object", i);
                declare(std::to_string(count), shape, rest);
            }
        }
        for (const unsigned shape : {0, 1}) declare("Boxed", shape, ", object[] all");
        Declare("Vantor.Native", "static unsafe partial class Native {\n" + members + "}\n");
    }

    void WriteEnum(const TypeInfo& type) {
        std::string members;
        for (const auto& [name, value] : type.enumerators)
            members += fmt::format("    {} = {},\n", Identifier(name), value);
        Declare(type.name, fmt::format("public enum {} : {} {{\n{}}}\n", LastName(type.name),
                                       type.element->name, members));
    }

    void WriteDelegate(const TypeInfo& type) {
        if (type.name.empty() || type.name.starts_with("System.")) return;
        const bool isFamily = type.name.ends_with("<>");
        const std::string name = ScriptView::DelegateName(type);
        if (!m_declared.insert(fmt::format("{}/{}", name, isFamily ? type.parameters.size() : 0)).second)
            return;

        std::vector<std::string> generics, parameters;
        for (const TypeInfo* parameter : type.parameters) {
            const size_t number = parameters.size() + 1;
            if (isFamily) generics.push_back(fmt::format("T{}", number));
            parameters.push_back(fmt::format(
                "{} value{}", isFamily ? generics.back() : ScriptView::SourceName(*parameter), number));
        }
        Declare(name,
                fmt::format("public delegate {} {}{}({});\n", ScriptView::SourceName(*type.element),
                            LastName(name), generics.empty() ? "" : "<" + text::Join(generics, ", ") + ">",
                            text::Join(parameters, ", ")));
    }

    /// The instances of one template become one generic class, whose entries are numbered from each
    /// instance's first.
    void WriteClass(const ScriptView::Class& known) {
        const TypeInfo& type = *known.type;
        const size_t open = type.name.find('<');
        const bool isGeneric = open != type.name.npos;
        const std::string name = type.name.substr(0, open);
        if (!m_declared.insert(name + (isGeneric ? "<>" : "")).second) return;

        const std::string ownName(LastName(name));
        std::string members = Constants(type) + Members(known, ownName, isGeneric);
        if (type.style == ClassStyle::Value) {
            return Declare(
                name,
                fmt::format("[System.Runtime.InteropServices.StructLayout(System.Runtime.InteropServices."
                            "LayoutKind.Explicit, Size = {})]\npublic unsafe partial struct {} {{\n{}{}}}\n",
                            type.size, ownName, ValueFields(type, ownName), members));
        }

        const bool hasBase = type.base && !type.base->name.empty();
        std::string base = hasBase                            ? ScriptView::SourceName(*type.base)
                           : type.style == ClassStyle::Object ? "global::Vantor.Wrapper"
                                                              : "global::Vantor.Record";
        members +=
            fmt::format("    internal {}(global::Vantor.Unbound unbound) : base(unbound) {{ }}\n", ownName);
        const Method* dispose = type.FindMethod("Dispose", 0);
        if (dispose && !dispose->function.isStatic) base += ", global::System.IDisposable";
        if (isGeneric) {
            members += fmt::format(
                "    static readonly int __first = global::Vantor.Native.FirstEntry(typeof({}<T>));\n",
                ownName);
            const std::string argument = "global::" + type.name.substr(open + 1, type.name.size() - open - 2);
            members = text::Replace(members, argument, "T");
        }
        Declare(name, fmt::format("public unsafe partial class {}{} : {} {{\n{}}}\n", ownName,
                                  isGeneric ? "<T>" : "", base, members));
    }

    static std::string Constants(const TypeInfo& type) {
        std::string members;
        for (const Variable& variable : type.variables) {
            if (!variable.isConstant || variable.type->name.empty()) continue;
            const std::string value = ToJson(*variable.type, variable.address).dump();
            members += fmt::format("    public const {} {} = {};\n", ScriptView::SourceName(*variable.type),
                                   Identifier(variable.name), Literal(*variable.type, value));
        }
        return members;
    }

    static std::string ValueFields(const TypeInfo& type, const std::string& ownName) {
        std::string members, assignments;
        std::vector<std::string> parameters;
        for (const Variable& field : type.variables) {
            if (field.isStatic || !field.IsField()) continue;
            const bool isHandle = field.type->kind == TypeKind::Handle;
            if ((isHandle ? field.type->element : field.type)->name.empty()) continue;
            const std::string name = Identifier(field.name), typeName = ScriptView::SourceName(*field.type);
            members += fmt::format("    [System.Runtime.InteropServices.FieldOffset({})] ", field.offset);
            members +=
                !isHandle ? fmt::format("public {} {};\n", typeName, name)
                          : fmt::format(
                                "long __{0};\n    public {1} {2} {{ get {{ return ({1})global::Vantor.Native."
                                "Wrap(__{0}); }} set {{ __{0} = global::Vantor.Wrapper.IdOf(value); }} }}\n",
                                field.name, typeName, name);
            parameters.push_back(typeName + " " + name);
            assignments += fmt::format("this.{0} = {0}; ", name);
        }
        if (parameters.empty() || !type.constructors.empty()) return members;
        return members + fmt::format("    public {}({}) {}{{ {}}}\n", ownName, text::Join(parameters, ", "),
                                     members.find("long __") == members.npos ? "" : ": this() ", assignments);
    }

    std::string Members(const ScriptView::Class& known, const std::string& ownName, bool isGeneric) {
        const auto entries = std::span(m_view.entries).subspan(known.firstEntry, known.entryCount);
        const auto body = [&](size_t index) {
            return Body(entries[index], isGeneric ? fmt::format("__first + {}", index)
                                                  : std::to_string(known.firstEntry + index));
        };
        std::string members;
        for (size_t index = 0; index < entries.size(); ++index) {
            const Entry& entry = entries[index];
            const bool overrides = entry.name == "ToString" && entry.parameters.empty();
            const std::string head = fmt::format("public {}{} {}",
                                                 entry.isStatic ? "static "
                                                 : overrides    ? "override "
                                                                : "",
                                                 ResultName(entry), Identifier(entry.name));
            const std::string parameters = Joined(ParametersOf(entry), [](const Parameter& p) {
                return p.modifier + p.typeName + " " + p.name + p.fallback;
            });
            if (entry.kind == Entry::Kind::Method) {
                members += fmt::format("    {}({}) {{ {} }}\n", head, parameters, body(index));
            } else if (entry.kind == Entry::Kind::Constructor) {
                const bool isValue = known.type->style == ClassStyle::Value;
                if (isValue && parameters.empty()) continue;
                members +=
                    fmt::format("    public {}({}) {}{{ {} }}\n", ownName, parameters,
                                isValue ? "" : ": base(default(global::Vantor.Unbound)) ", body(index));
            } else if (entry.kind == Entry::Kind::Read) {
                const bool hasSetter =
                    index + 1 < entries.size() && entries[index + 1].kind == Entry::Kind::Write;
                members += fmt::format("    {} {{ get {{ {} }} {}}}\n", head, body(index),
                                       hasSetter ? "set { " + body(index + 1) + " } " : "");
            }
        }
        return members;
    }

    const ScriptView& m_view;
    std::string m_source;
    std::set<std::string> m_declared;
};

}  // namespace

std::string WriteHostSource(const ScriptView& view) {
    return HostSourceWriter(view).Write();
}

}  // namespace vantor
