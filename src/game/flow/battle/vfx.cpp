#include "game/flow/battle/vfx.h"

#include "core/ez.h"

namespace cog {

COG_COMPONENT(Vfx);

void Vfx::Describe(Fields& fields) {
    fields("Time", Time)("isFollow", isFollow)("targetFollow", targetFollow)
        .State("timeCurrent", timeCurrent);
}

void Vfx::Update() {
    if (timeCurrent <= Time) {
        timeCurrent += Ez::TimeMod();
        if (isFollow && targetFollow) node().SetPosition(targetFollow->Position());
    }
    if (timeCurrent < Time) return;
    timeCurrent = 0;
    targetFollow = nullptr;
    isFollow = false;
    SetActive(false);
}

}  // namespace cog
