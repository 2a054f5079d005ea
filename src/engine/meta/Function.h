#pragma once

#include <cstring>
#include <utility>

#include "engine/meta/TypeOf.h"

// Turns C++ functions into Functions. There is one thunk per signature, not per function, which
// keeps thousands of descriptions cheap to compile.
namespace vantor::detail {

template <class T>
constexpr bool kIsWritable = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;

template <class Parameter>
Stored<Parameter>& ArgumentAt(void* address) {
    return *static_cast<Stored<Parameter>*>(address);
}

/// `Self` is void for a static function.
template <class Pointer, class Self, class Result, class... Parameters>
struct Thunk {
    static void Call(const Function& function, void* self, void* const* arguments, void* result) {
        Pointer pointer;
        std::memcpy(&pointer, function.target, sizeof pointer);
        const auto call = [&]<size_t... I>(std::index_sequence<I...>)->Result {
            if constexpr (std::is_void_v<Self>) {
                return pointer(ArgumentAt<Parameters>(arguments[I])...);
            } else if constexpr (std::is_member_function_pointer_v<Pointer>) {
                return (static_cast<Self*>(self)->*pointer)(ArgumentAt<Parameters>(arguments[I])...);
            } else {
                return pointer(*static_cast<Self*>(self), ArgumentAt<Parameters>(arguments[I])...);
            }
        };
        constexpr std::index_sequence_for<Parameters...> kIndexes;
        if constexpr (std::is_void_v<Result>) {
            call(kIndexes);
        } else if constexpr (kIsWritable<Result>) {
            *static_cast<void**>(result) = std::addressof(call(kIndexes));
        } else {
            new (result) Stored<Result>(call(kIndexes));
        }
    }
};

/// A Function's parts as constants, so that describing one is a single call.
struct Signature {
    struct Parameter {
        const TypeInfo& (*type)();
        bool isWritable;
    };

    decltype(Function::thunk) thunk;
    Parameter result;
    const Parameter* parameters;  ///< Up to one without a type.
    bool isStatic;
};

template <class... Parameters>
inline constexpr Signature::Parameter kParameters[] = {
    {&TypeOf<Stored<Parameters>>, kIsWritable<Parameters>}..., {}};

template <class Pointer, class Self, class Result, class... Parameters>
inline constexpr Signature kSignature = {&Thunk<Pointer, Self, Result, Parameters...>::Call,
                                         {&TypeOf<Stored<Result>>, kIsWritable<Result>},
                                         kParameters<Parameters...>,
                                         std::is_void_v<Self>};

/// A function and its signature, not yet a Function.
struct FunctionPointer {
    FunctionPointer() = default;
    template <class Pointer>
    FunctionPointer(const Signature& signature, Pointer pointer) : signature(&signature) {
        std::memcpy(target, &pointer, sizeof pointer);
    }

    Function ToFunction() const;

    const Signature* signature = nullptr;
    decltype(Function::target) target{};
};

template <class T, class R, class C, class... P, bool kNoexcept>
FunctionPointer PointerTo(R (C::*method)(P...) noexcept(kNoexcept)) {
    return {kSignature<R (C::*)(P...), T, R, P...>, method};
}

template <class T, class R, class C, class... P, bool kNoexcept>
FunctionPointer PointerTo(R (C::*method)(P...) const noexcept(kNoexcept)) {
    return {kSignature<R (C::*)(P...) const, T, R, P...>, method};
}

template <class T, class R, class... P>
FunctionPointer PointerTo(R (*function)(P...)) {
    return {kSignature<R (*)(P...), void, R, P...>, function};
}

/// A free function whose first parameter stands for `this`.
template <class T, class R, class Self, class... P>
FunctionPointer PointerToExtension(R (*function)(Self, P...)) {
    static_assert(std::derived_from<T, std::remove_cvref_t<Self>>);
    return {kSignature<R (*)(Self, P...), T, R, P...>, function};
}

}  // namespace vantor::detail
