#include "camera/CameraLogic.h"

#include "engine/meta/Type.h"

void CameraLogic::OnWake() {
    Instance = this;
}

void CameraLogic::Describe(vantor::Type<CameraLogic>& type) {
    VANTOR_MEMBERS(type, Instance);
}

VANTOR_TYPE(CameraLogic);
