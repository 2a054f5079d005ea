/*
 * Writes small shaders, pictures, materials and models into the test package, loads them by name,
 * and judges them by drawn pixels, logged errors and counts of live objects. The fixture gives its
 * tests a camera with one unit to a pixel and white ambient light, so expected colours and places
 * can be read off the numbers. TriangleGlb builds a complete binary model in memory, which one
 * test draws and another damages piece by piece. The last test runs the client as a separate
 * process and reads back the picture it saved.
 */
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/render/Lighting.h"
#include "engine/scene/AssetKind.h"
#include "engine/scene/BuiltIn.h"
#include "support/core/Process.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AssetTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        AddPixelCamera();
        // Full white light leaves the colours of lit materials unchanged, so tests can compare
        // them exactly as set.
        Atmosphere::Current().ambientLight = Color::White;
    }
};

constexpr Rect kWhole{0, 0, 200, 100};

/// Red below green.
Bytes TwoPixelPng() {
    // Rows of an Image run from the bottom up, so the first four bytes are the lower pixel.
    return Image{1, 2, {255, 0, 0, 255, 0, 255, 0, 255}}.ToPng();
}

TEST_F(AssetTest, AValueComesFromTheRendererThenTheMaterialThenTheGlobals) {
    // The default of _Red stands in the shader; _Green is a bare uniform, which must get its value
    // from one of the three places tried below.
    world.AddToPackage("Resources/Shaders/Probe.shader", R"(
        keywords FULL
        float _Red 0.2
        [pass]
        [fragment]
        uniform float _Green;
        void main() {
            o_color = vec4(_Red, _Green, 0.0, 1.0);
        #ifdef FULL
            o_color.b = 1.0;
        #endif
        })");
    const auto patch = AddPatch(kWhole, {}, 0, "Probe");
    const int green = PropertyId("_Green");
    Shader::Globals().SetFloat(green, 0.4f);
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color{0.2f, 0.4f, 0}));
    // Now both the material and the globals have a value, and the material's 0.6 wins over 0.4.
    patch->OwnMaterial()->SetFloat(green, 0.6f);
    patch->OwnMaterial()->SetKeyword("FULL", true);
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color{0.2f, 0.6f, 1}));
    // Zero counts as a value that was set: it hides the material's 0.6 instead of falling through
    // to it.
    patch->Properties().SetFloat(green, 0);
    patch->OwnMaterial()->SetKeyword("FULL", false);
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color{0.2f, 0, 0}));
    // The material has the keyword off, yet the global one is enough to turn it on.
    Shader::GlobalKeywords().Set("FULL", true);
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color{0.2f, 0, 1}));
}

TEST_F(AssetTest, OwnMaterialsLeaveTheSharedOneAloneAndEndWithTheirRenderer) {
    const auto original = AddPatch(kWhole, Color::Red);
    const Ref<Material> own = original->OwnMaterial();
    // OwnMaterial made a copy, so colouring the patch red has not touched the shared white
    // material.
    EXPECT_EQ(Primitives::PlainMaterial()->MainColor(), Color::White);

    // The clone must have a red material of its own, since the one it was cloned from ends with
    // its renderer below.
    original->Owner()->Clone();
    Destroy(original->Owner());
    world.Step();
    // A Ref does not keep its object alive; it turns false once the object is destroyed.
    EXPECT_FALSE(own);
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color::Red));
}

TEST_F(AssetTest, AMaterialFileBringsItsTextureTheRightWayUp) {
    world.AddToPackage("Resources/Flag.png", AsText(TwoPixelPng()));
    world.AddToPackage("Resources/Flag.material",
                       R"({"shader": "Unlit/Color", "queue": 7, "tags": {"Mode": "Wet"},
        "properties": {"_MainTex": "@Flag.png", "_Color": "#808080", "_Alpha": 0.5, "_Clip": [1, 2, 3, 4]}})");
    const auto material = BuiltIn::Load<Material>("Flag");
    AddPatch(kWhole, {})->SetSharedMaterial(material);

    const Image image = Draw();
    EXPECT_THAT(image.At(9, 9), IsColor(Color::Red * 0.5f));
    EXPECT_THAT(image.At(9, 90), IsColor(Color::Green * 0.5f));
    // The queue and Mode come from the file. RenderType is not in it and still has a value.
    EXPECT_EQ(std::tuple(material->RenderQueue(), material->Tag("Mode"), material->Tag("RenderType")),
              std::tuple(7, "Wet", "Opaque"));
    EXPECT_EQ(material->GetVector(PropertyId("_Clip")).w, 4);
}

