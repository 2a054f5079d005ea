/*
 * Fills in a TypeInfo piece by piece from what a class's Describe reports through Type<T>. Fields,
 * constants and properties become entries of one list of variables, while methods and constructors
 * become callable entries made by ToFunction. Entries keep the order of the calls, and accessors
 * or a base that do not fit are refused with an Error.
 */
#include "engine/meta/Type.h"

#include "engine/base/Forever.h"

namespace vantor::detail {

Function FunctionPointer::ToFunction() const {
    Function function;
    // A property without a setter passes an empty pointer, which becomes an empty Function here.
    if (!signature) return function;
    function.thunk = signature->thunk;
    std::memcpy(function.target, target, sizeof target);
    // The parameter array ends at an entry whose type is null.
    for (const auto* parameter = signature->parameters; parameter->type; ++parameter) {
        function.parameters.push_back({&parameter->type(), parameter->isWritable});
    }
    function.resultType = &signature->result.type();
    function.returnsReference = signature->result.isWritable;
    function.isStatic = signature->isStatic;
    return function;
}

void TypeBuilder::AddField(const char* name, const TypeInfo& type, std::ptrdiff_t offset, bool isWritable) {
    // A writable Callback field can thus be set but is not stored, and a const number is neither.
    const bool isData = type.kind != TypeKind::Callback && type.kind != TypeKind::Any &&
                        type.kind != TypeKind::Routine && type.kind != TypeKind::Type;
    m_info.variables.push_back({.name = name,
                                .type = &type,
                                .isWritable = isWritable,
                                .isStored = isWritable && isData,
                                .offset = offset});
}

void TypeBuilder::AddStaticField(const char* name, const TypeInfo& type, const void* address,
                                 bool isWritable) {
    m_info.variables.push_back({.name = name,
                                .type = &type,
                                .isStatic = true,
                                .isWritable = isWritable,
                                .address = const_cast<void*>(address)});
}

void TypeBuilder::AddConstant(const char* name, Any value) {
    AddStaticField(name, *value.Type(), value.Address(), false);
    // Relies on AddStaticField having just appended the entry.
    m_info.variables.back().isConstant = true;
    Forever<std::vector<Any>>().push_back(std::move(value));
}

void TypeBuilder::AddProperty(const char* name, const FunctionPointer& getter, const FunctionPointer& setter,
                              bool isStored) {
    Variable variable{
        .name = name, .isStored = isStored, .getter = getter.ToFunction(), .setter = setter.ToFunction()};
    variable.type = variable.getter.resultType;
    variable.isStatic = variable.getter.isStatic;
    variable.isWritable = static_cast<bool>(variable.setter);

    const auto& values = variable.setter.parameters;
    // The size is tested first, so the parameter and result of an empty setter are not touched. An
    // int getter with a float setter is refused, and so is a setter that returns something.
    const bool setterFits = values.size() == 1 && values[0].type == variable.type &&
                            variable.setter.resultType->kind == TypeKind::Void;
    if (!variable.getter.parameters.empty() || (variable.setter && !setterFits)) {
        throw Error("the accessors of {}.{} do not make a property", m_info.name, name);
    }
    m_info.variables.push_back(std::move(variable));
}

void TypeBuilder::AddMethod(const char* name, const FunctionPointer& function, const char* parameterNames) {
    m_info.methods.push_back({name, parameterNames, function.ToFunction()});
}

void TypeBuilder::AddConstructor(const FunctionPointer& function, const char* parameterNames) {
    m_info.constructors.push_back({"", parameterNames, function.ToFunction()});
}

// Type<T>::Base finds `isFirstBase` by converting the address 0x1000: a base 8 bytes into the
// class comes out as 0x1008 and is refused, leaving the recorded base as it was.
void TypeBuilder::SetBase(const TypeInfo& base, bool isFirstBase) {
    // An instance passes as a void* that must serve for every class of its chain.
    if (!isFirstBase) throw Error("the described base of {} must be its first", m_info.name);
    m_info.base = &base;
}

}  // namespace vantor::detail
