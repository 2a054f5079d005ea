// The text tables and the string dictionary (docs/tables.md). The first byte chooses the table, and
// whether rows are read whole or first only by their id; the rest is the table's text. Every column of
// every row is read.

#include "content/tables/Tables.h"
#include "content/language/UILabelStrDicDataProvider.h"
#include "fuzz/FuzzInput.h"

using namespace Brindle;

namespace {

#define FUZZ_READ_COLUMN(Value, Name, ...) row->Name();
#define FUZZ_TABLE(Row, COLUMNS)                                         \
    [](std::string_view table) {                                         \
        DataInstance<Row>::Instance().Load(table);                       \
        for (const auto& row : DataInstance<Row>::Instance().ListData) { \
            COLUMNS(FUZZ_READ_COLUMN)                                    \
        }                                                                \
    }

using Reader = void (*)(std::string_view table);

const Reader kReaders[] = {
    FUZZ_TABLE(Tab_Atlas, ORVALEN_ATLAS_COLUMNS),
    FUZZ_TABLE(Tab_StrDictionary, ORVALEN_DICTIONARY_COLUMNS),
    FUZZ_TABLE(Tab_UISubPanelPath, ORVALEN_SUB_PANEL_COLUMNS),
    FUZZ_TABLE(Tab_UIInfo, ORVALEN_VIEW_COLUMNS),
    FUZZ_TABLE(Tab_SceneClass, ORVALEN_SCENE_COLUMNS),
    [](std::string_view table) {
        UILabelStrDicDataProvider::Dictionary dictionary;
        UILabelStrDicDataProvider::Load(table, dictionary);
    },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    DataProvider::IsDelayLoad = data[0] & 0x80;
    const Reader read = kReaders[(data[0] & 0x7F) % std::size(kReaders)];
    fuzz::Refusing([&] { read(fuzz::Text(data + 1, size - 1)); });
    return 0;
}
