/*
 * Turns the shorthand of scene and template files into plain JSON nodes, with templates filled in,
 * repeats written out and "set" applied. Lists go through `ExpandNodes`, which makes the copies of
 * each entry and expands them one by one; a node starts from its template, if it has one, and its
 * own keys are laid on top. Children take the same path again. Finished templates are cached, and
 * references to them hold until `ForgetExpandedTemplates`.
 */
#include "engine/scene/node_text.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/text.h"

namespace cog {
namespace {

// A null entry marks a template whose expansion is under way.
std::map<std::string, Json, std::less<>> expanded;

std::string NameOf(const Json& node) {
    const auto name = node.find("name");
    // A name of the wrong type counts as empty, so that this can also be used while reporting an
    // error.
    return name != node.end() && name->is_string() ? name->get<std::string>() : "";
}

void CollectNamed(Json& node, const std::string& name, bool deep, std::vector<Json*>& found) {
    const auto children = node.find("children");
    if (children == node.end()) return;
    for (Json& child : *children) {
        if (NameOf(child) == name) found.push_back(&child);
        if (deep) CollectNamed(child, name, deep, found);
    }
}

Json& Descendant(Json& node, const std::string& path) {
    Json* at = &node;
    for (const std::string& name : Split(path, '/')) {
        std::vector<Json*> found;
        CollectNamed(*at, name, false, found);
        if (found.empty()) CollectNamed(*at, name, true, found);
        // Each step must lead to exactly one node. Direct children are tried first, and deeper
        // ones only if none has the name.
        if (found.size() != 1) throw DataError(fmt::format("set: {} nodes match \"{}\"", found.size(), path));
        at = found.front();
    }
    return *at;
}

/// Lays `over` onto an expanded node: children are appended, "set" reaches into the descendants.
void Overlay(Json& node, const Json& over) {
    if (!over.is_object()) throw DataError("a node must be an object");
    for (auto item = over.begin(); item != over.end(); ++item) {
        const std::string& key = item.key();
        // These keys are instructions for the expansion and do not end up in the node.
        if (key == "template" || key == "repeat" || key == "each" || key == "set") continue;
        if (key == "children") {
            for (Json& child : ExpandNodes(*item)) node["children"].push_back(std::move(child));
        } else if (item->is_null()) {
            // Null takes away what the template gave, such as a whole component.
            node.erase(key);
        } else {
            MergeJson(node[key], *item);
        }
    }
    // Applied after the loop, so that paths can also reach children that `over` itself has just
    // added.
    const auto set = over.find("set");
    if (set == over.end()) return;
    for (const std::string& path : codec::KeysOf(*set)) Overlay(Descendant(node, path), set->at(path));
}

Json ExpandNode(const Json& source) {
    const auto base = source.find("template");
    // `node` is a copy, so the overlay leaves the cached template as it was.
    Json node = base == source.end() ? Json::object() : ExpandTemplate(codec::TextOf(*base));
    Overlay(node, source);
    return node;
}

/// A text that is just "{key}" becomes the value itself; inside a longer text it is spelt out.
void Substitute(Json& json, const Json& values) {
    if (json.is_structured()) {
        // Walks the values only; marks in keys stay as they are.
        for (Json& item : json) Substitute(item, values);
        return;
    }
    for (auto value = values.begin(); value != values.end() && json.is_string(); ++value) {
        const std::string mark = "{" + value.key() + "}";
        const std::string& text = codec::TextOf(json);
        // With i = 2, "{i}" becomes the number 2, while "Slot {i}" becomes the text "Slot 2". Once
        // the value is no longer a text, the loop ends.
        if (text == mark) {
            json = *value;
        } else if (text.find(mark) != std::string::npos) {
            json = ReplaceAll(text, mark, value->is_string() ? codec::TextOf(*value) : JsonText(*value));
        }
    }
}

/// One set of values for each copy that "repeat" or "each" asks for.
Json Repetitions(const Json& source) {
    Json rows = source.value("each", Json::array());
    if (source.contains("repeat")) {
        int count = 0;
        codec::Read(count, source["repeat"]);
        // "repeat" replaces the rows of "each" when both are given, and a negative count gives no
        // copies.
        rows = std::vector<Json>(std::max(count, 0), Json::object());
    }
    for (std::size_t i = 0; i < codec::ListSize(rows); ++i) {
        if (!rows[i].is_object()) throw DataError("\"each\" must list objects");
        // Three copies get i = 0, 1, 2 and n = 1, 2, 3, over any values of those names in the row.
        rows[i]["i"] = i;
        rows[i]["n"] = i + 1;
    }
    return rows;
}

void ExpandInto(Json& list, const Json& source) {
    if (!source.contains("repeat") && !source.contains("each")) return list.push_back(ExpandNode(source));
    for (const Json& values : Repetitions(source)) {
        Json copy = source;
        // Done before the expansion, so a mark can be part of a template's name, but marks inside
        // the template's file are not filled in. Nested lists are reached too: their "{i}" takes
        // the outer value.
        Substitute(copy, values);
        list.push_back(ExpandNode(copy));
    }
}

}  // namespace

Json ExpandNodes(const Json& nodes) {
    Json list = Json::array();
    for (std::size_t i = 0; i < codec::ListSize(nodes); ++i) {
        try {
            ExpandInto(list, nodes[i]);
        } catch (const DataError& error) {
            // Each level puts its name in front, so the message reads from the outermost node
            // inwards.
            throw DataError(fmt::format("{}: {}", NameOf(nodes[i]), error.what()));
        }
    }
    return list;
}

const Json& ExpandTemplate(std::string_view name) {
    // The new entry stays null until the expansion succeeds. If A uses B and B uses A, the second
    // request for A finds the null and stops.
    const auto [entry, isNew] = expanded.try_emplace(std::string(name));
    if (!isNew && entry->second.is_null())
        throw DataError(fmt::format("template \"{}\" contains itself", name));
    if (!isNew) return entry->second;
    const std::string file = fmt::format("templates/{}.json", name);
    try {
        entry->second = ExpandNode(Assets::ReadJson(file));
    } catch (const DataError& error) {
        // Without this the null would stay, and the next request would wrongly report a template
        // that contains itself.
        expanded.erase(entry);
        const std::string_view message = error.what();
        throw DataError(message.starts_with(file) ? std::string(message)
                                                  : fmt::format("{}: {}", file, message));
    }
    // Adds a name only if the template has none: "ui/Button" gives "Button".
    entry->second.emplace("name", name.substr(name.rfind('/') + 1));
    return entry->second;
}

void ForgetExpandedTemplates() { expanded.clear(); }

}  // namespace cog
