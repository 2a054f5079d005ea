#pragma once

#include <map>

#include "engine/meta/Callback.h"
#include "engine/scene/Routine.h"

class TablesLoadTask;

/// Gives labels their text by id when they wake. Scripts rely on the spellings. Main thread only.
class UILabelStrDicDataProvider : public std::enable_shared_from_this<UILabelStrDicDataProvider> {
public:
    using OptionalText = std::optional<std::string>;
    using Dictionary = std::map<int, OptionalText>;

    static void Describe(vantor::Type<UILabelStrDicDataProvider>& type);

    /// The provider that labels ask. All providers share the state below.
    static std::shared_ptr<UILabelStrDicDataProvider> Instance;
    static inline bool IsFinishReadTables = false;
    /// The cache: the ids of the string dictionaries read, and those that the script's hook answered.
    /// GetData gives the same dictionary.
    static inline Dictionary mData;
    static inline std::string textStr;  ///< The string dictionary that was read last.
    /// The script's answer for an id that is not cached. It is cached in turn, even when it is none.
    static inline vantor::Callback<OptionalText(int)> GetStrDictionFromHotFix;

    /// Adds the current language's string dictionary to the cache, from the end of this frame on. It must
    /// not overlap another table load.
    vantor::Routine StrDicDatatGet() { return LoadDictionary(shared_from_this()); }
    static void OnLoadTable(const std::shared_ptr<TablesLoadTask>& task);

    /// An id that is there already keeps its text. A malformed line is a FormatError, and the ids before it
    /// stay in the dictionary.
    static void Load(std::string_view table) { Load(table, mData); }
    static void Load(std::string_view table, Dictionary& dictionary);
    /// A table among the project files of the current language.
    OptionalText ReadTxtTable(const std::string& path) const;

    /// From the cache, or else the script's hook, or without one the table of Tab_StrDictionary.
    OptionalText GetDataById(int id) const;
    Dictionary& GetData() const { return mData; }

private:
    static vantor::Routine LoadDictionary(std::shared_ptr<UILabelStrDicDataProvider> provider);
    static void Take(const OptionalText& dictionary);
};
