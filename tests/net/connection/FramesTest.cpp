#include "net/connection/Frames.h"

#include "engine/base/Text.h"
#include "support/EngineTest.h"

using namespace vantor;
using namespace std::string_literals;

namespace {

void Feed(frames::Cutter& cutter, ByteView bytes) {
    const auto room = cutter.Room(bytes.size());
    ASSERT_GE(room.size(), bytes.size());
    std::ranges::copy(bytes, room.begin());
    cutter.Add(bytes.size());
}

TEST(FramesTest, AUnitGetsTheShortestPrefixAndComesBackWhole) {
    const std::pair<size_t, const char*> cases[] = {
        {2, "02"}, {127, "7F"}, {128, "8001"}, {16'383, "FF7F"}, {16'384, "808001"}, {1'048'573, "FDFF3F"}};
    frames::Cutter cutter;
    for (const auto& [length, prefix] : cases) {
        Bytes unit(length);
        for (size_t i = 0; i < length; ++i) unit[i] = i % 251;
        Bytes buffer = unit;
        const ByteView frame = frames::Seal(buffer, length);
        EXPECT_EQ(text::ToHex(frame.first(frame.size() - length)), prefix);
        Feed(cutter, frame);
        EXPECT_TRUE(std::ranges::equal(cutter.Next().value(), unit)) << length;
    }
    Bytes tooLong(1'048'574);
    EXPECT_THAT([&] { frames::Seal(tooLong, tooLong.size()); }, FailsWith("above the limit"));
}

TEST(FramesTest, AStreamMayBeSplitAtAnyByte) {
    const std::string body(130, 'b');
    const std::string stream = "\x02hi\x82\x01" + body + "\x83\x80\x80\x80\x00"s + "end";
    frames::Cutter cutter;
    for (size_t split = 0; split <= stream.size(); ++split) {
        std::vector<std::string> units;
        for (const std::string& piece : {stream.substr(0, split), stream.substr(split)}) {
            Feed(cutter, AsBytes(piece));
            while (const auto unit = cutter.Next()) units.emplace_back(AsText(*unit));
        }
        EXPECT_THAT(units, testing::ElementsAre("hi", body, "end")) << split;
    }
}

TEST(FramesTest, AFrameLargerThanTheFirstBufferArrivesInSmallPieces) {
    Bytes unit(300'000, 7);
    const ByteView frame = frames::Seal(unit, unit.size());
    frames::Cutter cutter;
    for (size_t at = 0; at < frame.size(); at += 1000) {
        EXPECT_FALSE(cutter.Next());
        Feed(cutter, frame.subspan(at, std::min<size_t>(1000, frame.size() - at)));
    }
    EXPECT_EQ(cutter.Next().value().size(), 300'000u);
    EXPECT_FALSE(cutter.Next());
}

TEST(FramesTest, RefusesBadPrefixes) {
    const std::pair<const char*, const char*> cases[] = {
        {"\x80\x80\x80\x80\x80", "Malformed varint."},
        {"\xFF\xFF\xFF\xFF\x0F", "Negative length: -1"},
        {"\xFF\xFF\xFF\xFF\x07", "above the limit"},
        {"\xFE\xFF\x3F", "above the limit"},
    };
    for (const auto& [prefix, error] : cases) {
        frames::Cutter cutter;
        Feed(cutter, AsBytes(prefix));
        EXPECT_THAT([&] { cutter.Next(); }, FailsWith(error));
    }
}

}  // namespace
