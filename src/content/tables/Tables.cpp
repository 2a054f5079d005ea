/*
 * Expands the column lists of Tables.h again, into the constructors that read the columns and the
 * registrations that show rows and their tables to scripts. A column added to a list is thus read
 * and described with no change here.
 */
#include "content/tables/Tables.h"

#include "engine/meta/Type.h"

namespace Brindle {
namespace {

template <class Row>
void DescribeHolder(vantor::Type<DataInstance<Row>>& type) {
    using Holder = DataInstance<Row>;
    VANTOR_GETTERS(type, Instance);
    VANTOR_MEMBERS(type, ListData, GetDataById);
    type.Member("Load", vantor::Overload<std::string_view>(&Holder::Load), "table");
    type.Member("Load", vantor::Overload<std::string_view, typename Holder::Rows&>(&Holder::Load),
                "table, rows");
}

}  // namespace

// The variadic part is either one column or first, count and step, and so selects the single or
// the list overload of Read.
#define READ_COLUMN(Value, Name, ...) line.Read(Name, __VA_ARGS__);
#define DESCRIBE_COLUMN(Value, Name, ...) VANTOR_ONE_GETTER(type, Name)

#define DEFINE_TABLE(Row, COLUMNS)                     \
    Row##Columns::Row##Columns(const RowText& line) {  \
        COLUMNS(READ_COLUMN)                           \
    }                                                  \
    static void DescribeRow(vantor::Type<Row>& type) { \
        type.Base<IDataUnit>();                        \
        type.Constructor<>();                          \
        type.Property(Row::kIdName, &Row::GetId);      \
        COLUMNS(DESCRIBE_COLUMN)                       \
    }                                                  \
    VANTOR_TYPE(Row, DescribeRow);                     \
    VANTOR_TYPE(DataInstance<Row>, DescribeHolder<Row>, "Brindle.DataInstance<Brindle." #Row ">")

// A new row type needs its own line here, since ORVALEN_TABLE_ROW only declares the constructor of
// its columns.
DEFINE_TABLE(Tab_Atlas, ORVALEN_ATLAS_COLUMNS);
DEFINE_TABLE(Tab_StrDictionary, ORVALEN_DICTIONARY_COLUMNS);
DEFINE_TABLE(Tab_UISubPanelPath, ORVALEN_SUB_PANEL_COLUMNS);
DEFINE_TABLE(Tab_UIInfo, ORVALEN_VIEW_COLUMNS);
DEFINE_TABLE(Tab_SceneClass, ORVALEN_SCENE_COLUMNS);

}  // namespace Brindle
