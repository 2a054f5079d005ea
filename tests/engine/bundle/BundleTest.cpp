/*
 * Tests asset bundles on two levels: the packed bytes, which bundle_file writes and reads, and the
 * open Bundle, which makes assets from them on request. The fixture packs files in memory and
 * steps the world until a routine has received the bundle. An open bundle owns the assets it
 * makes, answers references from templates and offers its scenes; unloading it or dropping its
 * last pointer ends that.
 */
#include "engine/bundle/Bundle.h"

#include "engine/bundle/BundleFile.h"
#include "engine/io/ByteReader.h"
#include "engine/meta/Type.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using namespace vantor;
using testing::ElementsAre;

namespace {

// Holds text references that a template fills in from JSON.
struct Reader : Component {
    std::vector<Ref<TextData>> texts;
};
// Registration lets the JSON name the type "Reader" and set its member texts.
VANTOR_TYPE(Reader, [](auto& type) { VANTOR_MEMBERS(type, texts); });

AssetFile File(std::string path, std::string_view content) {
    return {std::move(path), ToBytes(content)};
}

// A bundle arrives through co_await, so a routine has to fetch it. The pointer must stay valid
// until the routine has ended.
Routine Receive(Bundle::Opening opening, std::shared_ptr<Bundle>* bundle) {
    *bundle = co_await opening;
}

class BundleTest : public EngineTest {
protected:
    // Gives null when the bundle cannot be opened. The packing function keeps its own copy of
    // files, and the wait comes before the return because the routine writes to the local bundle.
    std::shared_ptr<Bundle> Open(const std::vector<AssetFile>& files) {
        std::shared_ptr<Bundle> bundle;
        const auto opening =
            world.StartRoutine(Receive(Bundle::Open([files] { return bundle_file::Pack(files); }), &bundle));
        EXPECT_TRUE(world.StepUntil([&] { return !opening->IsRunning(); }));
        return bundle;
    }
};

TEST(BundleFileTest, RefusesEveryTruncationAndEveryChangedByte) {
    const Bytes whole = bundle_file::Pack({File("a.txt", "alpha"), File(std::string(200, 'b'), "")});
    // The untouched bytes must unpack first, else the refusals below would prove nothing.
    const auto files = bundle_file::Unpack(whole);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(AsText(files[0].bytes), "alpha");
    EXPECT_EQ(files[1].path, std::string(200, 'b'));

    for (size_t i = 0; i < whole.size(); ++i) {
        Bytes changed = whole;
        // Flips one bit. With i from 0 to size - 1, the cut below covers the empty input up to all
        // but the last byte.
        changed[i] ^= 0x40;
        EXPECT_THROW(bundle_file::Unpack(changed), FormatError) << "byte " << i;
        EXPECT_THROW(bundle_file::Unpack(ByteView(whole).first(i)), FormatError) << "length " << i;
    }
}

TEST(BundleFileTest, DoesNotBelieveACountUnderAGoodChecksum) {
    ByteWriter forged{ToBytes("VBDL")};
    forged.AddNumber(1);
    forged.AddNumber(0xFFFFFFFF);  // The CRC-32 of four bytes of 0xFF.
    // This count is the whole checked content, so the checksum holds while 4294967295 entries are
    // announced and no bytes follow. The reader has to compare the count with what is left before
    // it relies on it.
    forged.AddNumber(0xFFFFFFFF);
    EXPECT_THAT([&] { bundle_file::Unpack(forged.bytes); }, FailsWith("no room"));
}

TEST_F(BundleTest, FindsAssetsByNameAndTypeAndDestroysThemOnUnload) {
    const auto bundle =
        Open({File("Assets/Door.template", "{}"), File("Door.txt", "oak"), File("a.dll.bytes", "MZ")});
    // A name loses its folder and its last extension, so "a.dll.bytes" becomes "a.dll". Names may
    // repeat; the type then tells the two Doors apart.
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("Door", "Door", "a.dll"));
    EXPECT_TRUE(bundle->LoadMain().As<SceneObject>()->IsTemplate());
    EXPECT_EQ(bundle->Load("Door", &TypeOf<TextData>()).As<TextData>()->Text(), "oak");
    EXPECT_FALSE(bundle->Load("Window"));