TEST_F(AssetTest, AFilesPictureLeavesMemoryOnceDrawnWhileAMadeOneStays) {
    world.AddToPackage("Resources/Flag.png", AsText(TwoPixelPng()));
    const auto fromFile = BuiltIn::Load<Texture>("Flag");
    const auto made = Make<Texture>(Image::FromPng(TwoPixelPng()));
    EXPECT_THAT(fromFile->Pixel(0, 0), IsColor(Color::Red)) << "until it is drawn";
    // Both textures have to be drawn, since it is the drawing after which the loaded one gives up
    // its pixels.
    for (const Ref<Texture>& texture : {fromFile, made}) {
        AddPatch(kWhole, Color::White)->OwnMaterial()->SetMainTexture(texture);
    }
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color::Red));
    EXPECT_THAT([&] { fromFile->Read(); }, FailsWith("not in memory"));
    EXPECT_THAT(made->Pixel(0, 1), IsColor(Color::Green));
}

TEST_F(AssetTest, ChangesToTexturesAndMeshesUploadOnlyWhatChanged) {
    // Three by four texels on a sheet of 30 by 40 units, so a texel starts out as 10 by 10 pixels.
    const auto texture = Make<Texture>(3, 4, TextureFormat::Alpha);
    texture->SetFilter(TextureFilter::Nearest);
    const auto mesh = Make<Mesh>();
    mesh->SetPositions(std::vector<Vector3>{{0, 0}, {0, 40}, {30, 40}, {30, 0}});
    mesh->SetUvs(std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetIndices(std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    const auto renderer = SceneObject::Create("Sheet")->Add<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(Make<Material>(Shader::Find("Lit/Transparent")));
    renderer->SharedMaterial()->SetMainTexture(texture);
    EXPECT_EQ(CountPixels(Draw(), Color::White), 0);

    // Fills the texels at x = 1 and 2 of row 2, two of the three in that row.
    texture->SetRegion(1, 2, 2, 1, Bytes{255, 255});
    // Moves the right edge from 30 to 60, which makes a texel 20 wide: columns 1 and 2 now cover x
    // from 20 to 60, and row 2 covers y from 20 to 30.
    mesh->UpdatePositions(2, std::vector<Vector3>{{60, 40}, {60, 0}});
    EXPECT_EQ(BoundsOfPixels(Draw(), Color::White), (Rect{20, 20, 40, 10}));
    // The touched row goes up whole, 3 bytes for its 3 texels, and then two positions of 12 bytes.
    EXPECT_EQ(DrawStatistics::Current().uploadedBytes, 3 + 2 * 12);
    // Starting at x = 2, a width of 2 would end at 4, beyond the 3 columns.
    EXPECT_THAT([&] { texture->SetRegion(2, 0, 2, 1, Bytes(2)); }, FailsWith("do not lie in"));
    EXPECT_THAT([&] { mesh->UpdateUvs(4, std::vector<Vector2>(1)); }, FailsWith("do not lie in"));

    // The indices still name vertex 3 while three positions are left. Two frames are stepped, yet
    // the error is logged once.
    mesh->SetPositions(std::vector<Vector3>(3));
    world.Step(2);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("uses vertex 3")));

    const int live = DrawStatistics::Current().liveObjects;
    Destroy(mesh);
    Destroy(texture);
    world.Step();
    EXPECT_EQ(DrawStatistics::Current().liveObjects, live - 5) << "a texture, three buffers and their array";
}

