#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/meta/Ref.h"

// What the program knows of its own types at run time. Type.h is how a type says it.
namespace vantor {

struct TypeInfo;

enum class TypeKind : std::uint8_t {
    Void,
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    Text,          ///< std::string
    OptionalText,  ///< std::optional<std::string>: a text that may be missing
    Enum,          ///< `element` is its integer type
    Class,
    Handle,    ///< Ref<element>
    Shared,    ///< std::shared_ptr<element>
    List,      ///< std::vector<element>, or an Array<element> when `isArray`
    Map,       ///< std::map or std::unordered_map from `key` to `element`
    Callback,  ///< Callback<element(parameters...)>
    Any,
    Routine,
    Type,  ///< const TypeInfo*
};

enum class ClassStyle : std::uint8_t {
    Undescribed,  ///< Only declared, or described in a library that this program does not link.
    Value,        ///< Plain data that is copied; a struct to the script.
    Plain,        ///< Held by value, by reference or by std::shared_ptr; a class to the script.
    Object,       ///< Derived from Object, and held by Ref.
};

/// A function with its types erased. Each argument is the address of a value of the parameter's type.
struct Function {
    struct Parameter {
        const TypeInfo* type;
        bool isWritable;  ///< Taken by non-const reference.
    };

    /// `result` is raw storage in which the result is constructed; it receives just an address when
    /// `returnsReference`.
    void Call(void* self, void* const* arguments, void* result) const {
        thunk(*this, self, arguments, result);
    }
    explicit operator bool() const { return thunk != nullptr; }

    void (*thunk)(const Function&, void* self, void* const* arguments, void* result) = nullptr;
    alignas(void*) std::byte target[2 * sizeof(void*)]{};
    std::vector<Parameter> parameters;
    const TypeInfo* resultType = nullptr;
    bool returnsReference = false;  ///< A non-const one; a const one is copied.
    bool isStatic = false;
};

/// A field, property or constant.
struct Variable {
    bool IsField() const { return !getter; }
    /// Of a field.
    void* Address(void* self) const { return isStatic ? address : static_cast<std::byte*>(self) + offset; }

    std::string_view name;
    const TypeInfo* type = nullptr;
    bool isStatic = false;
    bool isWritable = false;
    bool isStored = false;    ///< Read from JSON and copied with its object.
    bool isConstant = false;  ///< A constant to the script as well.
    std::ptrdiff_t offset = 0;
    void* address = nullptr;
    Function getter;
    Function setter;
};

struct Method {
    std::string_view name;  ///< Empty for a constructor.
    /// As the script sees them, such as "path, ref velocity, priority = 0" or "params all". May be empty.
    std::string_view parameterNames;
    Function function;
};

struct TypeInfo {
    struct Enumerator {
        std::string_view name;
        std::int64_t value;
    };
    struct ListOperations {
        size_t (*size)(const void* list);
        void (*resize)(void* list, size_t size);
        void (*get)(const void* list, size_t index, void* element);
        void (*set)(void* list, size_t index, const void* element);
    };
    struct MapOperations {
        void (*clear)(void* map);
        void (*set)(void* map, const void* key, const void* element);
        void (*forEach)(const void* map, const std::function<void(const void* key, const void* element)>&);
        size_t (*size)(const void* map);
        /// Copies the element into `element`; false when there is none for the key.
        bool (*find)(const void* map, const void* key, void* element);
        /// False when there was none for the key.
        bool (*erase)(void* map, const void* key);
    };
    struct SharedOperations {
        std::shared_ptr<void> (*get)(const void* pointer);
        void (*set)(void* pointer, std::shared_ptr<void> value);
    };

    /// True for the class itself and for one derived from it.
    bool IsA(const TypeInfo& other) const;
    bool IsInteger() const { return kind >= TypeKind::Int8 && kind <= TypeKind::UInt64; }
    /// The name for a message, such as "list of Vantor.Vector3".
    std::string DisplayName() const;
    /// These search the bases too; null when there is none.
    const Variable* FindVariable(std::string_view memberName) const;
    const Method* FindMethod(std::string_view memberName, size_t parameterCount) const;
    /// Visits the stored variables, those of the bases first.
    void ForEachStored(const std::function<void(const Variable&)>& visit) const;
    /// The described class of an instance of this class, which may be a derived one.
    const TypeInfo& ClassOf(const void* instance) const;

    /// For an integer or an enumeration. WriteInteger keeps the low bits.
    std::int64_t ReadInteger(const void* value) const;
    void WriteInteger(void* value, std::int64_t number) const;

    TypeKind kind = TypeKind::Class;
    ClassStyle style = ClassStyle::Undescribed;
    /// With dots: "Vantor.Camera", "Quillo.Orbek", "Ghost.OffSet". Empty for an unnamed callback.
    std::string name;
    size_t size = 0;
    bool isForAnyThread = false;  ///< The script may use it off the main thread.
    bool isArray = false;         ///< A List that the script sees as `element[]`.

    // Null where the type cannot do it.
    void (*construct)(void* storage) = nullptr;
    void (*destroy)(void* value) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    /// A default value on the heap. For ClassStyle::Object see `make`.
    std::shared_ptr<void> (*makeShared)() = nullptr;
    Object* (*make)() = nullptr;
    const std::type_info& (*dynamicType)(const void* instance) = nullptr;

    const TypeInfo* element = nullptr;
    const TypeInfo* key = nullptr;
    std::vector<const TypeInfo*> parameters;
    const ListOperations* list = nullptr;
    const MapOperations* map = nullptr;
    const SharedOperations* shared = nullptr;

    const TypeInfo* base = nullptr;
    std::vector<Variable> variables;
    std::vector<Method> methods;
    std::vector<Method> constructors;
    std::vector<Enumerator> enumerators;
};

/// The described classes and enumerations of the program. They register before main() and never
/// change, so any thread may read them.
class Types {
public:
    /// By full name; the engine's own types are found without "Vantor." too. Null when unknown.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Ordered by name.
    static std::vector<const TypeInfo*> All();

    static std::string NameOf(const std::type_info& type);
    static void Register(TypeInfo& info, const std::type_info& type);
};

}  // namespace vantor
