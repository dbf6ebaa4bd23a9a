/*
 * Opens the game's window, shows its frames and turns SDL's events into WindowEvents. A frame
 * starts with BeginFrame or BeginFrameArea on the device and ends with Present, which looks at the
 * current render target to tell which of the two it was. Events are translated in State, which
 * moves mouse positions into the same phone-shaped area that Screen answers. ShowFailure needs no
 * window and brings up SDL's video side by itself.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <string_view>

#include "engine/platform/sdl_device.h"

namespace cog {
namespace {

using Kind = WindowEvent::Kind;

constexpr Pixel kBarColor{0x16, 0x17, 0x26, 0xff};
constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;
constexpr int kSmallestHeight = 320;
/// Leaves room for the title bar.
constexpr int kPercentOfDesktop = 92;

/// Keeps SDL's video side running for as long as it lives.
struct SdlVideo {
    SdlVideo() = default;
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo() {
        // SDL counts the starts of a subsystem, so only a start that succeeded may be paired with
        // a quit. Copying is forbidden because a copy would quit a second time.
        if (running) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    const bool running = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
};

/// With no display SDL quietly picks a driver that shows nothing.
bool HasDisplay(const SdlVideo& video) {
    if (!video.running) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver == "offscreen" || driver == "dummy";
    // A driver that shows nothing is accepted when it was asked for through the hint, which SDL
    // also reads from the environment.
    return !invisible || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

SdlPtr<SDL_Window> OpenWindow(const SdlVideo& video, const std::string& title) {
    if (!HasDisplay(video)) {
        throw std::runtime_error(title + " found no display to open its window on. Start it from a desktop.");
    }
    // The design size stands in when SDL cannot tell the bounds of the desktop.
    SDL_Rect desktop{0, 0, kDesignWidth, kDesignHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // A usable height of 1080 gives 1080 * 92 / 100 = 993, and the window becomes 993 * 1080 /
    // 1920 = 558 wide. The clamp keeps a tiny desktop from going below 320 and a huge one from
    // passing the design height.
    const int height = std::clamp(desktop.h * kPercentOfDesktop / 100, kSmallestHeight, kDesignHeight);
    // Lets the click that focuses the window count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               height * kDesignWidth / kDesignHeight, height,
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) ThrowSdlError("Cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), kSmallestHeight * kDesignWidth / kDesignHeight, kSmallestHeight);
    return window;
}

}  // namespace

// Without a display this returns silently, so the caller has to report the failure elsewhere as
// well if it must be seen.
void ShowFailure(const std::string& title, const std::string& message) {
    const SdlVideo video;
    if (HasDisplay(video))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

namespace {

/// A whole frame goes straight into the window. A frame that draws only parts of the screen again draws into
/// a picture of the screen that it keeps, which is then copied into the window: copying costs as much as a
/// few layers of drawing, which a whole frame would waste.
class WindowDevice final : public SdlDevice {
public:
    explicit WindowDevice(SDL_Window& window) : SdlDevice(CreateSdlRenderer(window)) {}

    // While a texture is the render target, SDL answers the size of that texture. BeginFrame and
    // Present therefore return to the window before they ask. The size of 1 by 1 remains if SDL
    // fails.
    SDL_Point OutputSize() const {
        SDL_Point size{1, 1};
        SDL_GetRendererOutputSize(Handle(), &size.x, &size.y);
        return size;
    }

    void BeginFrame(int width, int height, Pixel background) override {
        SetTarget(nullptr);
        // This frame bypasses the kept picture, which is out of date from here on.
        keptIsCurrent_ = false;
        const SDL_Point size = OutputSize();
        const bool hasBars = size.x != width || size.y != height;
        // Centres the frame: 750 by 1000 in a window of 1000 by 1000 starts at x = 125, with a bar
        // on each side.
        BeginArea({(size.x - width) / 2, (size.y - height) / 2, width, height}, background,
                  hasBars ? kBarColor : background);
    }

    void BeginFrameArea(int width, int height, Pixel background, PixelRect area) override {
        // Worked out before Keep runs, since Keep changes the very fields compared here.
        const bool fits = kept_ && keptWidth_ == width && keptHeight_ == height;
        if (!fits) Keep(width, height);
        SetTarget(kept_.get());
        // The first part drawn after a whole frame draws all of the kept picture, as it was not kept up.
        if (fits && keptIsCurrent_) return BeginPart(area, background);
        // In this case `area` is passed over and the whole picture is opened for drawing.
        BeginArea({0, 0, width, height}, background, background);
        keptIsCurrent_ = true;
    }

    void Present() {
        // The kept picture is the target only after BeginFrameArea. After BeginFrame the window
        // already holds everything and just needs presenting.
        if (kept_ && SDL_GetRenderTarget(Handle()) == kept_.get()) {
            SetTarget(nullptr);
            SDL_RenderSetViewport(Handle(), nullptr);
            SDL_RenderSetClipRect(Handle(), nullptr);
            const SDL_Point size = OutputSize();
            const SDL_Rect place{(size.x - keptWidth_) / 2, (size.y - keptHeight_) / 2, keptWidth_,
                                 keptHeight_};
            // Bars are needed only where the picture does not cover the window. The window is
            // painted in full each time, because SDL does not promise that its contents survive a
            // present.
            if (place.w != size.x || place.h != size.y) {
                SDL_SetRenderDrawColor(Handle(), kBarColor.r, kBarColor.g, kBarColor.b, SDL_ALPHA_OPAQUE);
                SDL_RenderClear(Handle());
            }
            SDL_RenderCopy(Handle(), kept_.get(), nullptr, &place);
        }
        SDL_RenderPresent(Handle());
    }

private:
    // Replaces the kept picture with an empty one of the new size, marked as out of date so that
    // the next part draws all of it. If creation fails, `kept_` is null, and the next
    // BeginFrameArea tries again.
    void Keep(int width, int height) {
        BeforeTextureChange();
        kept_.reset(
            SDL_CreateTexture(Handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
        AfterTextureChange();
        if (!kept_) ThrowSdlError("Cannot keep a picture of the screen");
        // The picture is copied pixel for pixel at its own size, so it needs neither blending nor
        // smoothing.
        SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
        keptWidth_ = width;
        keptHeight_ = height;
        keptIsCurrent_ = false;
    }

    void SetTarget(SDL_Texture* target) {
        if (SDL_GetRenderTarget(Handle()) != target && SDL_SetRenderTarget(Handle(), target) != 0)
            ThrowSdlError("Cannot draw the screen");
    }

    SdlPtr<SDL_Texture> kept_;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    /// Whether the kept picture shows the frame drawn last.
    bool keptIsCurrent_ = false;
};

// Several SDL events share one kind, so Restored can arrive without a Minimised before it, for
// example when the window is first shown.
std::optional<WindowEvent> TranslateWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::Exposed};
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::Minimised};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return WindowEvent{Kind::Restored};
        default: return std::nullopt;
    }
}

WindowEvent TranslateKey(Kind kind, SDL_Keycode key) {
    // Enter on the keypad gets the same name as the main key, and names are in lower case:
    // "Return" becomes "return".
    std::string name = SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
    for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
    return {.kind = kind, .text = std::move(name)};
}

}  // namespace

// Finds the largest centred area with a shape between 3:4 and 9:21. A window of 1920 by 1080 gives
// a width of 1080 * 3 / 4 = 810 and {555, 0, 810, 1080}. One of 400 by 2000 gives a height of 400
// * 21 / 9 = 933 and {0, 533, 400, 933}. Neither side falls below 1, even for a window of size 0.
PixelRect FitPhoneScreen(int windowWidth, int windowHeight) {
    const int width = std::max(1, std::min(windowWidth, windowHeight * 3 / 4));
    const int height = std::max(1, std::min(windowHeight, windowWidth * 21 / 9));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

struct Window::State {
    explicit State(const std::string& title) : window(OpenWindow(video, title)), device(*window) {}

    PixelRect Screen() const {
        const SDL_Point size = device.OutputSize();
        return FitPhoneScreen(size.x, size.y);
    }

    /// On a dense display the mouse is measured in points, which are larger than pixels.
    WindowEvent At(Kind kind, int x, int y) const {
        int widthInPoints = 1;
        SDL_GetWindowSize(window.get(), &widthInPoints, nullptr);
        // A window 1000 points wide with 2000 pixels has a density of 2, so a click at x = 300
        // lands on pixel 600, less the left edge of the screen area. Positions over the bars come
        // out negative or beyond the area's size.
        const float density = static_cast<float>(device.OutputSize().x) / static_cast<float>(widthInPoints);
        const PixelRect screen = Screen();
        return {kind, static_cast<float>(x) * density - static_cast<float>(screen.x),
                static_cast<float>(y) * density - static_cast<float>(screen.y)};
    }

    /// SDL reports the first finger on a touch screen as the left button too.
    std::optional<WindowEvent> Translate(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return At(event.button.state == SDL_PRESSED ? Kind::TouchDown : Kind::TouchUp, event.button.x,
                          event.button.y);
            // Sent whether or not a button is held, so the receiver has to remember the last
            // TouchDown.
            case SDL_MOUSEMOTION: return At(Kind::TouchMove, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: return WindowEvent{.kind = Kind::Wheel, .wheel = event.wheel.preciseY};
            case SDL_KEYDOWN:
                // A held key reports once, except backspace, which keeps repeating so that text
                // can be erased by holding it.
                if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return std::nullopt;
                return TranslateKey(Kind::KeyDown, event.key.keysym.sym);
            case SDL_KEYUP: return TranslateKey(Kind::KeyUp, event.key.keysym.sym);
            case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
            case SDL_WINDOWEVENT: return TranslateWindowChange(event.window);
            case SDL_APP_WILLENTERBACKGROUND: return WindowEvent{Kind::Minimised};
            case SDL_APP_DIDENTERFOREGROUND: return WindowEvent{Kind::Restored};
            case SDL_QUIT: return WindowEvent{Kind::Quit};
            default: return std::nullopt;
        }
    }

    // The order of these three matters: the window needs the video side and the device needs the
    // window. They are destroyed in reverse, so the renderer goes before its window and SDL's
    // video side stops last.
    SdlVideo video;
    SdlPtr<SDL_Window> window;
    WindowDevice device;
};

Window::Window(const std::string& title) : state_(std::make_unique<State>(title)) {}

// Defined here, where State is complete, because the unique_ptr has to be able to delete it.
Window::~Window() = default;

PixelRect Window::Screen() const { return state_->Screen(); }

GraphicsDevice& Window::Device() { return state_->device; }

void Window::Present() { state_->device.Present(); }

void Window::SetIcon(const Bitmap& icon) {
    const SdlPtr<SDL_Surface> surface = ViewAsSurface(icon);
    // SDL makes its own copy of the icon, so the view and the bitmap may go afterwards. If no view
    // can be made, the window keeps the icon it has.
    if (surface) SDL_SetWindowIcon(state_->window.get(), surface.get());
}

// Skips events that translate to nothing, so an empty answer means that the queue has run dry.
std::optional<WindowEvent> Window::PollEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = state_->Translate(event)) return translated;
    }
    return std::nullopt;
}

// Passing null leaves the event in the queue for PollEvent, which may still find nothing in it to
// report.
void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

}  // namespace cog
