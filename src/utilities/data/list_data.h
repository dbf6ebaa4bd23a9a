/// Structured leaves of the persistent value tree: a list of values and one record, each stored whole as
/// JSON in one entry.
#pragma once

#include <algorithm>
#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "utilities/common/json_helper.h"
#include "utilities/data/fun_data.h"

namespace cog {

/// The list is the node's own: edits never reach the default list, so `Reset` always restores it.
template <class T>
class ListData final : public FunData {
public:
    ListData(int pId, std::optional<std::vector<T>> pDefaultValues)
        : FunData(pId), mDefaultValues(std::move(pDefaultValues)) {}

    void SetValues(std::optional<std::vector<T>> values) {
        mValues = std::move(values);
        mChanged = true;
    }
    /// None when there is no list. Whoever changes the list through it calls `MarkChange`.
    std::vector<T>* GetValues() { return mValues ? &*mValues : nullptr; }
    const std::optional<std::vector<T>>& DefaultValues() const { return mDefaultValues; }
    bool IsChanged() const { return mChanged; }

    int Count() const { return mValues ? static_cast<int>(mValues->size()) : 0; }
    /// Throws std::out_of_range outside the list.
    const T& operator[](int pIndex) const { return mValues.value().at(pIndex); }
    /// None outside the list.
    const T* At(int pIndex) const { return pIndex < 0 || pIndex >= Count() ? nullptr : &(*mValues)[pIndex]; }
    /// Outside the list, nothing happens.
    void Set(int pIndex, T value) {
        if (pIndex < 0 || pIndex >= Count()) return;
        (*mValues)[pIndex] = std::move(value);
        mChanged = true;
    }
    void Add(T value) {
        List().push_back(std::move(value));
        mChanged = true;
    }
    void AddRange(const std::vector<T>& values) {
        List().insert(List().end(), values.begin(), values.end());
        mChanged = true;
    }
    /// Marks the list changed even when nothing matched.
    void Remove(const T& value) {
        mChanged = true;
        if (!mValues) return;
        if (const auto found = std::ranges::find(*mValues, value); found != mValues->end())
            mValues->erase(found);
    }
    void RemoveAt(int pIndex) {
        if (!mValues || pIndex < 0 || pIndex >= Count()) return;
        mValues->erase(mValues->begin() + pIndex);
        mChanged = true;
    }
    bool Contain(const T& value) const {
        return mValues && std::ranges::find(*mValues, value) != mValues->end();
    }
    void Sort() {
        if (mValues) std::ranges::stable_sort(*mValues);
        mChanged = true;
    }
    void Reverse() {
        if (mValues) std::ranges::reverse(*mValues);
        mChanged = true;
    }
    void MarkChange() { mChanged = true; }

    /// The default when nothing is stored; no list when the text cannot be read.
    std::optional<std::vector<T>> GetSavedValues() {
        const auto text = GetStringValue();
        if (!text || text->empty()) return mDefaultValues;
        try {
            return Utilities::Common::JsonHelper::GetJsonList<T>(*text);
        } catch (const std::exception& failure) {
            Log::Error("Could not read the list of key {}: {}", Key(), failure.what());
            SetValues(mDefaultValues);
            return mDefaultValues;
        }
    }

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override {
        FunData::Load(pBaseKey, pSaverIdString);
        mValues = GetSavedValues();
    }
    void Reload(bool pClearIndex) override {
        FunData::Reload(pClearIndex);
        mValues = GetSavedValues();
        mChanged = false;
    }
    void Reset() override { SetValues(mDefaultValues); }
    bool Stage() override {
        if (!mChanged ||
            !SetStringValue(Utilities::Common::JsonHelper::ListToJson(mValues.value_or(std::vector<T>{})))) {
            return false;
        }
        mChanged = false;
        return true;
    }
    bool Cleanable() override { return false; }

private:
    std::vector<T>& List() {
        if (!mValues) mValues.emplace();
        return *mValues;
    }

    std::optional<std::vector<T>> mValues;
    std::optional<std::vector<T>> mDefaultValues;
    bool mChanged = false;
};

/// One record of public fields. A record type without `==` counts as changed at every stage.
template <class T>
class ObjectData final : public FunData {
public:
    static_assert(std::is_copy_constructible_v<T>, "The type must be serializable.");

    ObjectData(int pId, std::optional<T> pDefaultValue)
        : FunData(pId), mDefaultValue(std::move(pDefaultValue)) {}

    /// The value, or the default while there is none.
    const std::optional<T>& Value() const { return mValue ? mValue : mDefaultValue; }
    void SetValue(std::optional<T> value) {
        if (!Differ(mValue, value)) return;
        mValue = std::move(value);
        mCompareValue = Clone(mValue);
        mChanged = true;
    }
    /// For changes in place; a copy of the default is taken first, so the default never moves. None when
    /// there is neither.
    T* Edit() {
        if (!mValue) mValue = Clone(mDefaultValue);
        return mValue ? &*mValue : nullptr;
    }
    static std::optional<T> Clone(const std::optional<T>& source) { return source; }

    std::optional<T> GetSavedValue() {
        const auto text = GetStringValue();
        if (!text || text->empty()) return mDefaultValue;
        try {
            T value{};
            FromJsonText(*text, value, UnknownKeys::Ignore);
            return value;
        } catch (const std::exception& failure) {
            Log::Error("Could not read the record of key {}: {}", Key(), failure.what());
            SetValue(mDefaultValue);
            return mDefaultValue;
        }
    }

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override {
        FunData::Load(pBaseKey, pSaverIdString);
        mValue = GetSavedValue();
    }
    void Reload(bool pClearIndex) override {
        FunData::Reload(pClearIndex);
        mValue = GetSavedValue();
        mChanged = false;
    }
    void Reset() override { SetValue(mDefaultValue); }
    bool Stage() override {
        if (!mChanged && !Differ(mValue, mCompareValue)) return false;
        if (!SetStringValue(mValue ? ToJsonText(*mValue) : std::string())) return false;
        mCompareValue = Clone(Value());
        mChanged = false;
        return true;
    }
    bool Cleanable() override { return false; }

private:
    static bool Differ(const std::optional<T>& a, const std::optional<T>& b) {
        if (a.has_value() != b.has_value()) return true;
        if (!a) return false;
        if constexpr (std::equality_comparable<T>) {
            return !(*a == *b);
        } else {
            return true;
        }
    }

    std::optional<T> mValue;
    std::optional<T> mDefaultValue;
    std::optional<T> mCompareValue;
    bool mChanged = false;
};

}  // namespace cog