/// A textured triangle with corners at the origin, +x and +y, under a parent that moves and scales it.
std::string TriangleGlb(const Json& patch = Json::array()) {
    const float vertices[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, /* uvs */ 0, 1, 1, 1, 0, 0};
    std::string data(reinterpret_cast<const char*>(vertices), sizeof vertices);
    // The length is given because the indices contain zero bytes, at which a plain literal would
    // end.
    data += std::string("\0\1\2\0", 4) + std::string(AsText(TwoPixelPng()));
    Json json = Json::parse(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Arm", "translation": [-20, 10, 0], "rotation": [0, 1, 0, 0], "children": [1]},
                  {"name": "Sail", "mesh": 0, "matrix": [80,0,0,0, 0,80,0,0, 0,0,80,0, 0,0,0,1]}],
        "meshes": [{"name": "Cloth", "primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0, "sampler": 0}], "samplers": [{"magFilter": 9728}],
        "images": [{"bufferView": 1, "mimeType": "image/png"}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC2"},
                      {"bufferView": 0, "byteOffset": 60, "componentType": 5121, "count": 3, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 64}, {"buffer": 0, "byteOffset": 64}], "buffers": [{}]})");
    // The size of the PNG is known only here, so the two lengths that depend on it are filled in
    // late.
    json["bufferViews"][1]["byteLength"] = data.size() - 64;
    json["buffers"][0]["byteLength"] = data.size();

    // Copies the bytes as they lie in memory, which matches the little-endian format on a
    // little-endian machine.
    const auto number = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), 4);
    };
    const auto chunk = [&](std::string_view kind, std::string body) {
        // Chunks must end on a multiple of 4, so 5 bytes become 8. The length is taken afterwards
        // and includes the padding.
        body.resize((body.size() + 3) / 4 * 4, ' ');
        return number(body.size()).append(kind) + body;
    };
    // The four characters of "BIN" include its closing zero, which is part of the chunk's name.
    const std::string chunks = chunk("JSON", json.patch(patch).dump()) + chunk({"BIN", 4}, data);
    // The total length counts the 12 bytes of the header: the magic word, the version and the
    // length itself.
    return "glTF" + number(2) + number(12 + chunks.size()) + chunks;
}

TEST_F(AssetTest, AModelLooksAsItsAuthorSawIt) {
    world.AddToPackage("Resources/Boat.glb", TriangleGlb());
    const auto boat = BuiltIn::Load<SceneObject>("Boat")->Clone();
    EXPECT_TRUE(boat->GetTransform()->Find("Arm/Sail"));
    // The part after the # picks the mesh by its name inside the model file.
    EXPECT_THAT(BuiltIn::Load<Mesh>("Boat#Cloth")->Normals()[0], IsNear(Vector3::Forward));

    const Image image = Draw();
    // The arm's half turn and its shift of -20 put the triangle at x from -100 to -20 in the file.
    // Loading mirrors x, so it is drawn from 20 to 100 with its right angle at (20, 10); (90, 80)
    // lies beyond the slanted edge.
    EXPECT_THAT(image.At(90, 12), IsColor(Color::Red));
    EXPECT_THAT(image.At(22, 80), IsColor(Color::Green));
    EXPECT_THAT(image.At(90, 80), IsColor(Color::Black));
}

