/*
 * Drives background scene loads and unloads through one routine that steps frame by frame, reports
 * progress, calls the completion and, if asked, lets the scene activate. The routine and the
 * caller share the same operation object. The rest measures frame rates over full seconds, scales
 * the value picture of a bar, and builds text, heap and safe-area reports.
 */
#include "utilities/common/scene_loader.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/frame_time.h"
#include "utilities/common/debug.h"
#include "utilities/common/scheduler/step_routine_host.h"

namespace cog {

COG_COMPONENT(Benchmark);

namespace {

constexpr float kFakeShare = 0.2f;
constexpr float kFullSecond = 1;
constexpr int kNoFrameRateYet = 1000;
constexpr double kMebibyte = 1'048'576;

// Ties go to the even neighbour in the default rounding mode: 59.5 and 60.5 both give 60.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

Routine Loading(std::shared_ptr<SceneLoad> operation, bool autoActive, Callback<float> onProgress,
                Callback<> onCompleted, float fixedLoadTime) {
    // With a least load time, half-ready shows 0.5 - 0.2 = 0.3 and ready shows 0.8, which is where
    // the filling loop below takes over.
    const float offset = fixedLoadTime > 0 ? kFakeShare : 0;
    onProgress(0);
    const double start = Time::SinceStartup();
    while (true) {
        const float progress = std::clamp(operation->progress / SceneLoad::kReady, 0.f, 1.f);
        onProgress(progress - offset);
        co_await NextFrame{};
        // Full progress also ends the wait, because activation may still be held here and is
        // released only after the loop. The value was read before the frame passed, so a full one
        // is reported first and the loop ends a frame later.
        if (operation->isDone || progress >= 1) break;
    }
    // A least time of 3 s and a load of 2 s leave 1 s to fill; at t = 0.5 the report is 0.8 + 0.5
    // * 0.2 = 0.9. When nothing is left, extra is zero or negative and the loop is skipped, which
    // also keeps the division away from zero.
    const auto extra = static_cast<float>(fixedLoadTime - (Time::SinceStartup() - start));
    for (float t = 0; extra > 0;) {
        t += Time::Delta();
        if (t > extra) break;
        onProgress(1 - kFakeShare + t / extra * kFakeShare);
        co_await NextFrame{};
    }
    onProgress(1);
    onCompleted();
    // Comes after onCompleted, so the callback runs before this routine lets the scene activate.
    // Unloads pass false and leave the flag alone.
    if (autoActive) operation->allowActivation = true;
}

void Finished(Callback<float>& onProgress, Callback<>& onCompleted) {
    onProgress(1);
    onCompleted();
}

std::string MemoryLine(const char* name, std::size_t bytes) {
    // The cast cuts off the fraction, so 1.9 MiB prints as 1mb.
    return fmt::format("\n{}: {}mb", name, static_cast<std::size_t>(static_cast<double>(bytes) / kMebibyte));
}

}  // namespace

namespace SceneLoader {

std::shared_ptr<SceneLoad> LoadScene(std::string_view name, bool additive, bool autoActive,
                                     Callback<float> onProgress, Callback<> onCompleted,
                                     float fixedLoadTime) {
    if (additive && Scenes::IsLoaded(name)) {
        Finished(onProgress, onCompleted);
        return nullptr;
    }
    auto operation = Scenes::LoadInBackground(name, additive ? SceneMode::Add : SceneMode::Replace);
    // Held before the routine starts, so that activation waits for Loading or for the caller.
    operation->allowActivation = false;
    StepRoutineUtil::StartRoutine(Owner::Process(), Loading(operation, autoActive, std::move(onProgress),
                                                            std::move(onCompleted), fixedLoadTime));
    return operation;
}

void LoadScene(std::string_view name, bool additive) {
    if (!Scenes::IsLoaded(name)) Scenes::Load(name, additive ? SceneMode::Add : SceneMode::Replace);
}

std::shared_ptr<SceneLoad> UnloadScene(std::string_view name, Callback<float> onProgress,
                                       Callback<> onCompleted) {
    // A caller that waits for the completion must hear of it, loaded or not.
    if (!Scenes::IsLoaded(name)) {
        Finished(onProgress, onCompleted);
        return nullptr;
    }
    auto operation = Scenes::Unload(name);
    StepRoutineUtil::StartRoutine(
        Owner::Process(), Loading(operation, false, std::move(onProgress), std::move(onCompleted), 0));
    return operation;
}

}  // namespace SceneLoader

void FPSCounter::Update(float frameTime) {
    updated = false;
    mTimeEslap += frameTime;
    mCountFrame += 1;
    if (mTimeEslap < kFullSecond) return;
    // Divides by the time really counted, not by one second: 50 frames in 1.02 s give 49. The
    // overshoot is thus already used, and both counters restart from zero.
    fps = RoundHalfToEven(static_cast<float>(mCountFrame) / mTimeEslap);
    mTimeEslap = 0;
    mCountFrame = 0;
    updated = true;
}

Benchmark& Benchmark::Instance() {
    if (!mInstance) {
        const Ref<Node> node = Node::Create("Benchmark");
        mInstance = node->AddComponent<Benchmark>();
        // Stays disabled so that Update counts nothing until StartBenchmark enables it.
        mInstance->SetEnabled(false);
    }
    return *mInstance;
}

void Benchmark::StartBenchmark(float duration, Callback<int, int, int> onFinished, float delayStart) {
    mDelayStart = delayStart;
    mBenchmarkDuration = duration;
    // Starts high so that the first measured second replaces it. A run that completes no counting
    // second reports this value as the minimum and 0 as the maximum.
    minFps = kNoFrameRateYet;
    maxFps = 0;
    mOnFinishedBenchmark = std::move(onFinished);
    SetEnabled(true);
}

void Benchmark::OnStart() {
    if (!mInstance) mInstance = this;
    if (mInstance.Get() != this) node().Destroy();
}

void Benchmark::Update() {
    const float frame = Time::Delta();
    if (mDelayStart > 0) {
        mDelayWait += frame;
        // The frame that crosses the delay is counted in full: with a delay of 1 s and frames of
        // 0.4 s, the third frame is the first one measured.
        if (mDelayWait < mDelayStart) return;
    }
    mElapsedTime += frame;
    mCountFrame += 1;
    if (mElapsedTime >= kFullSecond) {
        fps = RoundHalfToEven(static_cast<float>(mCountFrame) / mElapsedTime);
        maxFps = std::max(maxFps, fps);
        minFps = std::min(minFps, fps);
        mElapsedTime = 0;
        mCountFrame = 0;
    }
    // Runs down only after the delay. A second cut off by the end is not measured, so 2.5 s from
    // zeroed counters give two measurements.
    mBenchmarkDuration -= frame;
    if (mBenchmarkDuration > 0) return;
    SetEnabled(false);
    mOnFinishedBenchmark(fps, minFps, maxFps);
}

SpriteRenderer* CustomProgressBar::Value() {
    if (_sprProgressBarValue || !sprProgressBar) return _sprProgressBarValue.Get();
    // Searches from each child instead of from the background node, so the background's own
    // picture is not taken for the value. A failed search caches nothing, and the next call looks
    // again.
    for (const Ref<Node>& child : sprProgressBar->node().Children()) {
        _sprProgressBarValue = child->GetComponentInChildren<SpriteRenderer>();
        if (_sprProgressBarValue) break;
    }
    return _sprProgressBarValue.Get();
}

float CustomProgressBar::fillAmount() {
    SpriteRenderer* value = Value();
    return value ? value->node().LocalScale().x : 0;
}

void CustomProgressBar::SetFillAmount(float amount) {
    SpriteRenderer* value = Value();
    if (!value) return;
    Vec3 scale = value->node().LocalScale();
    // Only x changes, so the picture keeps its height. fillAmount() reads this scale back, which
    // makes the node the sole store of the amount.
    scale.x = std::clamp(amount, 0.f, 1.f);
    value->node().SetLocalScale(scale);
}

void CustomProgressBar::SetActive(bool value) {
    if (sprProgressBar) sprProgressBar->node().SetActive(value);
}

Color CustomProgressBar::bgColor() const { return sprProgressBar ? sprProgressBar->color : colors::kWhite; }

void CustomProgressBar::SetBgColor(Color color) {
    if (sprProgressBar) sprProgressBar->color = color;
}

Color CustomProgressBar::valueColor() {
    SpriteRenderer* value = Value();
    return value ? value->color : colors::kWhite;
}

void CustomProgressBar::SetValueColor(Color color) {
    if (SpriteRenderer* value = Value()) value->color = color;
}

Node* CustomProgressBar::node() const { return sprProgressBar ? &sprProgressBar->node() : nullptr; }

namespace MiscHelper {

void SeparateStringAndNum(std::string_view text, std::string& numberPart, std::string& stringPart) {
    static const std::regex kNumber(R"([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)");
    // The match holds iterators into the searched string, so this copy must outlive it.
    const std::string whole(text);
    std::smatch found;
    numberPart.clear();
    stringPart = whole;
    if (!std::regex_search(whole, found, kNumber)) return;
    numberPart = found.str();
    // Removal is by text, not by number: "a1b12" gives "1" and leaves "ab2". Each search resumes
    // at the cut, so a copy formed across it stays.
    for (auto at = stringPart.find(numberPart); at != std::string::npos;
         at = stringPart.find(numberPart, at)) {
        stringPart.erase(at, numberPart.size());
    }
}

std::string JoinString(std::string_view separator, const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (text.empty()) continue;
        // Tests the result rather than the position, so leading empty texts add no separator: "",
        // "a", "", "b" joined with "-" give "a-b".
        if (!joined.empty()) joined += separator;
        joined += text;
    }
    return joined;
}

void Reverse(std::string& text) { std::ranges::reverse(text); }

std::string LogMemoryUsages(bool printLog) {
    const struct mallinfo2 heap = mallinfo2();
    // The arena figure leaves out blocks mapped on their own, so hblkhd is added to both sums and
    // cancels in their difference. With arena 10, mapped 4 and used 6, reserved is 14, allocated
    // 10 and the rest 4.
    const std::size_t reserved = heap.arena + heap.hblkhd;
    const std::size_t allocated = heap.uordblks + heap.hblkhd;
    const std::string report =
        MemoryLine("Total Reserved memory", reserved) + MemoryLine("Allocated memory", allocated) +
        MemoryLine("Reserved but not allocated", reserved - allocated) +
        MemoryLine("Heap used size", heap.uordblks) + MemoryLine("Heap size", heap.arena);
    if (printLog) Log::Info("{}", report);
    return report;
}

void CollectGC() {
    Log::Info("BEFORE\n{}", LogMemoryUsages(false));
    // The 0 asks for no spare room to be kept at the top of the heap.
    malloc_trim(0);
    Log::Info("AFTER\n{}", LogMemoryUsages(false));
}

std::string SafeAreaText(Vec2 screen, Rect safe, Vec2 offsetTop, Vec2 offsetBottom) {
    return fmt::format(
        "Screen size: (width:{}, height:{})\nSafe area: (x:{}, y:{}, width:{}, height:{})"
        "\nOffset Top: (width:{}, height:{})\nOffset Bottom: (width:{}, height:{})",
        screen.x, screen.y, safe.min.x, safe.min.y, safe.Size().x, safe.Size().y, offsetTop.x, offsetTop.y,
        offsetBottom.x, offsetBottom.y);
}

void LogScreenSafeArea() {
    if (!Debug::IsOn()) return;
    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    // On a 1000x2000 screen with a safe area at (0, 100) sized 1000x1800, the top offset is (0,
    // 50) and the bottom one (0, -50).
    Debug::Log(SafeAreaText(screen, safe, (screen - safe.Size() - safe.min) * 0.5f, safe.min * -0.5f));
}

}  // namespace MiscHelper
}  // namespace cog
