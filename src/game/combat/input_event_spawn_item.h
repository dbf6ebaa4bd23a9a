/// What a unit or item gear sends when it spawns.
#pragma once

#include "engine/base/math.h"

namespace cog {

struct InputEventSpawnItem {
    /// The gear's place in the world.
    Vec3 pos;
    /// Unit or item id, from 1.
    int id = 0;
    /// 1 to 3.
    int level = 0;
};

}  // namespace cog
