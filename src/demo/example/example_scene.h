/// The start of the library's sample scene.
#pragma once

#include "engine/scene/component.h"

namespace cog {

/// Starts the sample's data, then its panels, then its pools, once the scene has loaded.
class ExampleScene final : public Component {
private:
    void OnStart() override;
};

/// Marks a sample scene; it does nothing.
class DemoScene final : public Component {};

}  // namespace cog
