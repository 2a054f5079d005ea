/*
 * Builds the GL program for one shader pass and fills its uniforms whenever it is used. The
 * constructor joins the version line, keyword defines, shared prelude, stage inputs, common code
 * and pass code, expands includes, compiles both stages, links them, and then asks GL which
 * uniforms are left. Use looks those up by property id and sends just the values that differ from
 * the last ones sent, which works because a GL program keeps its uniforms while others are in use.
 * A failure on the way is thrown as an Error that carries GL's log.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/ScopeExit.h"
#include "engine/base/Words.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/Texture.h"
#include "engine/scene/BuiltIn.h"

namespace vantor {
namespace {

// Put before both stages. Uniforms that a pass does not touch cost nothing later, since the linker
// leaves them out of the active ones that FindUniforms reads. In Fogged, u_fogRamp.x is the depth
// where fog begins and y is one over its length: with (10, 0.05) a point 20 ahead is half fogged,
// and from 30 on it has the fog's color.
constexpr std::string_view kPrelude = R"(
precision highp float;
precision highp int;
uniform mat4 u_objectToClip, u_objectToWorld, u_worldToView, u_worldToClip;
uniform vec3 u_cameraPosition, u_towardsLight, u_lightColor, u_ambientLight, u_fogColor;
uniform vec2 u_targetSize, u_fogRamp, u_clipRange;
uniform float u_time, u_graphicsTier;

vec3 WorldNormal(vec3 normal) {
    return transpose(inverse(mat3(u_objectToWorld))) * normal;
}

vec3 Lighting(vec3 worldNormal) {
    return u_ambientLight + u_lightColor * max(dot(normalize(worldNormal), u_towardsLight), 0.0);
}

vec3 Fogged(vec3 color, vec3 worldPosition) {
    float ahead = (u_worldToView * vec4(worldPosition, 1.0)).z;
    return mix(color, u_fogColor, clamp((ahead - u_fogRamp.x) * u_fogRamp.y, 0.0, 1.0));
}
)";

// The locations are those of VertexSlot.
constexpr std::string_view kVertexInputs = R"(
#define VERTEX_STAGE 1
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_secondUv;
layout(location = 4) in vec4 a_color;
)";

// A fragment section that relies on this stage must declare its inputs as v_uv (vec2) and v_color
// (vec4), or the program will not link.
constexpr std::string_view kStandardVertex = R"(
uniform vec2 _MainTex_Offset;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv + _MainTex_Offset;
    v_color = a_color;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
)";

// Replaces include lines by the text they name, recursively, before GLSL's own preprocessor runs.
// So an include inside an inactive #if is loaded too, and a file named twice is pasted twice.
// Files may nest eight deep; one that includes itself therefore ends in an Error instead of
// endless recursion.
std::string WithIncludes(std::string_view code, int depth = 0) {
    constexpr std::string_view kDirective = "#include \"";
    constexpr int kMostDepth = 8;
    std::string whole;
    for (const std::string_view line : text::Split(code, '\n')) {
        const std::string_view trimmed = text::Trim(line);
        if (!trimmed.starts_with(kDirective)) {
            whole.append(line).push_back('\n');
            continue;
        }
        // Cuts the directive and the closing quote: in a line of 21 characters, 10 belong to the
        // directive and 1 is the quote, which leaves a path of 10.
        const std::string_view path =
            trimmed.substr(kDirective.size(), trimmed.size() - kDirective.size() - 1);
        const auto file = BuiltIn::Load<TextData>(path);
        if (!file || depth == kMostDepth) throw Error("cannot include \"{}\"", path);
        whole += WithIncludes(file->Text(), depth + 1);
    }
    return whole;
}

// Serves shaders and programs alike, as both log functions have the same signature. The log is cut
// at 1023 characters and joined into one line.
[[noreturn]] void ThrowLog(GLuint object, decltype(glGetShaderInfoLog) getLog) {
    char log[1024] = "";
    getLog(object, sizeof log, nullptr, log);
    throw Error(text::Replace(text::Trim(log), "\n", "; "));
}

void AttachStage(GLuint program, GLenum stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    // Runs on success as well as on a throw. GL only marks an attached shader for deletion and
    // frees it once no program holds it.
    const ScopeExit deleting([&] { glDeleteShader(shader); });
    const char* start = code.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) ThrowLog(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
}

// The choice is made per property, so one draw can mix values from several blocks. The defaults
// come back even when they lack the id.
const PropertyBlock& BlockWith(int id, const ShaderProgram::Blocks& blocks, const PropertyBlock& defaults) {
    for (const PropertyBlock* block : blocks) {
        if (block && block->Has(id)) return *block;
    }
    return defaults;
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source, int pass, std::uint32_t keywordMask) {
    // GLSL wants #version before anything else, and the defines must precede the code that tests
    // them. With keywords A, B and C, a mask of 5 defines A and C.
    std::string head = "#version 300 es\n";
    for (size_t i = 0; i < source.keywords.size(); ++i) {
        if (keywordMask >> i & 1) head += fmt::format("#define {} 1\n", source.keywords[i]);
    }
    head += kPrelude;
    // Includes are expanded over the joined text, so the common section may use them too.
    const auto compose = [&](std::string_view interface, std::string_view code) {
        return WithIncludes(fmt::format("{}{}{}{}", head, interface, source.common, code));
    };

    const ShaderSource::Pass& code = source.passes[pass];
    const GLuint program = m_program.Name();
    AttachStage(program, GL_VERTEX_SHADER,
                compose(kVertexInputs, code.vertex.empty() ? kStandardVertex : code.vertex));
    AttachStage(program, GL_FRAGMENT_SHADER, compose("out vec4 o_color;\n", code.fragment));
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) ThrowLog(program, glGetProgramInfoLog);
    FindUniforms();
}

void ShaderProgram::FindUniforms() {
    constexpr GLenum kKnownTypes[] = {GL_FLOAT,      GL_INT,        GL_FLOAT_VEC2, GL_FLOAT_VEC3,
                                      GL_FLOAT_VEC4, GL_FLOAT_MAT4, GL_SAMPLER_2D};
    constexpr std::string_view kTexelSize = "_TexelSize";

    const GLuint program = m_program.Name();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char letters[256] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof letters, nullptr, &length, &type, letters);
        // Only the view is shortened below; `letters` keeps the full name, which the location
        // lookup needs.
        std::string_view name = letters;
        if (length != 1 || std::ranges::count(kKnownTypes, type) == 0)
            throw Error("no property can fill the uniform {}", name);
        // The vec4 _MainTex_TexelSize is stored under the id of _MainTex, so that Use finds the
        // texture and derives the size from it.
        const bool isTexelSize = name.ends_with(kTexelSize) && type == GL_FLOAT_VEC4;
        if (isTexelSize) name.remove_suffix(kTexelSize.size());
        m_uniforms.push_back({PropertyId(name), glGetUniformLocation(program, letters), type, isTexelSize});
    }
}

void ShaderProgram::Use(const Blocks& blocks, const PropertyBlock& defaults, const Texture* target) {
    // Must come first, because the glUniform calls write to the program in use.
    glUseProgram(m_program.Name());
    int unit = 0;
    for (Uniform& uniform : m_uniforms) {
        const PropertyBlock& block = BlockWith(uniform.id, blocks, defaults);
        if (uniform.type == GL_FLOAT_MAT4) {
            const Matrix4 value = block.GetMatrix(uniform.id);
            // `sent` starts as zeros, just as GL sets uniforms when linking, so a first value of
            // zero needs no call.
            if (std::exchange(uniform.sent, value) != value)
                glUniformMatrix4fv(uniform.location, 1, false, value.Data());
        } else if (uniform.type == GL_SAMPLER_2D || uniform.isTexelSize) {
            Ref<Texture> texture = block.GetTexture(uniform.id);
            // Sampling the texture that is being drawn into is undefined in GL, hence the
            // replacement.
            if (!texture || texture.Get() == target) texture = defaults.GetTexture(uniform.id);
            if (!texture) texture = Texture::White();
            const float width = texture->Width(), height = texture->Height();
            // A 256 by 128 texture gives (1/256, 1/128, 256, 128), measured after the fallbacks
            // above, so the size is that of the texture really bound.
            Send(uniform, uniform.isTexelSize ? Vector4{1 / width, 1 / height, width, height}
                                              : Vector4{static_cast<float>(unit)});
            // Samplers take units in list order, so their numbers stay the same from one use to
            // the next, but the textures are bound anew each time as programs share the units.
            if (!uniform.isTexelSize) texture->Bind(unit++);
        } else {
            Send(uniform, block.GetVector(uniform.id));
        }
    }
}

void ShaderProgram::Send(Uniform& uniform, Vector4 value) {
    if (std::exchange(uniform.sent.c0, value) == value) return;
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(uniform.location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(uniform.location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4: return glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
        // Integers and sampler units. Values are kept as floats, so rounding makes 2.9999 a 3
        // where a plain cast would give 2.
        default: return glUniform1i(uniform.location, static_cast<GLint>(std::lround(value.x)));
    }
}

}  // namespace vantor
