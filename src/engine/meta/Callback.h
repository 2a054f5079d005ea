#pragma once

#include <algorithm>
#include <utility>

#include "engine/meta/Object.h"
#include "engine/meta/TypeOf.h"

namespace vantor {

/// What a callback calls: a native function or one of the script's.
class CallbackTarget {
public:
    virtual ~CallbackTarget() = default;

    /// Each argument is the address of a value of the parameter's type; `result` is assigned to.
    virtual void Invoke(void* const* arguments, void* result) const = 0;
    /// Whether both call the same function on the same object.
    virtual bool Equals(const CallbackTarget& other) const { return this == &other; }
    virtual bool IsAlive() const { return !m_hasOwner || m_owner; }
    /// Whether it may be called only on the main thread, as the script's functions may.
    virtual bool IsMainThreadOnly() const { return false; }

    /// Ties the target's life to an object's.
    void SetOwner(Handle owner) {
        m_owner = owner;
        m_hasOwner = true;
    }

private:
    Handle m_owner;
    bool m_hasOwner = false;
};

/// The untyped part of a Callback.
class CallbackBase {
public:
    CallbackBase() = default;
    explicit CallbackBase(std::shared_ptr<const CallbackTarget> target) : m_target(std::move(target)) {}

    /// False when unset, and when the object that it is bound to has been destroyed.
    explicit operator bool() const { return m_target && m_target->IsAlive(); }
    bool operator==(const CallbackBase& other) const;
    const std::shared_ptr<const CallbackTarget>& Target() const { return m_target; }
    bool IsMainThreadOnly() const { return m_target && m_target->IsMainThreadOnly(); }

    void Invoke(void* const* arguments, void* result) const;

protected:
    void Append(const CallbackBase& other);
    void RemoveLast(const CallbackBase& other);

private:
    std::shared_ptr<const CallbackTarget> m_target;
};

template <size_t N>
struct CallbackName {
    constexpr CallbackName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

/// A function to call later, native or the script's. Calling one that is unset, or whose object has
/// been destroyed, does nothing and gives a default result.
///
///     Callback<void(int)> a = {this, &Door::OnKnock};       // equal to any other made the same way
///     Callback<void(int)> b = {this, [this](int) { ... }};  // ends with this object
///     Callback<void(int)> c = [](int) { ... };
///
/// Parameters are written as plain values. `Name` is the delegate type that the script sees, such as
/// "UILoadTask.OnOpenUIDelegate", or "Handler<>" for one of a generic family; without it the script
/// sees an Action or a Func.
template <class Signature, CallbackName Name = "">
class Callback;

template <class Result, class... Parameters, CallbackName Name>
class Callback<Result(Parameters...), Name> : public CallbackBase {
    static_assert((!std::is_reference_v<Parameters> && ...), "write a callback's parameters as plain values");

public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <CallbackName OtherName>
    Callback(const Callback<Result(Parameters...), OtherName>& other) : CallbackBase(other) {}

    template <class F>
    requires(!std::derived_from<F, CallbackBase> && std::is_invocable_r_v<Result, F&, const Parameters&...>)
        Callback(F function)
        : CallbackBase(std::make_shared<Native<F>>(std::move(function))) {}

    /// A method of `object`, or any function that is to end with it. An object that is not an engine
    /// Object must outlive the callback.
    template <class T, class F>
    Callback(T* object, F function) : CallbackBase(Bind(object, std::move(function))) {}
    template <class T, class F>
    Callback(Ref<T> object, F function) : Callback(&*object, std::move(function)) {}

    Result operator()(const Parameters&... arguments) const {
        void* const addresses[] = {const_cast<Parameters*>(&arguments)..., nullptr};
        if constexpr (std::is_void_v<Result>) {
            Invoke(addresses, nullptr);
        } else {
            Result result{};
            Invoke(addresses, &result);
            return result;
        }
    }

    /// Makes this call `other` too, after what it calls already.
    Callback& operator+=(const Callback& other) {
        Append(other);
        return *this;
    }
    Callback& operator-=(const Callback& other) {
        RemoveLast(other);
        return *this;
    }

private:
    template <class T, class Method>
    struct BoundMethod {
        Result operator()(const Parameters&... arguments) const {
            return static_cast<Result>((object->*method)(arguments...));
        }
        bool operator==(const BoundMethod&) const = default;

        T* object;
        Method method;
        Handle identity;  // A new engine object may come to lie at the same address.
    };

    template <class F>
    class Native final : public CallbackTarget {
    public:
        explicit Native(F function) : m_function(std::move(function)) {}

        void Invoke(void* const* arguments, void* result) const override {
            [&]<size_t... I>(std::index_sequence<I...>) {
                if constexpr (std::is_void_v<Result>) {
                    m_function(*static_cast<const Parameters*>(arguments[I])...);
                } else {
                    *static_cast<Result*>(result) =
                        m_function(*static_cast<const Parameters*>(arguments[I])...);
                }
            }
            (std::index_sequence_for<Parameters...>());
        }

        bool Equals(const CallbackTarget& other) const override {
            if constexpr (std::is_pointer_v<F> || requires { &F::method; }) {
                const auto* same = dynamic_cast<const Native*>(&other);
                return same && same->m_function == m_function;
            }
            return this == &other;
        }

    private:
        mutable F m_function;
    };

    template <class T, class F>
    static std::shared_ptr<CallbackTarget> Bind(T* object, F function) {
        Handle owner;
        if constexpr (std::derived_from<T, Object>) owner = object->Self();
        std::shared_ptr<CallbackTarget> target;
        if constexpr (std::is_member_function_pointer_v<F>) {
            target = std::make_shared<Native<BoundMethod<T, F>>>(BoundMethod<T, F>{object, function, owner});
        } else {
            static_assert(std::derived_from<T, Object>, "only an engine object can own a callback");
            target = std::make_shared<Native<F>>(std::move(function));
        }
        if constexpr (std::derived_from<T, Object>) target->SetOwner(owner);
        return target;
    }
};

using Action = Callback<void()>;

template <class Result, class... Parameters, CallbackName Name>
struct detail::TypeMaker<Callback<Result(Parameters...), Name>> {
    static TypeInfo& Make() {
        TypeInfo& info = NewValueType<CallbackBase>(TypeKind::Callback, Name.text, &TypeOf<Result>());
        info.parameters = {&TypeOf<Parameters>()...};
        return info;
    }
};

}  // namespace vantor
