/*
 * Fills the shared text cache from the current language's string dictionary and answers lookups by
 * id. LoadDictionary reads a project file at once, or starts a table task that ends in
 * OnLoadTable; both paths pass the text to Take, which keeps it in textStr and parses it into
 * mData. IsFinishReadTables is false from the start of a load until the parsing is done.
 */
#include "content/language/UILabelStrDicDataProvider.h"

#include <unistd.h>

#include "content/bundles/ContentFiles.h"
#include "content/language/LanguageMgr.h"
#include "content/tables/Tables.h"
#include "content/tasks/DataLoadTasks.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"

using namespace vantor;
using Provider = UILabelStrDicDataProvider;

namespace {

const char* const kDictionaryFile = "Client/StrDictionary.txt";

void ReportRepeatedId(int id) {
    const bool hasColours = isatty(STDOUT_FILENO);
    fmt::print("{}字典ID重复了, id : {}{}\n", hasColours ? "\033[31m" : "", id, hasColours ? "\033[0m" : "");
}

}  // namespace

std::shared_ptr<Provider> Provider::Instance = std::make_shared<Provider>();

// Static, with the provider held by value, so that the coroutine keeps it alive across the wait.
Routine Provider::LoadDictionary(std::shared_ptr<Provider> provider) {
    co_await EndOfFrame();
    IsFinishReadTables = false;
    Instance = provider;
    textStr.clear();
    if (content_files::UsesProjectFiles()) {
        Take(provider->ReadTxtTable(kDictionaryFile));
        IsFinishReadTables = true;
    } else {
        TablesLoadTask::LoadWith(&OnLoadTable, LanguageMgr::Inst().GetDataTbABPath());
    }
}

void Provider::OnLoadTable(const std::shared_ptr<TablesLoadTask>& task) {
    if (!task) throw MissingObjectError("the table task is missing");
    // The text must be taken before UnloadAndClear drops the loaded tables.
    Take(task->ReadTxtTable(kDictionaryFile));
    TablesLoadTask::UnloadAndClear();
    IsFinishReadTables = true;
}

void Provider::Take(const OptionalText& dictionary) {
    if (!dictionary) Log::Error("the language's tables have no {}", kDictionaryFile);
    textStr = dictionary.value_or("");
    Load(textStr);
}

// With 5 already cached as "A", the line "5\tB" prints the id and leaves "A". Column 1 exists by
// then, because IdOf throws for a line without a tab.
void Provider::Load(std::string_view table, Dictionary& dictionary) {
    Brindle::ForEachRowLine(table, [&](std::string_view line) {
        const int id = Brindle::RowText::IdOf(line);
        if (id == -1) return;
        const auto [entry, isNew] = dictionary.try_emplace(id);
        isNew ? Brindle::RowText(line).Read(entry->second.emplace(), 1) : ReportRepeatedId(id);
    });
}

Provider::OptionalText Provider::ReadTxtTable(const std::string& path) const {
    return content_files::ReadProjectText(LanguageMgr::Inst().GetDataTbForSrc() + path);
}

// A cached empty answer is a hit too, so the hook is not asked again. Answers from the table are
// not cached.
Provider::OptionalText Provider::GetDataById(int id) const {
    if (const auto cached = mData.find(id); cached != mData.end()) return cached->second;
    if (GetStrDictionFromHotFix) return mData[id] = GetStrDictionFromHotFix(id);
    const auto row = Brindle::DataInstance<Brindle::Tab_StrDictionary>::Instance().GetDataById(id);
    return row ? OptionalText(row->StrDictionary()) : std::nullopt;
}

void Provider::Describe(Type<Provider>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, Instance, IsFinishReadTables, mData, textStr, GetStrDictionFromHotFix,
                   StrDicDatatGet, OnLoadTable, ReadTxtTable, GetDataById, GetData);
    type.Member("Load", Overload<std::string_view>(&Provider::Load), "table");
    type.Member("Load", Overload<std::string_view, Dictionary&>(&Provider::Load), "table, dictionary");
}

VANTOR_TYPE(UILabelStrDicDataProvider);