TEST_F(AssetTest, ADamagedFileIsOneErrorThatNamesItAndLeavesNothingBehind) {
    // Adding at a path that exists replaces the value there, so each model differs from the valid
    // one in a single place.
    const auto model = [](const char* path, const Json& value) {
        return TriangleGlb(Json::array({{{"op", "add"}, {"path", path}, {"value", value}}}));
    };
    // Some cases need their numbers: 30 positions would take 360 bytes of a much smaller buffer;
    // indices read from byte 64 are the start of the PNG, whose first byte is 137 where three
    // vertices exist; and giving node 1 the child 0 closes a loop.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Cut.png", std::string(AsText(TwoPixelPng()).substr(0, 40)), "damaged"},
        {"Typo.shader", "queue 1\n[pass]\nblend One Two", ":3: \"Two\""},
        {"Hollow.shader", "[pass]", "[fragment]"},
        {"Odd.material", R"({"shader": "Unlit/Color", "properties": {"_Color": "red"}})", "_Color"},
        {"Noise.gltf", "noise", "damaged"},
        {"Cut.glb", TriangleGlb().substr(0, 500), "damaged"},
        {"Long.glb", model("/accessors/0/count", 30), "does not lie in its buffer"},
        {"Stray.glb", model("/accessors/2/byteOffset", 64), "lacks vertex"},
        {"Loop.glb", model("/nodes/1/children", {0}), "not a tree"},
        {"Wide.glb", model("/bufferViews/1/byteLength", 1 << 20), "damaged"},
        {"Nosy.glb", model("/images/0", {{"uri", world.folder.Write("secret.png", AsText(TwoPixelPng()))}}),
         "not embedded"},
    };
    // Loaded before counting, since the shader stays alive and would otherwise look like something
    // left behind by the material case.
    Shader::Find("Unlit/Color");
    const size_t objects = Object::LiveCount();
    for (const auto& [name, content, problem] : cases) {
        log.Clear();
        world.AddToPackage(std::string("Resources/") + name, content);
        // The second attempt must fail too, but without logging the problem again.
        for (int i = 0; i < 2; ++i) EXPECT_FALSE(BuiltIn::Load<Object>(name));
        EXPECT_THAT(log.Errors(), ElementsAre(testing::AllOf(HasSubstr(name), HasSubstr(problem))));
    }
    EXPECT_EQ(Object::LiveCount(), objects);

    log.Clear();
    world.AddToPackage("Resources/Torn.png", "torn");
    world.AddToPackage("Resources/Wall.material",
                       R"({"shader": "Unlit/Color", "properties": {"_MainTex": "@Torn"}})");
    // A damaged texture does not take its material down: the patch is drawn as if the texture were
    // white.
    AddPatch(kWhole, {})->SetSharedMaterial(BuiltIn::Load<Material>("Wall"));
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color::White));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Torn.png")));
}

TEST_F(AssetTest, AMissingOrBrokenShaderIsOneErrorAndTheFrameIsStillDrawn) {
    world.AddToPackage("Resources/Shaders/Broken.shader", "[pass]\n[fragment]\nvoid main() { oops; }");
    AddPatch({0, 0, 50, 100}, Color::Red, 0, "Broken");
    AddPatch({50, 0, 50, 100}, Color::Red)->OwnMaterial()->SetShader(Shader::Find("Absent"));
    AddPatch({100, 0, 100, 100}, Color::Green);
    world.Step();
    // Asking again for a shader already reported missing adds no second error.
    Shader::Find("Absent");

    const Image image = Draw();
    // Both faulty patches are drawn in magenta, and together they fill the left half.
    EXPECT_EQ(BoundsOfPixels(image, {1, 0, 1}), (Rect{0, 0, 100, 100}));
    EXPECT_THAT(image.At(150, 50), IsColor(Color::Green));
    EXPECT_FALSE(Shader::Find("Broken")->IsSupported());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("\"Absent\""), HasSubstr("\"Broken\": 0:3")));
}

TEST(ScreenshotTest, TheClientSavesItsLastFrameOrFails) {
    const TestWorld world;
    world.AddToPackage("Scenes/Cube.scene", R"({"objects": [
        {"position": [0, 0, -3], "components": [{"type": "Camera", "background": "#0000FF"},
            {"type": "SceneAtmosphere", "atmosphere": {"ambientLight": "#FF0000"}}]},
        {"components": [{"type": "MeshRenderer", "shape": "Cube", "SharedMaterials": ["@Plain"]}]}]})");
    world.AddToPackage("Resources/Plain.material", R"({"shader": "Lit/Diffuse"})");
    const auto run = [&](const std::string& file) {
        return Process::Run({BuildPath("bin/orvalen"), "--app", world.folder / "app", "--data",
                             world.folder / "data", "--scene", "Cube", "--headless", "--size", "64x48",
                             "--frames", "2", "--screenshot", file});
    };

    const auto [exitCode, output] = run(world.folder / "shot.png");
    ASSERT_EQ(exitCode, 0) << output;
    const Image image = Image::FromPng(files::ReadBytes(world.folder / "shot.png"));
    // Blue reaches all four borders, which shows both that the size was obeyed and that the cube
    // leaves the edges free.
    EXPECT_EQ(BoundsOfPixels(image, Color::Blue), (Rect{0, 0, 64, 48}));
    EXPECT_THAT(image.At(32, 24), IsColor(Color::Red));
    // The path leads through a file as if it were a folder, so saving fails and the exit code must
    // say so.
    EXPECT_EQ(run(world.folder / "shot.png/below.png").exitCode, 1);
}

}  // namespace
