#include "update/format/HashUtil.h"

#include "content/format/HashUtil.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"

using namespace vantor;

namespace Quillo {

std::string HashUtil::GetMD5Hash(const std::string& path) try {
    return GetMD5Hash(*InputFile::Open(path));
} catch (const Error&) {
    return "";
}

std::string HashUtil::GetMD5Hash(InputFile& file) try {
    return Digest::OfRest(Digest::Kind::Md5, file);
} catch (const Error&) {
    return "";
}

std::string HashUtil::Get(const Bytes& bytes) {
    return ::HashUtil::Get(bytes);
}

std::string HashUtil::Get(InputFile& file) {
    return ::HashUtil::Get(file);
}

std::string HashUtil::ToHexString(const Bytes& bytes) {
    return ::HashUtil::ToHexString(bytes);
}

std::string HashUtil::ConvertToABName(std::string_view assetPath) {
    return ::HashUtil::ConvertToABName(assetPath);
}

void HashUtil::DelAndCreateDir(const std::string& folder) {
    files::RemoveFolder(folder);
    files::MakeFolders(folder);
}

void HashUtil::CreateDirIfNotExist(const std::string& folder) {
    files::MakeFolders(folder);
}

VANTOR_TYPE(HashUtil, [](Type<HashUtil>& type) {
    type.Member("GetMD5Hash", Overload<const std::string&>(&HashUtil::GetMD5Hash));
    type.Member("Get", Overload<const std::string&>(&HashUtil::Get));
    type.Member("Get", Overload<const Bytes&>(&HashUtil::Get));
    VANTOR_MEMBERS(type, ToHexString, ConvertToABName, DelAndCreateDir, CreateDirIfNotExist);
});

}  // namespace Quillo
