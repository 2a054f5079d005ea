#include "engine/meta/Callback.h"

namespace vantor {
namespace {

/// Never changed once made, so that a callback may add to or take from the one that is calling it.
struct Chain final : CallbackTarget {
    explicit Chain(std::vector<CallbackBase> links) : links(std::move(links)) {}

    void Invoke(void* const* arguments, void* result) const override {
        for (const CallbackBase& link : links) link.Invoke(arguments, result);
    }
    bool IsAlive() const override {
        return std::ranges::any_of(links, [](const CallbackBase& link) { return static_cast<bool>(link); });
    }
    bool IsMainThreadOnly() const override {
        return std::ranges::any_of(links, [](const CallbackBase& link) { return link.IsMainThreadOnly(); });
    }

    const std::vector<CallbackBase> links;
};

std::vector<CallbackBase> LiveLinks(const CallbackBase& callback) {
    const auto* chain = dynamic_cast<const Chain*>(callback.Target().get());
    std::vector<CallbackBase> links = chain ? chain->links : std::vector{callback};
    std::erase_if(links, [](const CallbackBase& link) { return !link; });
    return links;
}

CallbackBase Joined(std::vector<CallbackBase> links) {
    if (links.size() <= 1) return links.empty() ? CallbackBase() : links.front();
    return CallbackBase(std::make_shared<Chain>(std::move(links)));
}

}  // namespace

bool CallbackBase::operator==(const CallbackBase& other) const {
    return m_target == other.m_target || (m_target && other.m_target && m_target->Equals(*other.m_target));
}

void CallbackBase::Invoke(void* const* arguments, void* result) const {
    if (!*this) return;
    // The call may replace the very callback that it came through.
    const auto target = m_target;
    target->Invoke(arguments, result);
}

void CallbackBase::Append(const CallbackBase& other) {
    auto links = LiveLinks(*this);
    for (auto& link : LiveLinks(other)) links.push_back(std::move(link));
    *this = Joined(std::move(links));
}

void CallbackBase::RemoveLast(const CallbackBase& other) {
    auto links = LiveLinks(*this);
    const auto last = std::find(links.rbegin(), links.rend(), other);
    if (last != links.rend()) links.erase(last.base() - 1);
    *this = Joined(std::move(links));
}

}  // namespace vantor
