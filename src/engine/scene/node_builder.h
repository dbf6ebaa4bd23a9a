/// Turns a scene or template file into sleeping nodes. Engine-internal; ARCHITECTURE.md has the format.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cog {

/// Every operation throws a DataError that names the file and the node.
class NodeBuilder final : private FieldContext {
public:
    /// Reads the named colours and styles of assets/styles/.
    static void LoadStyles();

    NodeBuilder(std::string file, Node& holder);
    ~NodeBuilder() override;

    void BuildScene();
    void BuildTemplate(std::string_view name);
    /// Fills in the components, now that every node that they can name exists.
    void ReadFields();

private:
    void BuildNode(const Json& json, Node& parent);
    void ReadPlace(const Json& json, Node& node);
    void AddComponent(const std::string& name, const Json& fields, Node& node);
    void ReadComponent(Component& component, const Json& json);
    [[noreturn]] void Fail(const Node& node, std::string_view message) const;

    std::vector<Object*> Resolve(std::string_view path, Matcher matches) override;
    Node& FindNode(std::string_view path) const;
    Node& FindNearest(const std::string& name) const;

    std::string file_;
    Node& holder_;
    std::unique_ptr<Json> nodes_;
    std::vector<std::pair<Component*, const Json*>> unread_;
    Node* reading_ = nullptr;
};

}  // namespace cog
