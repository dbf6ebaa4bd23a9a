/// Draws the running engine's current frame, through the main camera, at the screen's size.
#pragma once

#include <memory>
#include <string>

#include "engine/render/atlas/atlas.h"
#include "engine/render/draw_list.h"

namespace cog {

class Renderer {
public:
    /// The device must outlive the renderer.
    explicit Renderer(GraphicsDevice& device) : device_(device), atlas_(device), list_(atlas_) {}

    void Draw();
    /// Of the frame drawn last.
    int DrawCalls() const { return list_.DrawCalls(); }
    const Atlas& atlas() const { return atlas_; }

private:
    GraphicsDevice& device_;
    Atlas atlas_;
    DrawList list_;
    int sceneId_ = 0;
};

/// Pictures and figures of the current frame without a display. It costs nothing until it is asked.
class OffscreenRenderer {
public:
    Bitmap Capture();
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) { WritePng(Capture(), file); }
    int CountDrawCalls();

private:
    struct Target {
        Renderer& Open(std::unique_ptr<GraphicsDevice> (*createDevice)());

        std::unique_ptr<GraphicsDevice> device;
        std::unique_ptr<Renderer> renderer;
    };

    Target drawing_;
    Target counting_;
};

}  // namespace cog
