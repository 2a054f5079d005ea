// Message bodies as the game server sends them: a two-byte id, then a body read into the script's
// class of that id, then written again. The classes and ids are the sample messages' (Samples.cs).

#include "engine/io/Files.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzWorld.h"
#include "net/codec/ProtoNetSerializeHelper.h"
#include "script/GameLoadBase.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    [[maybe_unused]] static TestWorld* const world = [] {
        TestWorld* const started = &fuzz::StartedWorld();
        GameLoadBase::LoadInterpreter(files::ReadBytes(BuildPath("tests/support/messages/Samples.dll")));
        return started;
    }();
    fuzz::Refusing([&] {
        const Any message = ProtoNetSerializeHelper::Decode(fuzz::Bytes(data, size));
        Bytes unit;
        int length = 0;
        if (message) ProtoNetSerializeHelper::Encode(message, unit, length);
    });
    return 0;
}
