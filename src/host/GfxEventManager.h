#pragma once

#include <map>

#include "engine/meta/Callback.h"
#include "host/GfxEventType.h"

/// A handler's form is the exact list of its argument types.
template <class... Arguments>
using GfxMyEventHandler = vantor::Callback<void(Arguments...), "GfxMyEventHandler<>">;

/// The event bus between native code and the script. A fire calls the handlers of exactly its form
/// before it returns, and catches nothing. Main thread only.
///
///     bus.RegisterEvent(GfxEventType::Gfx_ShowJoyStick, this, &JoyStickLogic::Show);
class GfxEventManager {
public:
    /// A handler of any form.
    struct Handler {
        Handler() = default;
        template <class... Arguments>
        Handler(const GfxMyEventHandler<Arguments...>& handler)
            : form(&vantor::TypeOf<GfxMyEventHandler<Arguments...>>()), callback(handler) {}
        bool operator==(const Handler&) const = default;

        const vantor::TypeInfo* form = nullptr;
        vantor::CallbackBase callback;
    };
    using HandlersByType = std::map<GfxEventType, std::vector<Handler>>;

    static void Describe(vantor::Type<GfxEventManager>& type);
    /// Opens one form to the script. A floor that owns one of a form's types does this for it.
    template <class... Arguments, class Description>
    static void DescribeForm(Description& type);

    /// A handler that is listed already is not added again.
    void RegisterEvent(GfxEventType type, const Handler& handler);
    /// Has no effect unless the type's first handler has the same form; scripts rely on that.
    void UnRegisterEvent(GfxEventType type, const Handler& handler);

    template <class T, class C, class... Parameters>
    void RegisterEvent(GfxEventType type, T* object, void (C::*method)(Parameters...)) {
        RegisterEvent(type, GfxMyEventHandler<vantor::detail::Stored<Parameters>...>(object, method));
    }
    template <class T, class C, class... Parameters>
    void UnRegisterEvent(GfxEventType type, T* object, void (C::*method)(Parameters...)) {
        UnRegisterEvent(type, GfxMyEventHandler<vantor::detail::Stored<Parameters>...>(object, method));
    }

    /// Calls the handlers last registered first.
    void FireEvent(GfxEventType type);
    /// Calls the handlers in the order they were registered.
    template <class... Arguments>
    requires(sizeof...(Arguments) >= 1 &&
             sizeof...(Arguments) <= 7) void FireEvent(GfxEventType type, const Arguments&... arguments) {
        static_assert(((std::same_as<Arguments, vantor::detail::Stored<Arguments>> &&
                        !std::is_pointer_v<Arguments>)&&...),
                      "no handler has this form: pass a text as a std::string and an object as a Ref");
        void* const addresses[] = {const_cast<Arguments*>(&arguments)...};
        Fire(type, vantor::TypeOf<GfxMyEventHandler<Arguments...>>(), addresses);
    }

    /// Makes the type's entry; false when the handler is listed already.
    bool PreRegisterEvent(GfxEventType type, const Handler& handler);
    bool PreUnRegisterEvent(GfxEventType type, const Handler& handler) const;
    /// Drops the type's handlers whose objects are gone. The entry stays, even when it is empty.
    void PostUnRegisterEvent(GfxEventType type);
    bool PreFireEvent(GfxEventType type) const { return m_EventDict.contains(type); }
    void Clear() { m_EventDict.clear(); }

    const HandlersByType& EventDict() const { return m_EventDict; }
    void SetEventDict(HandlersByType handlers) { m_EventDict = std::move(handlers); }

private:
    void Fire(GfxEventType type, const vantor::TypeInfo& form, void* const* arguments);
    /// Null past the end. Looked up anew at each step of a fire, since a handler may change the bus.
    const Handler* HandlerAt(GfxEventType type, size_t index) const;

    HandlersByType m_EventDict;
    int m_firesRunning = 0;
};

template <class... Arguments, class Description>
void GfxEventManager::DescribeForm(Description& type) {
    using Bus = GfxEventManager;
    using Form = GfxMyEventHandler<Arguments...>;
    const char* const names = "type, handler";
    type.Extension(
        "RegisterEvent",
        +[](Bus& bus, GfxEventType event, Form handler) { bus.RegisterEvent(event, handler); }, names);
    type.Extension(
        "UnRegisterEvent",
        +[](Bus& bus, GfxEventType event, Form handler) { bus.UnRegisterEvent(event, handler); }, names);
    type.Extension(
        "PreRegisterEvent",
        +[](Bus& bus, GfxEventType event, Form handler) { return bus.PreRegisterEvent(event, handler); },
        names);
    type.Extension(
        "PreUnRegisterEvent",
        +[](Bus& bus, GfxEventType event, Form handler) { return bus.PreUnRegisterEvent(event, handler); },
        names);
    type.Extension(
        "FireEvent", +[](Bus& bus, GfxEventType event, const Arguments&... arguments) {
            bus.FireEvent(event, arguments...);
        });
}
