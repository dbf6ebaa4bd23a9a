/*
 * Builds sleeping nodes from expanded JSON in two passes, so that a component can refer to a node
 * that comes later in the file. The first pass makes the nodes, sets their places and attaches
 * components with default values, noting where each one's JSON lies. `ReadFields` is the second
 * pass: it fills the components and looks up the nodes they name, starting from the node that owns
 * the component. Styles must be loaded before that pass, and the JSON must stay alive until it
 * ends.
 */
#include "engine/scene/node_builder.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/scene/node_text.h"
#include "engine/scene/scenes.h"

namespace cog {
namespace {

// Styles by name, as written in the sheets; a style based on another is merged only when
// `WithStyle` asks for it.
std::map<std::string, Json> styles;

// Any key of a node that is not listed here is taken for the name of a component, so a new node
// key must be added here too.
constexpr std::string_view kNodeKeys[] = {"name", "active", "tag",   "position", "angle",    "euler", "scale",
                                          "size", "anchor", "pivot", "margin",   "children", "note"};

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

// Equal corners pin the node to a point; where they differ, it stretches with its parent on that
// axis.
const AnchorPreset kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
};

template <class T>
void ReadKey(const Json& json, const char* key, T& value) {
    // A missing key leaves `value` as it was, so defaults stand.
    const auto found = json.find(key);
    if (found == json.end()) return;
    try {
        FromJson(*found, value);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", key, error.what()));
    }
}

Rect ReadAnchors(const Json& json) {
    if (!json.is_string()) {
        std::array<float, 4> corners{};
        FromJson(json, corners);
        // The four numbers are min x, min y, max x, max y: [0, 0, 1, 0.5] is the lower half of the
        // parent.
        return {{corners[0], corners[1]}, {corners[2], corners[3]}};
    }
    for (const AnchorPreset& preset : kAnchors) {
        if (preset.name == codec::TextOf(json)) return {preset.min, preset.max};
    }
    throw DataError("unknown anchor " + JsonText(json));
}

/// Stretches the node over its parent, less [left, top, right, bottom] or one number for all four.
void ApplyMargin(const Json& json, Node& node) {
    std::array<float, 4> sides{};
    if (json.is_number()) {
        sides.fill(json.get<float>());
    } else {
        FromJson(json, sides);
    }
    const auto [left, top, right, bottom] = sides;
    const Vec2 taken{left + right, top + bottom};
    node.SetAnchors({0, 0}, {1, 1});
    node.SetSizeDelta(-taken);
    // For [10, 20, 30, 40] and a centred pivot, `taken` is {40, 60} and the position {-10, 10}. In
    // a parent 200 wide the node is then 160 wide and runs from -90 to 70 about the middle, which
    // leaves 10 on the left and 30 on the right.
    node.SetAnchoredPosition(Vec2{left, bottom} - taken * node.Pivot());
}

/// The fields of the style that `json` names, if any, under its own.
Json WithStyle(const Json& json) {
    const auto name = json.find("style");
    if (name == json.end()) return json;
    const auto style = styles.find(codec::TextOf(*name));
    if (style == styles.end()) throw DataError("unknown style " + JsonText(*name));
    // The style may name a style of its own, so the deepest one is laid down first and the fields
    // of `json` win last.
    Json merged = WithStyle(style->second);
    MergeJson(merged, json);
    // The merge brought the key back in; it is not a field of the component.
    merged.erase("style");
    return merged;
}

void CollectNamed(const Node& node, const std::string& name, const Node* searched,
                  std::vector<Node*>& found) {
    for (const auto& child : node.OwnedChildren()) {
        if (child->Name() == name) found.push_back(child.get());
        // `searched` is a direct child whose inside was already looked through. Its own name still
        // counts, and deeper levels need no such exception.
        if (child.get() != searched) CollectNamed(*child, name, nullptr, found);
    }
}

/// A child of that name, or else the only such descendant; null when there is none.
Node* FindBelow(const Node& scope, const std::string& name, const Node* searched = nullptr) {
    // A direct child wins even if deeper nodes share its name; only a tie among deeper nodes is an
    // error.
    if (const Ref<Node> child = scope.Find(name)) return child;
    std::vector<Node*> found;
    CollectNamed(scope, name, searched, found);
    if (found.size() > 1)
        throw DataError(fmt::format("\"{}\" could be {} or {}", name, found[0]->Path(), found[1]->Path()));
    return found.empty() ? nullptr : found.front();
}

Object* Pick(Node& node, FieldContext::Matcher matches) {
    if (matches(node)) return &node;
    for (const auto& component : node.Components()) {
        if (matches(*component)) return component.get();
    }
    return nullptr;
}

}  // namespace

