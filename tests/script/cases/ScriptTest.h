#pragma once

#include "engine/io/Files.h"
#include "support/EngineTest.h"

class ScriptTest : public EngineTest {
public:
    ScriptTest() { UseProbeHost(world); }

    /// This program describes more types than the client, and so has a host library of its own.
    static void UseProbeHost(TestWorld& world) {
        world.options.settings.push_back("script.host=" + BuildPath("tests/script/Orvalen.Host.dll"));
    }
    /// A file that was compiled from tests/script/scripts.
    static vantor::Bytes Built(const std::string& name) {
        return vantor::files::ReadBytes(BuildPath("tests/script/" + name));
    }
};
