/// A reference to one asset by its identifier, as scene data holds it, with its own load and release.
#pragma once

#include <string>

#include "engine/base/fields.h"
#include "utilities/common/assets/addressables.h"

namespace cog {

/// Thirty-two hexadecimal digits, bare or in the 8-4-4-4-12 groups.
bool IsGuid(std::string_view text);

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid) : m_AssetGUID(std::move(guid)) {}
    virtual ~AssetReference() = default;
    AssetReference(const AssetReference&) = default;
    AssetReference& operator=(const AssetReference&) = default;

    void Describe(Fields& fields) { fields("guid", m_AssetGUID); }

    const std::string& AssetGUID() const { return m_AssetGUID; }
    const std::string& RuntimeKey() const { return m_AssetGUID; }
    bool RuntimeKeyIsValid() const { return IsGuid(m_AssetGUID); }
    std::string ToString() const { return "[" + m_AssetGUID + "]"; }

    /// The reference keeps the handle until `ReleaseAsset`.
    AsyncOperationHandle LoadAssetAsync();
    /// A copy of the referenced template, made when it has loaded; the handle's result is the copy.
    AsyncOperationHandle InstantiateAsync(Vec3 position = {}, float angle = 0, Node* parent = nullptr);
    void ReleaseAsset();
    const AsyncOperationHandle& OperationHandle() const { return operation_; }

    /// Whether the object may be referenced, and whether an asset path may.
    virtual bool ValidateAsset(const Object* object) const { return object != nullptr; }
    virtual bool ValidateAsset(std::string_view path) const { return !path.empty(); }

private:
    std::string m_AssetGUID;
    AsyncOperationHandle operation_;
};

}  // namespace cog