void NodeBuilder::LoadStyles() {
    // This frees JSON that a builder may still point into, so styles must not be loaded between
    // `BuildTemplate` and `ReadFields`.
    ForgetExpandedTemplates();
    styles.clear();
    for (const std::string& name : Assets::List("styles", ".json")) {
        const std::string file = fmt::format("styles/{}.json", name);
        const Json sheet = Assets::ReadJson(file);
        try {
            std::map<std::string, Color> named;
            ReadKey(sheet, "colors", named);
            for (const auto& [key, color] : named) codec::DefineColor(key, color);
            if (!sheet.contains("styles")) continue;
            for (const std::string& key : codec::KeysOf(sheet["styles"])) {
                // The map is shared by all sheets, so a name used twice is refused even across
                // files and no sheet silently wins.
                if (!styles.emplace(key, sheet["styles"][key]).second)
                    throw DataError("a second style named " + key);
            }
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}: {}", file, error.what()));
        }
    }
}

NodeBuilder::NodeBuilder(std::string file, Node& holder) : file_(std::move(file)), holder_(holder) {}
NodeBuilder::~NodeBuilder() = default;

void NodeBuilder::BuildScene() {
    const Json source = Assets::ReadJson(file_);
    try {
        // Kept in a member because `unread_` holds pointers into it until `ReadFields` is done.
        nodes_ = std::make_unique<Json>(ExpandNodes(source));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", file_, error.what()));
    }
    for (const Json& node : *nodes_) BuildNode(node, holder_);
}

// The pointers kept from here lead into the cache of expanded templates, which stays put while
// other templates are added.
void NodeBuilder::BuildTemplate(std::string_view name) { BuildNode(ExpandTemplate(name), holder_); }

void NodeBuilder::BuildNode(const Json& json, Node& parent) {
    Node& node = parent.AddSleepingChild("");
    try {
        ReadPlace(json, node);
        for (auto item = json.begin(); item != json.end(); ++item) {
            if (std::ranges::count(kNodeKeys, item.key()) == 0) AddComponent(item.key(), *item, node);
        }
    } catch (const DataError& error) {
        Fail(node, error.what());
    }
    // Children are built outside the `try`, since their errors already carry the file and the
    // path.
    const auto children = json.find("children");
    if (children == json.end()) return;
    for (const Json& child : *children) BuildNode(child, node);
}

// Writes most fields directly: the node is new and still stale, so there is nothing to mark.
void NodeBuilder::ReadPlace(const Json& json, Node& node) {
    ReadKey(json, "name", node.name_);
    if (node.name_.empty()) throw DataError("a node needs a name");
    ReadKey(json, "active", node.active_);
    ReadKey(json, "tag", node.tag_);
    ReadKey(json, "position", node.position_);
    // Turns about x and y, which draw as foreshortening; "angle" is the turn about z alone.
    ReadKey(json, "euler", node.euler_);
    // Read after "euler", so it wins for z: [0, 0, 30] with an angle of 45 turns the node by 45.
    ReadKey(json, "angle", node.euler_.z);
    ReadKey(json, "scale", node.scale_);
    ReadKey(json, "size", node.sizeDelta_);
    ReadKey(json, "pivot", node.pivot_);
    // Has to follow the pivot, which it uses, and replaces any position and size read above. An
    // "anchor" comes after it and overrides the anchors that the margin set.
    if (json.contains("margin")) ApplyMargin(json["margin"], node);
    if (!json.contains("anchor")) return;
    const Rect anchors = ReadAnchors(json["anchor"]);
    node.SetAnchors(anchors.min, anchors.max);
}

