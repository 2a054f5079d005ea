/*
 * Holds the script's message codec against protobuf's generated C++ classes, which serve as the
 * reference: for the same content both must give the same bytes. On the wire a message is a
 * two-byte id followed by a protobuf body. SetUp loads the script assembly, after which Encode and
 * Decode go through ProtoNetSerializeHelper, while LinesOf runs a static script method and returns
 * the lines it logged.
 */
#include <Samples.pb.h>
#include <google/protobuf/text_format.h>

#include "engine/io/Files.h"
#include "engine/script/ScriptDomain.h"
#include "host/GfxLogicBrige.h"
#include "net/codec/ProtoNetSerializeHelper.h"
#include "script/GameLoadBase.h"
#include "support/EngineTest.h"

using namespace vantor;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The high byte comes first: 0x1234 is 4660, the Id in the expected error below.
const std::string kId = "\x12\x34";

/// The body of what the script's Filled gives.
std::string FilledBody() {
    samples::Everything message;
    // The values sit where a codec slips most easily: the limits of the integer types, negative
    // numbers, a preset explicitly set to 0, a zero byte in the data, and empty entries in lists.
    // The script's Filled must hold the same ones.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(
        R"(rpc_id: 9 i32: -1 i64: -9223372036854775808 u32: 4294967295 u64: 18446744073709551615
           s32: -2147483648 s64: -3 f32: 4000000000 f64: 9223372036854775808 sf32: -4 sf64: -5 single: 1.5
           wide: -2.25 flag: true mood: CROSS text: "旅人😀" data: "\0\377" inner { preset: 5 }
           packed: [-1, 0, 1, 2, 300] loose: [0, 0.5] texts: ["", "b"] smalls { id: 1 } smalls {}
           narrow: -6 preset: 0)",
        &message));
    // A length of 200 takes two bytes, since one varint byte reaches only to 127.
    message.mutable_inner()->set_text(std::string(200, 'x'));
    return message.SerializeAsString();
}

std::string Nested(int depth) {
    samples::Everything outermost;
    // Each mutable_inner creates an empty message inside the last; a depth of 0 gives an empty
    // body.
    for (auto* message = &outermost; depth > 0; --depth) message = message->mutable_inner();
    return outermost.SerializeAsString();
}

/// The parameter says whether the script is compiled or interpreted.
struct MessagesTest : EngineTest, testing::WithParamInterface<bool> {
    void SetUp() override {
        EngineTest::SetUp();
        GfxLogicBrige::Instance().IsJITOnDemand = GetParam();
        GameLoadBase::LoadInterpreter(files::ReadBytes(BuildPath("tests/support/messages/Samples.dll")));
        // Tests compare the whole log, so lines written while loading must not remain.
        log.Clear();
    }

    static Any Decode(const std::string& body) {
        return ProtoNetSerializeHelper::Decode(AsBytes(kId + body));
    }

    static std::string Encode(const Any& message) {
        Bytes buffer;
        int length = 0;
        EXPECT_TRUE(ProtoNetSerializeHelper::Encode(message, buffer, length));
        // The buffer may be longer than the message; the first length bytes are what counts.
        return std::string(AsText(buffer).substr(0, length));
    }

    std::vector<std::string> LinesOf(const char* method) {
        ScriptDomain::Current()->InvokeStatic("HotFixStart", method);
        return log.Lines();
    }
};

TEST_P(MessagesTest, EveryKindOfFieldMatchesGeneratedClassesBothWays) {
    const auto script = ScriptDomain::Current()->MakeObject("HotFixStart");
    const Any filled = script->Call(script->FindMethod("Filled", 0));
    EXPECT_EQ(Encode(filled), kId + FilledBody());

    const Any read = Decode(FilledBody());
    EXPECT_EQ(Encode(read), kId + FilledBody());
    // Comparing the objects as well shows a decoding mistake that an opposite one in encoding
    // would hide in the bytes.
    EXPECT_EQ(read.As<std::shared_ptr<ScriptObject>>()->ToJson(),
              filled.As<std::shared_ptr<ScriptObject>>()->ToJson());
}

