/*
 * Turns a flat list of words into a map from keys to values. A key is given by name or by number,
 * and kNames joins the two: its order must be that of PargmaType, since the position of a name is
 * cast to the enum and NameOf goes back the same way.
 */
#include "pkg/tool/ArgumentParser.h"

#include <algorithm>
#include <array>

#include "engine/base/Text.h"

namespace Quillo {
namespace {

constexpr std::array kNames = {"ZipDir",     "PkgFile",      "PkgInfo",  "CacheResDir",
                               "PkgInfoUrl", "UpPkgInfoUrl", "UpRespDir"};

std::optional<int> KeyNamed(std::string_view word) {
    const auto name = std::ranges::find(kNames, word);
    return name == kNames.end() ? std::nullopt : std::optional<int>(name - kNames.begin());
}

std::string WithoutLineEnds(std::string value) {
    for (const char end : {'\n', '\r'}) {
        // For a value of nothing but line ends the search gives npos, and npos + 1 is 0, so
        // everything is erased. Taking the line feed first lets "a\r\n" lose both characters.
        value.erase(value.find_last_not_of(end) + 1);
        value.erase(0, value.find_first_not_of(end));
    }
    return value;
}

}  // namespace

const char* ArgumentParser::NameOf(PargmaType key) {
    return kNames.at(static_cast<size_t>(key));
}

void ArgumentParser::Init(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::optional<int> key = KeyNamed(args[i]);
        if (!key) key = vantor::text::TryParse<int>(args[i]);
        if (!key) continue;
        // Only a name stops a word from being the value, not a number: "PkgFile 3" gives PkgFile
        // the value "3".
        const bool hasValue = i + 1 < args.size() && !KeyNamed(args[i + 1]);
        argsDict[static_cast<PargmaType>(*key)] = hasValue ? WithoutLineEnds(args[i + 1]) : "";
    }
}

}  // namespace Quillo