void NodeBuilder::AddComponent(const std::string& name, const Json& fields, Node& node) {
    const ComponentType* type = ComponentTypes::Find(name);
    if (!type || !type->create) throw DataError(fmt::format("unknown component \"{}\"", name));
    // `fields` must be part of the stored JSON, not a temporary, because only its address is kept.
    unread_.emplace_back(&node.Attach(type->create()), &fields);
}

void NodeBuilder::ReadFields() {
    for (const auto& [component, json] : unread_) {
        // Paths in the fields are looked up from this node, and errors are reported against it.
        reading_ = &component->node();
        try {
            ReadComponent(*component, *json);
        } catch (const DataError& error) {
            Fail(*reading_, fmt::format("{}: {}", ComponentTypes::NameOf(*component), error.what()));
        }
    }
}

void NodeBuilder::ReadComponent(Component& component, const Json& json) {
    Fields fields = Fields::Of(component);
    // Added before the read, so that the JSON or its style can set the flag like any other field.
    fields("enabled", component.enabled_);
    if (json.contains("style")) return fields.Read(WithStyle(json), *this);
    fields.Read(json, *this);
}

void NodeBuilder::Fail(const Node& node, std::string_view message) const {
    const std::string path = node.Path();
    // A path starts with a slash when its topmost node has no name.
    throw DataError(fmt::format("{}: {}: {}", file_, path.substr(path.starts_with('/') ? 1 : 0), message));
}

std::vector<Object*> NodeBuilder::Resolve(std::string_view path, Matcher matches) {
    const bool allChildren = path == "*" || path.ends_with("/*");
    const std::string_view nodePath = !allChildren  ? path
                                      : path == "*" ? "."
                                                    : path.substr(0, path.size() - 2);
    Node& node = FindNode(nodePath);
    std::vector<Object*> found;
    for (Node* candidate : allChildren ? node.Children() : std::vector<Ref<Node>>{&node}) {
        if (Object* match = Pick(*candidate, matches)) found.push_back(match);
    }
    if (found.empty()) throw DataError(fmt::format("\"{}\" has no component of the right class", path));
    return found;
}

Node& NodeBuilder::FindNode(std::string_view path) const {
    // The rest is one template name, slashes included, and is not walked step by step.
    if (path.starts_with('@')) return *Scenes::Template(path.substr(1));
    Node* at = nullptr;
    for (const std::string& step : Split(path, '/')) {
        Node* from = at ? at : reading_;
        if (step == ".") {
            at = from;
        } else if (step == "..") {
            // The holder is the limit: a step up from it ends in the error below.
            at = from == &holder_ ? nullptr : from->parent_;
        } else {
            // Only a first name is searched for outwards; after any other step, names are looked
            // up below the node reached.
            at = at ? FindBelow(*at, step) : &FindNearest(step);
        }
        if (!at) throw DataError(fmt::format("there is no node \"{}\"", path));
    }
    return *at;
}

Node& NodeBuilder::FindNearest(const std::string& name) const {
    const Node* searched = nullptr;
    // Climbs from the node being read to the holder, which must be above it, and skips the branch
    // it came from. For "Title" on Shop/Button it looks below Button, then below Shop, then below
    // the holder, so a nearer "Title" hides one further out.
    for (const Node* scope = reading_; searched != &holder_; scope = scope->parent_) {
        if (Node* found = FindBelow(*scope, name, searched)) return *found;
        searched = scope;
    }
    throw DataError(fmt::format("there is no node \"{}\"", name));
}

}  // namespace cog
