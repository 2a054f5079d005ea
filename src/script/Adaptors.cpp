#include "script/Adaptors.h"

#include "engine/meta/Type.h"

using vantor::Any;
using vantor::ScriptObject;

ScriptAdaptor::ScriptAdaptor(std::shared_ptr<ScriptObject> instance) : instance(std::move(instance)) {
    if (!this->instance) throw vantor::MissingObjectError("the script object to adapt is missing");
}

std::optional<Any> ScriptAdaptor::Method::Call(const ScriptObject& object, std::span<const Any> arguments) {
    if (!m_found) {
        m_found = nullptr;
        for (const char* name : m_names) {
            if (name && !*m_found) m_found = object.FindMethod(name, m_parameterCount);
        }
    }
    return *m_found ? std::optional(object.Call(*m_found, arguments)) : std::nullopt;
}

bool CoroutineAdapter::Adaptor::MoveNext() {
    const auto hasNext = m_moveNext.Call(*instance);
    return hasNext && hasNext->As<bool>();
}

int ICompareAdapter::Adaptor::CompareTo(const Any& other) {
    const auto order = m_compare.Call(*instance, {&other, 1});
    return order ? order->As<int>() : -1;
}

int InterpreterTypeICompareAdapter::Adaptor::Compare(const Any& a, const Any& b) {
    const Any pair[] = {a, b};
    const auto order = m_compare.Call(*instance, pair);
    return order ? order->As<int>() : -1;
}

namespace {

template <class Adaptor>
void DescribeAdaptor(vantor::Type<Adaptor>& type) {
    type.template Constructor<std::shared_ptr<ScriptObject>>("instance");
    VANTOR_MEMBERS(type, instance, ToString);
}

}  // namespace

VANTOR_TYPE(CoroutineAdapter, [](auto&) {});
VANTOR_TYPE(CoroutineAdapter::Adaptor, [](auto& type) {
    DescribeAdaptor(type);
    VANTOR_MEMBERS(type, MoveNext, Reset, Dispose);
    VANTOR_GETTERS(type, Current);
});

VANTOR_TYPE(ICompareAdapter, [](auto&) {});
VANTOR_TYPE(ICompareAdapter::Adaptor, [](auto& type) {
    DescribeAdaptor(type);
    VANTOR_MEMBERS(type, CompareTo);
});

VANTOR_TYPE(InterpreterTypeICompareAdapter, [](auto&) {});
VANTOR_TYPE(InterpreterTypeICompareAdapter::Adaptor, [](auto& type) {
    DescribeAdaptor(type);
    VANTOR_MEMBERS(type, Compare);
});
