/*
 * Runs the sample's three Init calls, skipping whichever object is missing. Data goes first
 * because the data panel shows nothing until its group exists.
 */
#include "demo/example/example_scene.h"

#include "demo/example/example_game_data.h"
#include "demo/example/example_pools.h"
#include "demo/example/sample_panels.h"

namespace cog {

COG_COMPONENT(ExampleScene);
COG_COMPONENT(DemoScene);

void ExampleScene::OnStart() {
    if (const Ref<ExampleGameData> data = ExampleGameData::Instance()) data->Init();
    if (const Ref<MainPanel> panels = MainPanel::instance()) panels->Init();
    if (const Ref<ExamplePoolsManager> pools = ExamplePoolsManager::Instance()) pools->Init();
}

}  // namespace cog
