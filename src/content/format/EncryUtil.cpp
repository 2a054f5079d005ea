#include "content/format/EncryUtil.h"

#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"

using namespace vantor;

namespace {

const Setting<std::uint8_t> kKey("bundles.key", MyStream::kDefaultKey);

std::span<std::uint8_t> RangeOf(Bytes& array, int offset, int count) {
    if (offset < 0 || count < 0 || count > std::ssize(array) - offset) {
        throw Error("{} bytes from {} do not lie in an array of {}", count, offset, array.size());
    }
    return std::span(array).subspan(offset, count);
}

}  // namespace

std::uint8_t MyStream::KEY() {
    return *kKey;
}

MyStream::MyStream(const std::string& path, Mode mode)
    : m_input(mode == Mode::Open ? InputFile::Open(path) : nullptr),
      m_output(mode == Mode::Create ? std::make_unique<OutputFile>(path) : nullptr) {}

int MyStream::Read(Bytes& array, int offset, int count) {
    if (!m_input) throw Error("the stream is not open for reading");
    const auto range = RangeOf(array, offset, count);
    const size_t delivered = m_input->Read(range);
    EncryUtil::Scramble(range.first(delivered), KEY());
    return static_cast<int>(delivered);
}

void MyStream::Write(Bytes& array, int offset, int count) {
    if (!m_output) throw Error("the stream is not open for writing");
    const auto range = RangeOf(array, offset, count);
    EncryUtil::Scramble(range, KEY());
    m_output->Write(range);
}

void MyStream::Close() {
    m_input = nullptr;
    m_output = nullptr;
}

void EncryUtil::Scramble(std::span<std::uint8_t> bytes, std::uint8_t key) {
    for (std::uint8_t& byte : bytes) byte ^= key;
}

std::shared_ptr<MyStream> EncryUtil::DecryFile(const std::string& path) {
    return std::make_shared<MyStream>(path, MyStream::Mode::Open);
}

void EncryUtil::EncryFile(const std::string& sourcePath, const std::string& targetPath) {
    Bytes bytes = files::ReadBytes(sourcePath);
    Scramble(bytes, MyStream::KEY());
    files::Replace(targetPath, bytes);
}

void EncryUtil::EncryDir(const std::string& sourceFolder, const std::string& targetFolder) {
    if (!files::IsFolder(sourceFolder)) throw FileError("list", sourceFolder, ENOENT);
    if (files::LiesIn(sourceFolder, targetFolder)) {
        throw Error("replacing {} would delete the bundles in {}", targetFolder, sourceFolder);
    }
    files::RemoveFolder(targetFolder);
    files::MakeFolders(targetFolder);
    for (const std::string& file : files::ListBelow(sourceFolder)) {
        if (!file.ends_with(".ab")) continue;
        EncryFile(sourceFolder + "/" + file, files::JoinInside(targetFolder, files::NameOf(file)));
    }
    Log::Error("混淆结束");
}

VANTOR_ENUM(MyStream::Mode, Open, Create);
VANTOR_TYPE(MyStream, [](Type<MyStream>& type) {
    type.Constructor<std::string, MyStream::Mode>("path, mode");
    VANTOR_GETTERS(type, KEY);
    type.Member("Read", &MyStream::Read, "array, offset, count");
    type.Member("Write", &MyStream::Write, "array, offset, count");
    VANTOR_MEMBERS(type, Close);
});
VANTOR_TYPE(EncryUtil, [](Type<EncryUtil>& type) {
    VANTOR_MEMBERS(type, DecryBytes, DecryFile);
    type.Member("EncryFile", &EncryUtil::EncryFile, "sourcePath, targetPath");
    type.Member("EncryDir", &EncryUtil::EncryDir, "sourceFolder, targetFolder");
});
