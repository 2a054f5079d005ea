#pragma once

#include <algorithm>
#include <array>

#include "engine/script/ScriptDomain.h"

// The wrappers through which native code uses a script object as one of its own interfaces. Each
// looks a script method up once; a missing one gives a default instead of an error.

class ScriptAdaptor {
public:
    explicit ScriptAdaptor(std::shared_ptr<vantor::ScriptObject> instance);

    std::string ToString() const { return instance->ToText(); }

    const std::shared_ptr<vantor::ScriptObject> instance;

protected:
    /// A script method by the first of its names that the object's class has. An explicit implementation
    /// of an interface's method is named after the interface, as the compiler spells it.
    class Method {
    public:
        template <size_t N>
        Method(int parameterCount, const char* const (&names)[N]) : m_parameterCount(parameterCount) {
            static_assert(N <= kMostNames);
            std::ranges::copy(names, m_names.begin());
        }

        /// None when the object has no such method.
        std::optional<vantor::Any> Call(const vantor::ScriptObject& object,
                                        std::span<const vantor::Any> arguments = {});

    private:
        static constexpr size_t kMostNames = 3;

        int m_parameterCount;
        std::array<const char*, kMostNames> m_names{};
        std::optional<vantor::ScriptMethod*> m_found;
    };
};

/// Lets a script iterator run as a routine.
struct CoroutineAdapter {
    class Adaptor : public vantor::ScriptIterator, public ScriptAdaptor {
    public:
        using ScriptAdaptor::ScriptAdaptor;

        bool MoveNext() override;
        vantor::Any Current() override { return m_current.Call(*instance).value_or(nullptr); }
        void Reset() { m_reset.Call(*instance); }
        void Dispose() override { m_dispose.Call(*instance); }

    private:
        Method m_moveNext{0, {"MoveNext"}};
        Method m_current{0, {"get_Current", "System.Collections.IEnumerator.get_Current"}};
        Method m_reset{0, {"Reset"}};
        Method m_dispose{0, {"Dispose", "System.IDisposable.Dispose"}};
    };
};

/// Compares through the script's method "Compare", not "CompareTo"; without it the answer is -1.
struct ICompareAdapter {
    class Adaptor : public vantor::ScriptComparable, public ScriptAdaptor {
    public:
        using ScriptAdaptor::ScriptAdaptor;

        int CompareTo(const vantor::Any& other) override;

    private:
        Method m_compare{1, {"Compare"}};
    };
};

/// Orders two script objects through the script comparer's "Compare"; without it the answer is -1.
struct InterpreterTypeICompareAdapter {
    class Adaptor : public vantor::ScriptComparer, public ScriptAdaptor {
    public:
        using ScriptAdaptor::ScriptAdaptor;

        int Compare(const vantor::Any& a, const vantor::Any& b) override;

    private:
        Method m_compare{2,
                         {"Compare", "System.Collections.Generic.IComparer<object>.Compare",
                          "System.Collections.Generic.IComparer<System.Object>.Compare"}};
    };
};
