/*
 * Registers the commands that drive the engine, look into it and edit its stores. Each handler
 * reads its arguments in the order typed, then calls the driver, the engine or a store, or fills
 * in the JSON answer. Input commands add nothing to the answer, while inspection commands step no
 * frames, so several in a row describe the same moment. The two stores share one pair of handlers,
 * told apart by the function that fetches the store.
 */
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "playtest/memory_use.h"
#include "playtest/playtest.h"

namespace cog {
namespace {

/// Writes a reference as the path of its node.
class Inspection final : public FieldContext {
public:
    Inspection() { writeState = true; }

    // A component and its node give the same path. Whatever is neither keeps the base class's
    // naming.
    std::string NameOf(Object& object) override {
        if (const auto* component = dynamic_cast<const Component*>(&object)) return component->node().Path();
        const auto* node = dynamic_cast<const Node*>(&object);
        return node ? node->Path() : FieldContext::NameOf(object);
    }
};

Json Pixels(Vec2 point) { return {RoundToInt(point.x), RoundToInt(point.y)}; }

Json ListItems(const std::vector<ScreenItem>& items, const char* textKey) {
    Json list = Json::array();
    // These names bind by position, so they must follow the field order of ScreenItem.
    for (const auto& [text, path, rect, overflows] : items) {
        // Left, top, width, height: corners (10, 20) and (110, 60) give [10, 20, 100, 40].
        const Json box = {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x),
                          RoundToInt(rect.Size().y)};
        list.push_back({{textKey, text}, {"path", path}, {"rect", box}});
        if (overflows) list.back()["overflows"] = true;
    }
    return list;
}

void DescribeScreen(Arguments&, Json& answer) {
    answer["scene"] = Scenes::CurrentName();
    answer["frame"] = Time::Frame();
    answer["texts"] = ListItems(Driver::Texts(), "text");
    answer["controls"] = ListItems(Driver::Controls(), "label");
}

void Find(Arguments& arguments, Json& answer) {
    const std::string name = arguments.Word();
    const ComponentType* type = ComponentTypes::Find(name);
    // A wrong name is an error, whereas a known class with no component found answers an empty
    // list.
    if (!type) throw std::invalid_argument("no component class is named " + name);
    Json objects = Json::array();
    for (const Component* component : Scenes::FindAll<Component>()) {
        if (!type->matches(component)) continue;
        Inspection inspection;
        Json fields;
        Fields::Of(*component).Write(fields, inspection);
        const Node& node = component->node();
        objects.push_back({{"path", node.Path()},
                           {"active", node.IsActiveInScene()},
                           {"at", Pixels(Driver::ScreenPoint(node))},
                           {"fields", fields}});
    }
    answer["objects"] = std::move(objects);
}

void ReportStats(Driver& driver, Json& answer) {
    // Taking the costs empties them, so each report covers the frames since the last one; with
    // none run, the times are 0.
    const FrameCosts costs = driver.TakeCosts();
    answer["frames"] = costs.milliseconds.size();
    // Percentile(1) picks the last of the sorted times, hence the maximum.
    answer["update_ms"] = {
        {"mean", costs.Mean()}, {"p99", costs.Percentile(0.99)}, {"max", costs.Percentile(1)}};
    answer["allocations"] = costs.allocations;
    answer["nodes"] = Scenes::NodeCount();
    answer["draw_calls"] = driver.DrawCalls();
    answer["rss_mb"] = ResidentMebibytes();
    answer["errors"] = Log::ErrorCount();
}

// `store` is kept as a function and called when a command runs, not when it is added.
void AddStoreCommands(Playtest& playtest, const char* read, const char* write, Store& (*store)()) {
    playtest.Add(read, [store](Arguments& arguments, Json& answer) {
        // A key with no text reads as JSON null.
        answer["value"] = ParseJson(store().GetText(arguments.Word()).value_or("null"));
    });
    playtest.Add(write, [store](Arguments& arguments, Json&) {
        const std::string key = arguments.Word();
        // Parsing and printing again stores JsonText's form of the value, not the text as typed.
        store().SetText(key, JsonText(ParseJson(arguments.Rest())));
    });
}

}  // namespace

void AddInputCommands(Playtest& playtest) {
    // The handlers outlive this function and refer to the driver itself, so the driver must live
    // as long as they can be called.
    Driver& driver = playtest.driver;
    playtest.Add("step", [&](Arguments& arguments, Json&) { driver.Step(arguments.Integer()); });
    playtest.Add("wait",
                 [&](Arguments& arguments, Json&) { driver.Wait(static_cast<float>(arguments.Number())); });
    playtest.Add("down", [&](Arguments& arguments, Json&) { driver.Down(arguments.Point()); });
    playtest.Add("move", [&](Arguments& arguments, Json&) { driver.Move(arguments.Point()); });
    playtest.Add("up", [&](Arguments&, Json&) { driver.Up(); });
    playtest.Add("tap", [&](Arguments& arguments, Json&) { driver.Tap(arguments.Point()); });
    playtest.Add("drag", [&](Arguments& arguments, Json&) {
        // C++ leaves the order of evaluating call arguments open, so the first point is read in a
        // statement of its own.
        const Vec2 from = arguments.Point();
        driver.Drag(from, arguments.Point());
    });
    playtest.Add("press", [&](Arguments& arguments, Json&) { driver.Press(arguments.Rest()); });
    playtest.Add("key", [&](Arguments& arguments, Json&) { driver.PressKey(arguments.Rest()); });
    playtest.Add("type", [&](Arguments& arguments, Json&) { driver.Type(arguments.Rest()); });
    playtest.Add("background", [&](Arguments&, Json&) { driver.SetInBackground(true); });
    playtest.Add("foreground", [&](Arguments&, Json&) { driver.SetInBackground(false); });
    // Shifts only the wall clock: 3600 puts it an hour ahead, while the time since boot stays and
    // no frame runs.
    playtest.Add("clock", [&](Arguments& arguments, Json&) {
        driver.clock().wall = driver.clock().wall.AddSeconds(arguments.Number());
    });
    playtest.Add("quit", [](Arguments&, Json&) { Engine::RequestQuit(); });
}

void AddInspectionCommands(Playtest& playtest) {
    Driver& driver = playtest.driver;
    playtest.Add("screen", DescribeScreen);
    playtest.Add("find", Find);
    playtest.Add("shot", [&](Arguments& arguments, Json&) { driver.Shot(arguments.Rest()); });
    playtest.Add("stats", [&](Arguments&, Json& answer) { ReportStats(driver, answer); });
}

void AddStorageCommands(Playtest& playtest) {
    AddStoreCommands(playtest, "saved", "put", Storage::Saves);
    AddStoreCommands(playtest, "pref", "putpref", Storage::Prefs);
}

}  // namespace cog
