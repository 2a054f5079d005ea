#pragma once

#include "engine/app/Settings.h"
#include "host/GfxLogicBrige.h"
#include "host/StartCoroutineManager.h"
#include "platform/ChanConnector.h"
#include "support/EngineTest.h"

/// Adds the manager object as start-up does, and notes the tips that are shown in `tips`.
inline vantor::Ref<vantor::SceneObject> AddManager(std::vector<std::string>& tips) {
    GfxEventManager& bus = GfxLogicBrige::GfxEventManager();
    bus.RegisterEvent(GfxEventType::Gfx_ShowTips,
                      GfxMyEventHandler<int>([&](int id) { tips.push_back(std::to_string(id)); }));
    bus.RegisterEvent(GfxEventType::Gfx_ShowTips,
                      GfxMyEventHandler<std::string>([&](std::string tip) { tips.push_back(tip); }));
    const auto manager = vantor::SceneObject::Create("GameManagerObject");
    manager->Add<StartCoroutineManager>();
    manager->Add<ChanConnector>();
    return manager;
}

class SdkTest : public EngineTest {
protected:
    explicit SdkTest(vantor::DeviceProfile device = vantor::DeviceProfile::Desktop) {
        world.options.device = device;
    }

    std::vector<std::string> tips;
};
