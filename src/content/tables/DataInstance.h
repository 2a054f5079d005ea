#pragma once

#include <unordered_map>

#include "content/tables/TableRow.h"
#include "engine/base/Error.h"
#include "engine/base/Forever.h"

namespace Brindle {

/// The one table of a row type.
template <class Row>
class DataInstance {
public:
    using Rows = std::vector<std::shared_ptr<Row>>;

    static DataInstance& Instance() { return vantor::Forever<DataInstance>(); }

    Rows ListData;  ///< In the order of the file.

    /// Replaces all rows. A line that does not parse, or a repeated id, is a FormatError.
    void Load(std::string_view table) {
        m_byId.clear();
        ListData.clear();
        Load(table, ListData);
        m_byId.reserve(ListData.size());
        for (const auto& row : ListData) {
            if (!m_byId.emplace(row->GetId(), row).second)
                throw vantor::FormatError("two rows have the id {}", row->GetId());
        }
    }

    /// Appends a table's rows to `rows`, except those whose id is -1.
    void Load(std::string_view table, Rows& rows) const {
        ForEachRowLine(table, [&](std::string_view line) {
            auto row = std::make_shared<Row>();
            row->Load(line);
            if (row->GetId() != -1) rows.push_back(std::move(row));
        });
    }

    /// None when there is no such row.
    std::shared_ptr<Row> GetDataById(int id) const {
        const vantor::TypeInfo* type = &vantor::TypeOf<DataInstance>();
        DataProvider::OnCollectDataType(type);
        if (const auto found = m_byId.find(id); found != m_byId.end()) return found->second;
        DataProvider::OnInvaildDataEvent(type, id, static_cast<int>(m_byId.size()));
        return nullptr;
    }

private:
    std::unordered_map<int, std::shared_ptr<Row>> m_byId;
};

}  // namespace Brindle
