/// Named collections of assets set up in scene data, looked up by name or position with a default for a
/// miss, and references that accept only templates carrying a given component.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/render/sprite.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/component.h"
#include "utilities/common/assets/asset_reference.h"
#include "utilities/common/debug.h"

namespace cog {

namespace detail {

inline std::string NameOf(const Sprite& sprite) { return std::string(sprite.Name()); }
inline std::string NameOf(const Ref<Node>& node) { return node ? node->Name() : std::string(); }
inline bool IsEmpty(const Sprite& sprite) { return !sprite; }
inline bool IsEmpty(const Ref<Node>& node) { return !node; }
inline std::string TypeName(const Sprite*) { return "Sprite"; }
inline std::string TypeName(const Ref<Node>*) { return "GameObject"; }

inline std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace detail

/// The lookups shared by the fixed and the growing collection.
template <class T, class Source>
class AssetsLookup {
public:
    AssetsLookup() = default;
    AssetsLookup(Source assets, T fallback) : source(std::move(assets)), defaultAsset(std::move(fallback)) {}
    virtual ~AssetsLookup() = default;
    AssetsLookup(const AssetsLookup&) = default;
    AssetsLookup& operator=(const AssetsLookup&) = default;

    AssetsLookup& Init(Source assets, T fallback) {
        source = std::move(assets);
        defaultAsset = std::move(fallback);
        return *this;
    }

    /// Ignores case; the default after a log line when none matches.
    T GetAsset(std::string_view name) const {
        const std::string wanted = detail::Lower(std::string(name));
        for (const T& asset : source) {
            if (!detail::IsEmpty(asset) && !name.empty() && detail::Lower(detail::NameOf(asset)) == wanted)
                return asset;
        }
        Debug::LogError(fmt::format("Not found {} with name {}", TypeName(), name));
        return defaultAsset;
    }

    T GetAsset(int index) const {
        if (index >= 0 && index < static_cast<int>(std::size(source))) return source[index];
        Debug::LogError(fmt::format("Index {} {} is invalid!", index, TypeName()));
        return defaultAsset;
    }

    /// Minds case; -1 after a log line when none matches.
    int GetAssetIndex(std::string_view name) const {
        for (int index = 0; index < static_cast<int>(std::size(source)); ++index) {
            const T& asset = source[index];
            if (!detail::IsEmpty(asset) && detail::NameOf(asset) == name) return index;
        }
        Debug::LogError(fmt::format("Not found {} with name {}", TypeName(), name));
        return -1;
    }

    Source source{};
    T defaultAsset{};

private:
    static std::string TypeName() { return detail::TypeName(static_cast<const T*>(nullptr)); }
};

/// A fixed array of assets.
template <class T>
using AssetsArray = AssetsLookup<T, std::vector<T>>;

/// A list of assets, with flags for how an editor shows it.
template <class T>
class AssetsList : public AssetsLookup<T, std::vector<T>> {
public:
    using AssetsLookup<T, std::vector<T>>::AssetsLookup;

    virtual bool showBox() const { return showBox_; }
    virtual bool readonly() const { return readonly_; }

    T operator[](int index) const { return this->GetAsset(index); }
    /// Must lie inside the list.
    void Set(int index, T asset) { this->source.at(index) = std::move(asset); }

private:
    bool showBox_ = false;
    bool readonly_ = false;
};

class SpritesList final : public AssetsList<Sprite> {
public:
    using AssetsList<Sprite>::AssetsList;
    bool showBox() const override { return true; }
    bool readonly() const override { return false; }
};

class TemplateObjectList final : public AssetsList<Ref<Node>> {
public:
    using AssetsList<Ref<Node>>::AssetsList;
    bool showBox() const override { return false; }
    bool readonly() const override { return false; }
};

/// A reference that accepts only templates that carry a T.
template <std::derived_from<Component> T>
class ComponentRef : public AssetReference {
public:
    explicit ComponentRef(std::string guid) : AssetReference(std::move(guid)) {}

    /// Starts the load; its result and its failure go unseen.
    void LoadAsset() { Addressables::LoadAssetAsync(RuntimeKey()); }

    bool ValidateAsset(const Object* object) const override {
        const auto* node = dynamic_cast<const Node*>(object);
        return node && node->IsTemplate() && node->GetComponent<T>();
    }
    bool ValidateAsset(std::string_view) const override { return false; }
};

using ComponentRef_SpriteRenderer = ComponentRef<SpriteRenderer>;

/// Pictures share their atlas pages at run time, so an atlas is referred to like any other asset.
class AssetRef_SpriteAtlas final : public AssetReference {
public:
    explicit AssetRef_SpriteAtlas(std::string guid) : AssetReference(std::move(guid)) {}
};

}  // namespace cog
