/*
 * Cuts a tab-separated line into columns and converts them to numbers, flags or text. The
 * constructor notes only where columns begin, At slices the text between two starts, and the
 * numeric reads go through Number. RowText views the line without copying it, so the line must
 * outlive it.
 */
#include "content/tables/TableRow.h"

#include "engine/base/Forever.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"

using namespace vantor;

namespace Brindle {

DataProvider& DataProvider::Instance() {
    return Forever<DataProvider>();
}

int RowText::IdOf(std::string_view line) {
    const size_t tab = line.find('\t');
    if (tab == line.npos) throw FormatError("the row \"{}\" has only one column", line);
    return text::Parse<int>(line.substr(0, tab));
}

// For "5\tabc" the starts are 0, 2 and 6, the last being one past the end as if a tab followed;
// At(1) then takes 6 - 2 - 1 = 3 characters. Columns from the 129th on are dropped.
RowText::RowText(std::string_view line) : m_line(line) {
    size_t count = 0;
    m_starts[0] = 0;
    for (size_t i = 0; i < line.size() && count < kMostColumns; ++i) {
        if (line[i] == '\t') m_starts[++count] = i + 1;
    }
    if (count < kMostColumns) m_starts[++count] = line.size() + 1;
    m_count = count;
}

std::string_view RowText::At(size_t column) const {
    if (column >= m_count) throw FormatError("row {} has no column {}", At(0), column);
    return m_line.substr(m_starts[column], m_starts[column + 1] - m_starts[column] - 1);
}

template <class T>
T RowText::Number(size_t column) const {
    if (const auto value = text::TryParse<T>(At(column))) return *value;
    throw FormatError("row {}, column {}: \"{}\" is not a valid number", At(0), column, At(column));
}

void RowText::Read(int& value, size_t column) const {
    value = Number<int>(column);
}

void RowText::Read(std::int64_t& value, size_t column) const {
    value = Number<std::int64_t>(column);
}

void RowText::Read(float& value, size_t column) const {
    value = Number<float>(column);
}

// Any text but "true" is false, even "1"; only a missing column throws.
void RowText::Read(bool& value, size_t column) const {
    value = text::EqualsIgnoringCase(At(column), "true");
}

VANTOR_TYPE(IDataUnit, [](Type<IDataUnit>& type) { VANTOR_MEMBERS(type, Load, GetId); });
VANTOR_TYPE(DataProvider, [](Type<DataProvider>& type) {
    VANTOR_GETTERS(type, Instance);
    VANTOR_MEMBERS(type, IsDelayLoad, UseThreadleep, OnCollectDataType, OnInvaildDataEvent, IsOnlineLoad,
                   HasLoadServerListConfig, logHandler);
});

}  // namespace Brindle