TEST_P(MessagesTest, ReadsUnusualBodiesAsGeneratedClassesDo) {
    // Field 23 with the value 5: the tag is 23 * 8 + 0 = 184, written B8 01. The script's class
    // writes this field even if the body lacks it, so the reference gets it appended.
    const std::string preset = "\xB8\x01\x05";
    const std::string bodies[] = {
        "\xF8\x07\x01\xFA\x07\x01z\xFB\x07\x08\x01\xFC\x07\x08\x02",  // unknown fields, one a group
        "\x0A\x01z\x78\x01",                                          // the wrong wire types
        "\x90\x01\x01\x92\x01\x02\x02\x03\x90\x01\x04\x92\x01\x00"s,  // packed and not, mixed
        "\x9A\x01\x08\0\0\0\0\0\0\xF0\x3F"s,                          // packed though not declared so
        "\x8A\x01\x05\x08\x01" + preset + "\x8A\x01\x02\x10\x02",     // a message in two parts
        "\x68\x80\x02\x08\x01\x08\x02",                               // a wide bool, and a number twice
    };
    for (const std::string& body : bodies) {
        samples::Everything expected;
        ASSERT_TRUE(expected.ParseFromString(body + preset));
        // The generated class keeps unknown fields and would write them out again; the script's
        // class drops them.
        expected.DiscardUnknownFields();
        EXPECT_EQ(Encode(Decode(body)), kId + expected.SerializeAsString()) << testing::PrintToString(body);
    }
}

TEST_P(MessagesTest, BadBodiesAreLoggedAndThrown) {
    // In turn: a tag without its value, field number 0, wire type 7, the end of a group that was
    // not opened, a text shorter than its length, a length of 4294967295, invalid UTF-8, a packed
    // number cut off, an inner message that ends within a field, 5000 open groups, and messages
    // nested too deeply.
    const std::string bodies[] = {
        "\x08",
        "\0"s,
        "\x0F",
        "\x0C",
        "\x7A\x05z",
        "\x7A\xFF\xFF\xFF\xFF\x0F",
        "\x7A\x01\xFF",
        "\x92\x01\x01\x80",
        "\x8A\x01\x01\x08\x01",
        std::string(5000, '\x0B'),
        Nested(101),
    };
    for (const std::string& body : bodies) {
        log.Clear();
        EXPECT_THROW(Decode(body), FormatError) << testing::PrintToString(body);
        EXPECT_THAT(
            log.Errors(),
            ElementsAre("### ProtoNetSerializeHelper.Decode Exception: Id:4660 type:Everything nLen: " +
                        std::to_string(body.size() + 2)));
    }
    // 100 levels are the most that is accepted. A single byte is too short for an id and gives an
    // empty result, not an exception.
    EXPECT_TRUE(Decode(Nested(100)));
    EXPECT_FALSE(ProtoNetSerializeHelper::Decode(AsBytes("\x12")));
}

TEST_P(MessagesTest, TheScriptRegistersEncodesAndDisables) {
    // "00-01-08-05" is the id 1 followed by field 1 with the value 5; "00-02" is an id whose body
    // is empty.
    EXPECT_THAT(LinesOf("Encodes"), ElementsAre("True 4 00-01-08-05", "00-01-08-05 00-02", "6 True",
                                                "00-03-08-07", "own Unregistered Message Outer/Login", "null",
                                                "own Unregistered Message Stranger", "null 0", "null null",
                                                "00-08-08-05 Small", "True False False", "False"));
}

TEST_P(MessagesTest, ThePackerReadsRangesAndPassesErrorsOn) {
    EXPECT_THAT(LinesOf("Packs"), ElementsAre("3", "n", HasSubstr("number is taken"),
                                              HasSubstr("Mapped.map cannot be"), HasSubstr("cut short")));
}

TEST_P(MessagesTest, ThreadsAndCollectionsLeaveMessagesWhole) {
    EXPECT_THAT(LinesOf("Churns"), ElementsAre("wrong 0"));
}

// Bool() gives false and true, which SetUp passes to IsJITOnDemand.
INSTANTIATE_TEST_SUITE_P(Script, MessagesTest, testing::Bool());

}  // namespace
