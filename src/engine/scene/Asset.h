#pragma once

#include "engine/base/Bytes.h"
#include "engine/meta/Object.h"
#include "engine/meta/TypeOf.h"

namespace vantor {

/// Something loaded or made that scene objects share, such as a texture or a sound.
class Asset : public Object {
public:
    static void Describe(Type<Asset>& type);

    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    const TypeInfo& KindOfObject() const override;

    std::string m_name;
};

/// A file's bytes as they are, which may be text.
class TextData : public Asset {
public:
    static void Describe(Type<TextData>& type);

    explicit TextData(Bytes bytes) : m_bytes(std::move(bytes)) {}

    const Bytes& Data() const { return m_bytes; }
    std::string Text() const;

private:
    Bytes m_bytes;
};

}  // namespace vantor
