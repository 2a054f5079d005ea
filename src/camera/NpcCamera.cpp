/*
 * Registers the six dialogue animation values for access by name; contains no logic.
 */
#include "camera/NpcCamera.h"

#include "engine/meta/Type.h"

void NpcCamera::Describe(vantor::Type<NpcCamera>& type) {
    VANTOR_MEMBERS(type, aniDis, aniTime, deltaDis, modelCamAngle, mainCamAngle, curve);
}

VANTOR_TYPE(NpcCamera);
