#pragma once

#include <map>
#include <string>
#include <vector>

namespace Quillo {

/// The keys of the package tool's command line. Build scripts may give them by number.
enum class PargmaType { ZipDir, PkgFile, PkgInfo, CacheResDir, PkgInfoUrl, UpPkgInfoUrl, UpRespDir };

/// Reads pairs of a key and its value. A key alone, or before another key's name, has the empty value.
class ArgumentParser {
public:
    static const char* NameOf(PargmaType key);

    /// Values are examined too, so one that is a whole number also sets the key of that number.
    void Init(const std::vector<std::string>& args);

    bool HasKey(PargmaType key) const { return argsDict.contains(key); }
    std::string GetValue(PargmaType key) const { return HasKey(key) ? argsDict.at(key) : ""; }
    bool IsTrue(PargmaType key) const { return GetValue(key) == "true"; }

private:
    std::map<PargmaType, std::string> argsDict;
};

}  // namespace Quillo
