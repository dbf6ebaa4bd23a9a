/// Draws the running engine's current frame, through the main camera, at the screen's size.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/atlas/atlas.h"
#include "engine/render/draw_list.h"

namespace cog {

/// Passes everything on to a device, and notes when the content of its textures changes.
class TextureWatch final : public GraphicsDevice {
public:
    explicit TextureWatch(GraphicsDevice& device) : device_(device) {}

    TextureId CreateTexture(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    void Upload(TextureId texture, int x, int y, const Bitmap& bitmap) override;
    void BeginFrame(int width, int height, Pixel background) override {
        device_.BeginFrame(width, height, background);
    }
    void BeginFrameArea(int width, int height, Pixel background, PixelRect area) override {
        device_.BeginFrameArea(width, height, background, area);
    }
    void Draw(TextureId texture, PixelRect clip, std::span<const Vertex> vertices,
              std::span<const int> indices) override {
        device_.Draw(texture, clip, vertices, indices);
    }
    Bitmap ReadFrame() override { return device_.ReadFrame(); }

    /// Whether a texture was made, freed or written since the last call.
    bool TakeChange() { return std::exchange(changed_, false); }

private:
    GraphicsDevice& device_;
    bool changed_ = false;
};

class Renderer {
public:
    /// The device must outlive the renderer.
    explicit Renderer(GraphicsDevice& device)
        : device_(device), watch_(device), atlas_(watch_), lists_{DrawList(atlas_), DrawList(atlas_)} {}

    /// Builds the frame and draws it.
    void Draw();
    /// Builds the frame, and draws it only when it would differ from the one drawn last: same triangles,
    /// textures, clips, background and size look the same. Where only some triangles moved or changed
    /// colour, only the part of the screen that they cover is drawn again. Answers whether it drew.
    bool DrawChanged();
    /// What was drawn is gone or misplaced (the window was uncovered, resized or restored): the next
    /// `DrawChanged` draws.
    void Repaint() { stale_ = true; }

    /// For a renderer that draws every frame, as a window's does: a picture's new step is made off the frame
    /// while the step at hand stands in for it, a fixed number of frames.
    void MakeNewStepsAhead(bool on) { atlas_.MakeNewStepsAhead(on); }
    bool HasWorkAhead() const { return atlas_.HasWorkAhead(); }
    bool IsRasterisingAhead() const { return atlas_.IsRasterisingAhead(); }

    /// Of the frame built last.
    int DrawCalls() const { return lists_[current_].DrawCalls(); }
    const Atlas& atlas() const { return atlas_; }

private:
    /// What the device is told besides the list.
    struct Frame {
        int width = 0;
        int height = 0;
        Pixel background;

        bool operator==(const Frame&) const = default;
    };

    /// Finds what differs from the frame built before it.
    void Build();
    /// Hands the atlas what the game asked for ahead since the last frame.
    void WarmAsked(Vec2 screen);
    PixelRect Whole() const;
    void Submit(PixelRect area);

    GraphicsDevice& device_;
    TextureWatch watch_;
    Atlas atlas_;
    /// This frame's and the last one's, to compare them.
    std::array<DrawList, 2> lists_;
    std::size_t current_ = 0;
    Frame frame_;
    /// Where the frame built last differs from the one before it.
    std::vector<PixelRect> changes_;
    bool stale_ = true;
    int sceneId_ = 0;
    /// Of the scene shown in the frame built last.
    bool sceneMayReturn_ = true;
};

/// Pictures and figures of the current frame without a display. It costs nothing until it is asked.
class OffscreenRenderer {
public:
    Bitmap Capture();
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) { WritePng(Capture(), file); }
    int CountDrawCalls();
    /// Counting on every frame: new steps are then made ahead, as in a window.
    void CountEveryFrame(bool on) { countsEveryFrame_ = on; }
    /// Of the counting: pictures are being made ahead.
    bool IsRasterisingAhead() const { return counting_.renderer && counting_.renderer->IsRasterisingAhead(); }

private:
    struct Target {
        Renderer& Open(std::unique_ptr<GraphicsDevice> (*createDevice)());

        std::unique_ptr<GraphicsDevice> device;
        std::unique_ptr<Renderer> renderer;
    };

    Target drawing_;
    Target counting_;
    bool countsEveryFrame_ = false;
};

}  // namespace cog
