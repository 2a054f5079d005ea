/*
 * Wraps OpenSSL's digest context: the constructor starts it, Add feeds it, and Finish reads the
 * result and starts it again. The static helpers run that sequence over bytes or over what is left
 * of a file.
 */
#include "engine/io/Digest.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/io/File.h"

namespace vantor {
namespace {

EVP_MD_CTX* AsContext(void* context) {
    return static_cast<EVP_MD_CTX*>(context);
}

void Check(int result) {
    // These OpenSSL calls return 1 for success.
    if (result != 1) throw Error("the digest library failed");
}

}  // namespace

std::string Digest::Of(Kind kind, ByteView bytes) {
    Digest digest(kind);
    digest.Add(bytes);
    return digest.Finish();
}

std::string Digest::OfFile(Kind kind, std::string_view location) {
    return OfRest(kind, *InputFile::Open(location));
}

std::string Digest::OfRest(Kind kind, InputFile& file) {
    Digest digest(kind);
    // The size only chooses the buffer, between 4 KiB and 256 KiB; the loop runs until Read gives
    // 0. The lower bound keeps the buffer from being empty, which would make the first Read look
    // like the end.
    Bytes buffer(std::clamp<std::uint64_t>(file.Size(), 4 << 10, 256 << 10));
    while (const size_t count = file.Read(buffer)) digest.Add(ByteView(buffer).first(count));
    return digest.Finish();
}

Digest::Digest(Kind kind)
    : m_context(EVP_MD_CTX_new(), [](void* context) { EVP_MD_CTX_free(AsContext(context)); }) {
    Check(EVP_DigestInit_ex(AsContext(m_context.get()), kind == Kind::Md5 ? EVP_md5() : EVP_sha1(), nullptr));
}

void Digest::Add(ByteView bytes) {
    Check(EVP_DigestUpdate(AsContext(m_context.get()), bytes.data(), bytes.size()));
}

std::string Digest::Finish() {
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    Check(EVP_DigestFinal_ex(AsContext(m_context.get()), digest, &size));
    // A null type keeps the algorithm chosen in the constructor.
    Check(EVP_DigestInit_ex(AsContext(m_context.get()), nullptr, nullptr));
    return text::ToHex({digest, size});
}

}  // namespace vantor
