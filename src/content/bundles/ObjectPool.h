#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Forever.h"

/// Keeps released elements for the next Get, so that work done every frame need not allocate.
/// Main thread only.
template <class T>
class ObjectPool {
public:
    using Hook = std::function<void(T&)>;

    explicit ObjectPool(Hook onGet = {}, Hook onRelease = {})
        : m_onGet(std::move(onGet)), m_onRelease(std::move(onRelease)) {}

    std::unique_ptr<T> Get() {
        if (m_stack.empty()) {
            m_stack.push_back(std::make_unique<T>());
            ++m_countAll;
        }
        std::unique_ptr<T> element = std::move(m_stack.back());
        m_stack.pop_back();
        if (m_onGet) m_onGet(*element);
        return element;
    }

    void Release(std::unique_ptr<T> element) {
        if (m_onRelease) m_onRelease(*element);
        m_stack.push_back(std::move(element));
    }

    int countAll() const { return m_countAll; }
    int countInactive() const { return static_cast<int>(m_stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    Hook m_onGet;
    Hook m_onRelease;
    std::vector<std::unique_ptr<T>> m_stack;
    int m_countAll = 0;
};

/// The one pool of lists of `T`. A list comes out empty, with the room it had.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    static std::unique_ptr<List> Get() { return vantor::Forever<ListPool>().m_pool.Get(); }
    static void Release(std::unique_ptr<List> list) {
        vantor::Forever<ListPool>().m_pool.Release(std::move(list));
    }

private:
    ObjectPool<List> m_pool{nullptr, [](List& list) { list.clear(); }};
};
