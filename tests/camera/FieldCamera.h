#pragma once

#include "camera/CameraLogic.h"
#include "engine/physics/Collider.h"
#include "host/GfxLogicBrige.h"
#include "host/KXGameConst.h"
#include "support/EngineTest.h"

/// Steps the field camera in every late frame, as the script's late hook does.
class LateStepper : public vantor::Component {
public:
    static void Describe(vantor::Type<LateStepper>& type);

private:
    void OnLateFrame() override {
        if (CameraLogic::Instance && CameraLogic::Instance->Inited()) CameraLogic::Instance->DoLateUpdate();
    }
};

/// A main player at the origin facing +z, a main camera with a field of view of 60 and a near plane of 0.3,
/// and the field camera on the manager object, initialised and settled: it looks down 15 degrees from 8
/// units behind the look point 1.83 above the player's feet. The screen is 1280 by 720.
class FieldCameraTest : public EngineTest {
protected:
    static constexpr float kSin15 = 0.25881904510252074f, kCos15 = 0.96592582628906831f;

    void SetUp() override {
        EngineTest::SetUp();
        const auto view = vantor::SceneObject::Create("Main Camera");
        view->SetTag("MainCamera");
        mainCamera = view->Add<vantor::Camera>();
        player = vantor::SceneObject::Create("Player");
        GfxLogicBrige::Instance().GoMainPlayer = player;
        const auto manager = vantor::SceneObject::Create("GameManagerObject");
        field = manager->Add<CameraLogic>();
        manager->Add<LateStepper>();
        world.Step();
        field->Init();
        world.StepFor(10);
    }

    /// A box on the scene layer, which blocks the view.
    static vantor::Ref<vantor::BoxCollider> AddWall(vantor::Vector3 center, vantor::Vector3 size) {
        const auto wall = vantor::SceneObject::Create("Wall");
        wall->SetLayer(KXGameConst::LAY_IDX_Scene);
        wall->GetTransform()->SetPosition(center);
        const auto box = wall->Add<vantor::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    float CameraDistance() const {
        return Distance(mainCamera->GetTransform()->Position(), field->mLookTarget->Position());
    }

    vantor::Ref<vantor::Camera> mainCamera;
    vantor::Ref<vantor::SceneObject> player;
    vantor::Ref<CameraLogic> field;
};
