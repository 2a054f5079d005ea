/*
 * Carries out single draws on OpenGL ES, with one State shared between calls. Begin picks the
 * target and matrix for the clears and draws up to the next Begin, so code that draws elsewhere in
 * between must Begin again. Draw takes the shader from the material and hands over to DrawAs,
 * which sets the object's matrices, then for each pass the program, the fixed state and the mesh.
 */
#include "engine/render/Drawing.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Forever.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSource.h"

namespace vantor::drawing {
namespace {

const int kObjectToClip = PropertyId("u_objectToClip");
const int kObjectToWorld = PropertyId("u_objectToWorld");
const int kWorldToClip = PropertyId("u_worldToClip");
const int kTargetSize = PropertyId("u_targetSize");
const int kTime = PropertyId("u_time");
const int kGraphicsTier = PropertyId("u_graphicsTier");

struct State {
    Ref<RenderTexture> target;
    Matrix4 worldToClip;
    PropertyBlock uniforms;
    std::optional<PassState> applied;
    bool invertsCulling = false;
};

void Switch(GLenum step, bool isOn) {
    isOn ? glEnable(step) : glDisable(step);
}

void Apply(const PassState& pass) {
    // Skips the calls when nothing changed. An empty `applied` equals no pass, so the first one
    // goes through. These switches must change only here, or `applied` no longer matches the
    // context.
    if (std::exchange(Forever<State>().applied, pass) == pass) return;
    Switch(GL_BLEND, pass.sourceFactor != GL_ONE || pass.destinationFactor != GL_ZERO);
    // Opacities add up as layers do, so that a render texture is not see-through where it was covered.
    const bool isLayered =
        pass.sourceFactor == GL_SRC_ALPHA && pass.destinationFactor == GL_ONE_MINUS_SRC_ALPHA;
    // Opacity 0.5 over a covered pixel gives 0.5 + 1 * 0.5 = 1; with the source factor it would be
    // 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(pass.sourceFactor, pass.destinationFactor, isLayered ? GL_ONE : pass.sourceFactor,
                        pass.destinationFactor);
    Switch(GL_CULL_FACE, pass.culledFace != 0);
    if (pass.culledFace != 0) glCullFace(pass.culledFace);
    // OpenGL writes no depth while the test is off, so a pass that writes under GL_ALWAYS keeps it
    // on.
    Switch(GL_DEPTH_TEST, pass.depthTest != GL_ALWAYS || pass.writesDepth);
    glDepthFunc(pass.depthTest);
    glDepthMask(pass.writesDepth);
}

PassState Flattened(const PassState& pass) {
    // Blending stays as the pass wants it. GL_ALWAYS without writing makes Apply turn the depth
    // test off altogether.
    return {pass.sourceFactor, pass.destinationFactor, 0, GL_ALWAYS, false};
}

}  // namespace

void Begin(RenderTexture& target, const Matrix4& worldToClip) {
    auto& state = Forever<State>();
    target.BindAsTarget();
    state.target = &target;
    state.worldToClip = worldToClip;
    state.uniforms.SetMatrix(kWorldToClip, worldToClip);
    state.uniforms.SetVector(kTargetSize,
                             {static_cast<float>(target.Width()), static_cast<float>(target.Height())});
    state.uniforms.SetFloat(kTime, Clock::Time());
    state.uniforms.SetFloat(kGraphicsTier, static_cast<float>(QualitySettings::GraphicsTier()));
}

bool InvertsCulling() {
    return Forever<State>().invertsCulling;
}

void SetInvertCulling(bool isInverted) {
    Forever<State>().invertsCulling = isInverted;
}

void Clear(std::optional<Color> color) {
    Apply(PassState::Default);  // Depth is wiped only while it may be written.
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

bool Draw(const Surface& surface, int pass) {
    Shader* shader = surface.material.GetShader().Get();
    return shader && DrawAs(surface, *shader, pass);
}

bool DrawAs(const Surface& surface, Shader& replacement, int pass) {
    Shader* shader = &replacement;
    if (pass >= shader->PassCount()) throw Error("the shader \"{}\" has no pass {}", shader->Name(), pass);

    auto& state = Forever<State>();
    state.uniforms.SetMatrix(kObjectToWorld, surface.objectToWorld);
    state.uniforms.SetMatrix(kObjectToClip, state.worldToClip * surface.objectToWorld);
    // A mirroring matrix and inverted culling each turn the winding round, so both together
    // cancel: true != true gives GL_CW, the same as for a plain object.
    glFrontFace(surface.objectToWorld.Mirrors() != state.invertsCulling ? GL_CCW : GL_CW);

    // With three passes, -1 runs 0 to 2, while 1 runs only itself.
    const int end = pass < 0 ? shader->PassCount() : pass + 1;
    for (int index = std::max(pass, 0); index < end; ++index) {
        ShaderProgram* program = shader->Program(index, surface.material.Keywords());
        // Passes drawn before this one stay in the target.
        if (!program) return false;
        program->Use({&state.uniforms, surface.properties, &surface.material, &Shader::Globals()},
                     shader->Defaults(), state.target.Get());
        const PassState& wanted = shader->Source().passes[index].state;
        Apply(surface.isFlat ? Flattened(wanted) : wanted);
        surface.mesh.Draw(surface.part);
    }
    return true;
}

// The text counts only while the slot is empty, so each slot belongs to one text.
Material& EssentialMaterial(Ref<Material>& slot, std::string_view shaderText) {
    if (!slot) slot = Make<Material>(Shader::FromText(shaderText, "the engine's own"));
    return *slot;
}

}  // namespace vantor::drawing
