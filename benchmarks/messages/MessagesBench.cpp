/*
 * Compares the full path of a small message, decoding it and handing it to a handler from a script
 * assembly, with parsing the same body into a DynamicMessage. The target lets the first take three
 * times as long.
 */
#include <Samples.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "engine/io/Files.h"
#include "engine/script/Marshal.h"
#include "net/codec/ProtoNetSerializeHelper.h"
#include "script/GameLoadBase.h"
#include "support/Bench.h"

using namespace vantor;

namespace {

std::string SmallBody() {
    samples::Small message;
    message.set_id(1234);
    message.set_time(1'700'000'000'000);
    message.set_name("traveller");
    message.set_x(1.5f);
    message.set_y(-20);
    return message.SerializeAsString();
}

Callback<void(Any)> LoadHandler() {
    bench::World();
    // The assembly is loaded before the domain is asked for an object from it. The script's
    // Handler method is called once, and what it returns becomes the callback of the timed loop.
    GameLoadBase::LoadInterpreter(files::ReadBytes(BuildPath("tests/support/messages/Samples.dll")));
    const auto script = ScriptDomain::Current()->MakeObject("HotFixStart");
    return managed::FromScript<Callback<void(Any)>>(
        managed::ToScript(script->Call(script->FindMethod("Handler", 0))));
}

void DecodeAndHandle(benchmark::State& state) {
    // Static, so the assembly is loaded once even if the library calls this function again.
    static const auto kHandler = LoadHandler();
    // Braces make a string of the two bytes 0 and 1, which stand before the body.
    const Bytes unit = ToBytes(std::string{0, 1} + SmallBody());
    for (auto _ : state) kHandler(ProtoNetSerializeHelper::Decode(unit));
}

void DynamicParse(benchmark::State& state) {
    // Must outlive the prototype and the messages made from it.
    google::protobuf::DynamicMessageFactory factory;
    const auto* prototype = factory.GetPrototype(samples::Small::descriptor());
    const std::string body = SmallBody();
    for (auto _ : state) {
        const std::unique_ptr<google::protobuf::Message> message(prototype->New());
        benchmark::DoNotOptimize(message->ParseFromString(body));
    }
}

BENCHMARK(DecodeAndHandle);
BENCHMARK(DynamicParse);
const auto kCost = bench::Ratio("A small message decoded and handled by the script, against a DynamicMessage",
                                "DecodeAndHandle", "DynamicParse", 3);

}  // namespace
