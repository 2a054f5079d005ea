#pragma once

#include <deque>
#include <optional>

#include "update/format/PkgRecords.h"

namespace Quillo {

/// What initialisation finds out and the downloads act on. The table and the queues point into the two
/// lists, which therefore never grow once they are set.
struct PkgPlan {
    using Queue = std::deque<DLResInfo*>;

    PkgPlan() = default;
    PkgPlan(const PkgPlan&) = delete;
    PkgPlan& operator=(const PkgPlan&) = delete;

    /// Takes the package's entries, all as READY.
    void SetEntries(std::vector<DLResInfo> list) {
        entries = std::move(list);
        byName.reserve(entries.size());
        for (DLResInfo& entry : entries) {
            entry.Status = DL_FILE_STATUS::READY;
            byName[entry.fn] = &entry;
        }
    }
    DLResInfo* Find(std::string_view name) const {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second;
    }

    PkgInfo package;
    std::vector<DLResInfo> entries;
    std::unordered_map<std::string_view, DLResInfo*> byName;
    Queue backgroundQueue;

    UpdatePkgInfo update;
    std::vector<DLResInfo> updateEntries;  ///< Those that differ from what is installed.
    Queue updateQueue;
};

}  // namespace Quillo