    const auto assets = bundle->LoadAll();
    // A repeated request gives the same object and not a second copy.
    EXPECT_EQ(assets[0], bundle->LoadMain());
    bundle->Unload();
    for (const auto asset : assets) EXPECT_FALSE(asset);
    EXPECT_FALSE(bundle->LoadMain());
}

Routine ReceiveAll(Bundle::Loading loading, std::vector<Ref<Object>>* assets) {
    *assets = co_await loading;
}

TEST_F(BundleTest, MakesOverFramesWhatItStillHolds) {
    const auto bundle = Open({File("a.txt", "alpha"), File("b.txt", "beta")});
    std::vector<Ref<Object>> assets;
    const auto loading = world.StartRoutine(ReceiveAll(bundle->LoadAllAsync(), &assets));
    EXPECT_TRUE(loading->IsRunning()) << "made in a later frame";
    world.Step();
    ASSERT_FALSE(loading->IsRunning());
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[1].As<TextData>()->Text(), "beta");

    const auto unloaded = Open({File("c.txt", "gamma")});
    // assets still holds two entries from above, so finding it empty later shows that the
    // cancelled loading did deliver a result.
    const auto stillLoading = world.StartRoutine(ReceiveAll(unloaded->LoadAllAsync(), &assets));
    unloaded->Unload();
    // Counted after the unload, so an asset made by the next step would raise the number. It may
    // fall, as the step can free objects.
    const size_t objects = Object::LiveCount();
    world.Step();
    EXPECT_FALSE(stillLoading->IsRunning());
    EXPECT_THAT(assets, testing::IsEmpty());
    EXPECT_LE(Object::LiveCount(), objects) << "nothing made after the unload";
}

TEST_F(BundleTest, ReferencesGoToItselfThenOtherBundlesThenBuiltInResources) {
    world.AddToPackage("Resources/Fallback.txt", "built in");
    const auto other = Open({File("Assets/Both.txt", "other"), File("Assets/Shared.txt", "shared")});
    // Both exists in each bundle and must come from the book's own. Shared, named without its
    // extension, is found only in the other one, and Fallback only in the package.
    const std::vector<AssetFile> files = {
        File(
            "Assets/Book.template",
            R"({"components": [{"type": "Reader", "texts": ["@Assets/Both.txt", "@Assets/Shared", "@Fallback"]}]})"),
        File("Assets/Both.txt", "own")};
    const auto bundle = Open(files);
    std::vector<std::string> texts;
    for (const auto text : bundle->LoadMain().As<SceneObject>()->Get<Reader>()->texts)
        texts.push_back(text->Text());
    EXPECT_THAT(texts, ElementsAre("own", "shared", "built in"));

    other->Unload();
    // With the other bundle gone, the same template has one reference that nothing answers, and it
    // is logged once.
    Open(files)->LoadMain();
    EXPECT_EQ(log.Count("Assets/Shared"), 1);
}

TEST_F(BundleTest, OffersItsScenesWhileOpen) {
    auto bundle = Open({File("Assets/Scene/Cave.scene", R"({"objects": [{"name": "Bat"}]})")});
    Scenes::LoadNow("Cave");
    EXPECT_TRUE(SceneObject::Find("Bat"));
    // Drops the last pointer, which closes the bundle and withdraws its scene.
    bundle = nullptr;
    EXPECT_THAT([] { Scenes::Load("Cave"); }, FailsWith("no scene"));
}

TEST_F(BundleTest, AnAssetThatCannotBeMadeCostsOnlyItself) {
    const auto bundle =
        Open({File("Bad.template", R"({"components": [{"type": "Nothing"}]})"), File("Good.txt", "")});
    // The template parses but names an unknown type, so it alone is null. LoadAll asks for it
    // again without a second log entry.
    EXPECT_FALSE(bundle->LoadMain());
    EXPECT_TRUE(bundle->LoadAll()[1]);
    EXPECT_EQ(log.Count("Bad.template"), 1);
    // JSON that cannot be parsed is a different case: the whole bundle fails to open and the
    // result is null.
    EXPECT_FALSE(Open({File("Undecodable.template", "{")}));
}

}  // namespace
