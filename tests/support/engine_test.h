/// The fixture for tests that need a running engine. Any logged error that the test did not expect fails it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "playtest/driver.h"

namespace cog {

class EngineTest : public testing::Test {
protected:
    /// Starts on an empty scene, with a fresh data folder, and tests/assets/ laid over the shipped assets.
    EngineTest();
    ~EngineTest() override;

    /// Quits and starts again on the same data folder with `options`. Statics above the engine keep their
    /// values.
    void Restart();
    /// Loads a scene and runs its first frame.
    void LoadScene(std::string_view name);
    /// Writes a file that is found before all other assets.
    void WriteAsset(const std::string& path, std::string_view text) const;
    /// Loads a scene from JSON text and runs its first frame.
    void LoadSceneText(std::string_view json);

    /// A new node with one component.
    template <class T>
    Ref<T> Add(Node* parent = nullptr) {
        return Node::Create("Test", parent)->AddComponent<T>();
    }

    void Step(int frames = 1) { driver->Step(frames); }
    void Wait(float seconds) { driver->Wait(seconds); }

    /// Whether an error holding `fragment` was logged; such errors are then forgiven.
    bool TakeError(std::string_view fragment);
    /// How many lines of any level held `fragment`.
    int LogCount(std::string_view fragment) const;

    EngineOptions options;
    std::unique_ptr<Driver> driver;

private:
    std::string folder_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

}  // namespace cog
