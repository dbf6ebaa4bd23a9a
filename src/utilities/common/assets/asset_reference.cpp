/*
 * Checks the shape of asset identifiers and carries out a reference's loads, copies and release. A
 * load started through the reference stays in its one handle until release, whereas an
 * instantiation chains a copying step to a load of its own.
 */
#include "utilities/common/assets/asset_reference.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/component.h"

namespace cog {
namespace {

constexpr std::size_t kGuidDigits = 32;
constexpr std::size_t kGroupedLength = 36;
// Offsets count the dashes before them: 8, then 8 + 1 + 4 = 13, and so on.
constexpr std::size_t kDashes[] = {8, 13, 18, 23};

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool IsGuid(std::string_view text) {
    if (text.size() == kGuidDigits) return std::ranges::all_of(text, IsHex);
    if (text.size() != kGroupedLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = std::ranges::find(kDashes, i) != std::end(kDashes);
        if (dash ? text[i] != '-' : !IsHex(text[i])) return false;
    }
    return true;
}

AsyncOperationHandle AssetReference::LoadAssetAsync() {
    operation_ = Addressables::LoadAssetAsync(m_AssetGUID);
    return operation_;
}

AsyncOperationHandle AssetReference::InstantiateAsync(Vec3 position, float angle, Node* parent) {
    // The step below may run after this call returns, so it captures a reference it can test, and
    // hadParent tells a parent destroyed meanwhile from none given.
    const Ref<Node> holder = parent;
    const bool hadParent = parent != nullptr;
    const std::string name = ToString();
    return Addressables::Chain(Addressables::LoadAssetAsync(m_AssetGUID),
                               [=](const AsyncOperationHandle& load) -> std::shared_ptr<const LoadedAsset> {
                                   const std::shared_ptr<const LoadedAsset> asset = load.Result();
                                   if (!asset || !asset->templateObject)
                                       throw DataError("not a template: " + name);
                                   if (hadParent && !holder) throw DataError("the parent is gone");
                                   // The copy goes into a duplicate record, so the loaded one
                                   // keeps pointing at the template.
                                   auto made = std::make_shared<LoadedAsset>(*asset);
                                   made->templateObject =
                                       Instantiate(asset->templateObject.Get(), position, holder.Get());
                                   made->templateObject->SetLocalAngle(angle);
                                   // The copy stands on its own; the template need not stay loaded for it.
                                   Addressables::Release(load);
                                   return made;
                               });
}

void AssetReference::ReleaseAsset() {
    if (!operation_.IsValid()) return;
    Addressables::Release(operation_);
    // Emptying the handle makes a second call return early instead of releasing twice.
    operation_ = {};
}

}  // namespace cog
