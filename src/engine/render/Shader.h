#pragma once

#include <memory>

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Asset.h"

namespace vantor {

class ShaderProgram;
struct ShaderSource;

/// Render queues are drawn in rising order. Any number will do; these are the usual ones.
struct RenderQueues {
    static constexpr int kBackground = 1000;
    static constexpr int kOpaque = 2000;
    /// Up to here near things are drawn first, and beyond it far things.
    static constexpr int kLastOpaque = 2500;
    static constexpr int kTransparent = 3000;
    static constexpr int kOverlay = 4000;
};

/// How a surface is drawn: passes of GLSL ES with their state. A ".shader" file (docs/rendering.md)
/// becomes one. Each variant is compiled when it is first drawn.
class Shader : public Asset {
public:
    static void Describe(Type<Shader>& type);

    /// The built-in resource "Shaders/<name>.shader". Empty when it is missing or damaged, which is
    /// logged once.
    static Ref<Shader> Find(std::string_view name);
    /// From the text of a shader file. A malformed one is a FormatError that names `file` and the line.
    static Ref<Shader> FromText(std::string_view text, std::string_view file);

    /// The properties and keywords that hold for every shader.
    static PropertyBlock& Globals();
    static KeywordSet& GlobalKeywords();

    explicit Shader(ShaderSource source);

    int RenderQueue() const;
    int PassCount() const;
    /// Empty for a tag that it does not have.
    const std::string& Tag(std::string_view name) const;
    /// The first pass whose tag `name` is `value`; -1 when there is none, or the value is empty.
    int PassWithTag(std::string_view name, std::string_view value) const;
    /// The properties that it declares.
    const PropertyBlock& Defaults() const { return m_defaults; }
    /// False when a pass does not compile, which is logged once. True while the app does not draw.
    bool IsSupported();

    // For the renderer's own use.
    const ShaderSource& Source() const { return *m_source; }
    /// The variant of a pass for these and the global keywords; null when it does not compile.
    ShaderProgram* Program(int pass, const KeywordSet& keywords);

private:
    struct Variant;

    ~Shader() override;
    void Dispose() override;

    std::unique_ptr<ShaderSource> m_source;
    PropertyBlock m_defaults;
    std::vector<int> m_keywordIds;
    std::vector<Variant> m_variants;
    bool m_hasFailed = false;
};

}  // namespace vantor
