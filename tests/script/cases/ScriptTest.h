#pragma once

#include "engine/io/Files.h"
#include "support/EngineTest.h"

class ScriptTest : public EngineTest {
protected:
    ScriptTest() {
        world.options.settings.push_back("script.host=" + BuildPath("tests/script/Orvalen.Host.dll"));
    }

    /// A file that was compiled from tests/script/scripts.
    static vantor::Bytes Built(const std::string& name) {
        return vantor::files::ReadBytes(BuildPath("tests/script/" + name));
    }
};
