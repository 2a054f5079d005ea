#pragma once

#include <map>

#include "engine/render/Shader.h"

namespace vantor {

/// A shader with values for its properties, which begin as the shader's defaults. A ".material" file
/// (docs/rendering.md) becomes one; or `Make<Material>(shader)`, and then its maker destroys it.
/// Without a working shader it draws magenta.
class Material : public Asset, public PropertyBlock {
public:
    static void Describe(Type<Material>& type);

    explicit Material(Ref<Shader> shader = nullptr) { SetShader(shader); }

    /// A new material like this one.
    Ref<Material> Copy() const;
    /// Becomes like `other` in all but its name.
    void CopyFrom(Ref<Material> other);

    Ref<Shader> GetShader() const { return m_shader; }
    /// Keeps the properties that are set.
    void SetShader(Ref<Shader> shader);

    /// The shader's, unless one was set. A negative one goes back to the shader's.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    /// The properties "_MainTex" and "_Color".
    Ref<Texture> MainTexture() const;
    void SetMainTexture(Ref<Texture> texture);
    Color MainColor() const;
    void SetMainColor(Color color);

    /// Where a texture starts, in texture units: the property "NAME_Offset" of the texture "NAME",
    /// which a shader reads as `vec2 NAME_Offset`. The standard vertex stage adds that of "_MainTex" to
    /// `v_uv`. Setting it again allocates nothing.
    Vector2 TextureOffset(std::string_view textureName) const;
    void SetTextureOffset(std::string_view textureName, Vector2 offset);

    bool HasKeyword(std::string_view keyword) const { return m_keywords.Has(keyword); }
    void SetKeyword(std::string_view keyword, bool isOn) { m_keywords.Set(keyword, isOn); }
    const KeywordSet& Keywords() const { return m_keywords; }

    /// Its own tag of that name, else the shader's, else empty.
    const std::string& Tag(std::string_view name) const;
    void SetTag(std::string name, std::string value) { m_tags[std::move(name)] = std::move(value); }

private:
    Ref<Shader> m_shader;
    KeywordSet m_keywords;
    std::map<std::string, std::string, std::less<>> m_tags;
    int m_renderQueue = -1;
};

}  // namespace vantor
