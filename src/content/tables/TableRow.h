#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/meta/Any.h"
#include "engine/meta/Callback.h"

/// Text tables (docs/tables.md). Main thread only.
namespace Brindle {

/// The settings of the table layer.
class DataProvider {
public:
    static DataProvider& Instance();

    /// Rows parse only their id when loaded, and the rest when it is first read.
    static inline bool IsDelayLoad = false;
    /// Scripts set it; loading never pauses.
    static inline bool UseThreadleep = false;
    /// Told of every lookup, with the holder's type.
    static inline vantor::Callback<void(const vantor::TypeInfo*)> OnCollectDataType;
    /// Told of a lookup that missed: the holder's type, the id and the number of rows. Scripts rely on
    /// the spelling.
    static inline vantor::Callback<void(const vantor::TypeInfo*, int, int)> OnInvaildDataEvent;

    // Held for the script.
    bool IsOnlineLoad = false;
    bool HasLoadServerListConfig = false;
    vantor::Callback<void(std::string, std::vector<vantor::Any>)> logHandler;
};

/// Calls `visit` with each line of a table text that is neither empty nor a comment. A CR stays.
template <class Visit>
void ForEachRowLine(std::string_view table, Visit visit) {
    for (size_t begin = 0, end = 0; begin < table.size(); begin = end + 1) {
        end = std::min(table.find('\n', begin), table.size());
        if (end > begin && table[begin] != '#') visit(table.substr(begin, end - begin));
    }
}

/// One line, cut into columns. A column that is missing or does not parse is a FormatError.
class RowText {
public:
    /// Without cutting the rest of the line.
    static int IdOf(std::string_view line);

    explicit RowText(std::string_view line);

    void Read(int& value, size_t column) const;
    void Read(std::int64_t& value, size_t column) const;
    void Read(float& value, size_t column) const;
    void Read(bool& value, size_t column) const;
    void Read(std::string& value, size_t column) const { value = At(column); }
    /// A list of `count` columns that lie `step` apart.
    template <class T>
    void Read(std::vector<T>& list, size_t first, size_t count, size_t step) const {
        list.resize(count);
        for (size_t i = 0; i < count; ++i) Read(list[i], first + i * step);
    }

private:
    static constexpr size_t kMostColumns = 128;

    std::string_view At(size_t column) const;
    template <class T>
    T Number(size_t column) const;

    std::string_view m_line;
    size_t m_count = 0;
    size_t m_starts[kMostColumns + 1];  ///< Of each column, and of the one that would follow.
};

/// A row of a table.
class IDataUnit {
public:
    virtual ~IDataUnit() = default;

    virtual void Load(std::string_view line) = 0;
    virtual int GetId() const = 0;
};

/// A row whose columns after the id are the members of `Columns`.
template <class Columns>
class TableRow : public IDataUnit {
public:
    void Load(std::string_view line) override {
        m_id = RowText::IdOf(line);
        m_columns = DataProvider::IsDelayLoad ? nullptr : Parse(line);
        if (!m_columns) m_dataRow = line;
    }
    int GetId() const override { return m_id; }

protected:
    /// Completes a row that was loaded lazily.
    const Columns& Init() const {
        if (!m_columns) {
            m_columns = Parse(m_dataRow);
            std::string().swap(m_dataRow);
        }
        return *m_columns;
    }

private:
    static std::unique_ptr<Columns> Parse(std::string_view line) {
        return std::make_unique<Columns>(RowText(line));
    }

    int m_id = 0;
    // Apart from the row, so that one that is never read costs no more than its line.
    mutable std::unique_ptr<Columns> m_columns;
    mutable std::string m_dataRow;
};

}  // namespace Brindle

/// Declares a row class with one getter per column. `COLUMNS` is a macro that calls its argument with
/// `(type, Name, column)` for each, or with `(list type, Name, first column, count, step)`.
#define ORVALEN_TABLE_ROW(Row, IdName, COLUMNS)         \
    struct Row##Columns {                               \
        explicit Row##Columns(const RowText& line);     \
        COLUMNS(ORVALEN_COLUMN_FIELD)                   \
    };                                                  \
    class Row : public TableRow<Row##Columns> {         \
    public:                                             \
        static constexpr const char* kIdName = #IdName; \
        int IdName() const { return GetId(); }          \
        COLUMNS(ORVALEN_COLUMN_GETTER)                  \
    }

#define ORVALEN_COLUMN_FIELD(Value, Name, ...) Value Name{};
#define ORVALEN_COLUMN_GETTER(Value, Name, ...) \
    const Value& Name() const {                 \
        return Init().Name;                     \
    }
