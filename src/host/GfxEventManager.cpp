/*
 * Keeps a list of handlers per event type and calls those whose argument types match the fire
 * exactly. Registering and unregistering first ask their Pre method whether to go on, and
 * unregistering ends with a sweep of dead handlers. Both kinds of fire count themselves in
 * m_firesRunning, which holds that sweep back, and fetch each handler by index because a handler
 * may change the lists.
 */
#include "host/GfxEventManager.h"

#include "engine/base/ScopeExit.h"
#include "engine/meta/Type.h"
#include "engine/scene/SceneObject.h"

using vantor::Ref;
using vantor::SceneObject;

void GfxEventManager::RegisterEvent(GfxEventType type, const Handler& handler) {
    // Thrown before PreRegisterEvent runs, so a missing handler leaves no empty entry behind.
    if (!handler.callback) throw vantor::MissingObjectError("the handler to register is missing");
    if (PreRegisterEvent(type, handler)) m_EventDict[type].push_back(handler);
}

void GfxEventManager::UnRegisterEvent(GfxEventType type, const Handler& handler) {
    if (PreUnRegisterEvent(type, handler)) {
        auto& handlers = m_EventDict[type];
        if (const auto found = std::ranges::find(handlers, handler); found != handlers.end())
            handlers.erase(found);
    }
    // Runs even when the handler was refused, so a call that removes nothing can still drop dead
    // handlers.
    PostUnRegisterEvent(type);
}

bool GfxEventManager::PreRegisterEvent(GfxEventType type, const Handler& handler) {
    return std::ranges::count(m_EventDict[type], handler) == 0;
}

bool GfxEventManager::PreUnRegisterEvent(GfxEventType type, const Handler& handler) const {
    // Only the form is compared here, not the callback; UnRegisterEvent then looks for the equal
    // handler itself.
    const Handler* first = HandlerAt(type, 0);
    return first && first->form == handler.form;
}

void GfxEventManager::PostUnRegisterEvent(GfxEventType type) {
    // Not during a fire, where it would shift the list under the walk.
    if (m_firesRunning > 0 || !PreFireEvent(type)) return;
    std::erase_if(m_EventDict[type], [](const Handler& handler) { return !handler.callback; });
}

void GfxEventManager::FireEvent(GfxEventType type) {
    const auto entry = m_EventDict.find(type);
    if (entry == m_EventDict.end()) return;
    // A count rather than a flag, since a handler may fire another event before this one returns.
    ++m_firesRunning;
    // Lowers the count also when a handler throws; otherwise the sweep in PostUnRegisterEvent
    // would stay blocked.
    const vantor::ScopeExit fired([&] { --m_firesRunning; });

    const vantor::TypeInfo& form = vantor::TypeOf<GfxMyEventHandler<>>();
    // Counts down from the size at the start, so a handler added to the end during the fire is not
    // reached.
    for (size_t index = entry->second.size(); index-- > 0;) {
        const Handler* handler = HandlerAt(type, index);
        // Null when a handler has shortened the list below this index: with three handlers, if the
        // last one calls Clear, index 1 finds no entry and the fire ends.
        if (!handler) return;
        if (handler->form == &form) handler->callback.Invoke(nullptr, nullptr);
    }
}

void GfxEventManager::Fire(GfxEventType type, const vantor::TypeInfo& form, void* const* arguments) {
    ++m_firesRunning;
    const vantor::ScopeExit fired([&] { --m_firesRunning; });
    // The size is checked again at each step, so a handler added during this fire is still called
    // in it.
    for (size_t index = 0; const Handler* handler = HandlerAt(type, index); ++index) {
        if (handler->form == &form) handler->callback.Invoke(arguments, nullptr);
    }
}

const GfxEventManager::Handler* GfxEventManager::HandlerAt(GfxEventType type, size_t index) const {
    const auto entry = m_EventDict.find(type);
    return entry != m_EventDict.end() && index < entry->second.size() ? &entry->second[index] : nullptr;
}

void GfxEventManager::Describe(vantor::Type<GfxEventManager>& type) {
    VANTOR_MEMBERS(type, PostUnRegisterEvent, PreFireEvent, Clear);
    VANTOR_PROPERTIES(type, EventDict);
    DescribeForm<>(type);
    DescribeForm<int>(type);
    DescribeForm<bool>(type);
    DescribeForm<std::string>(type);
    DescribeForm<int, int>(type);
    DescribeForm<float, float>(type);
    DescribeForm<float, bool>(type);
    DescribeForm<vantor::Vector3>(type);
    DescribeForm<bool, int, std::string>(type);
    DescribeForm<Ref<SceneObject>>(type);
    DescribeForm<std::vector<Ref<SceneObject>>>(type);
    DescribeForm<Ref<SceneObject>, Ref<SceneObject>>(type);
}

VANTOR_TYPE(GfxEventManager);
VANTOR_TYPE(GfxEventManager::Handler, [](auto&) {});
