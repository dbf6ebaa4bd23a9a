/// Decoration sprites scattered over the lane ahead of the camera at each new wave.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace cog {

/// The copies it makes are neither pooled nor removed: they stay with the scene.
class SpawnRandomObjDecord final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Scatters a random number of copies for wave `wave`: over the view for the first wave, and just past
    /// its right edge for the others.
    void Scatter(int wave);

    float y = 0;
    float minY = 0;
    float maxY = 0;
    bool isRandomY = false;
    std::vector<Sprite> listSpr;
    Ref<Node> objTemplate;
    int minAmount = 0;
    int maxAmount = 0;

private:
    void OnCreate() override;
};

}  // namespace cog
