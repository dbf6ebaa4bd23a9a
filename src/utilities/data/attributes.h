/// Attributes that grow with a level: a base value, an unlock level, a growth per level and a cap, as
/// table rows and in plain runtime form, with collections that look them up and sum them by id.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace cog {

/// A table row. Each of the four numbers may come from a per-row array instead, when it is 0 here.
struct AttributeParse {
    void Describe(Fields& fields) {
        fields("id", id);
        fields("value", value);
        fields("unlock", unlock);
        fields("increase", increase);
        fields("max", max);
        fields("values", values);
        fields("increases", increases);
        fields("unlocks", unlocks);
        fields("maxes", maxes);
        fields("valueString", valueString);
    }

    /// An index of -1, or one that the row's array does not reach, keeps the row's own number.
    float GetValue(int pLevel, int pValueIndex = -1, int pIncreaseIndex = -1, int pUnlockIndex = -1,
                   int pMaxIndex = -1) const;
    int GetIntValue(int pLevel, int pValueIndex = -1, int pIncreaseIndex = -1, int pUnlockIndex = -1,
                    int pMaxIndex = -1) const;
    bool GetBoolValue(int pLevel, int pValueIndex = -1, int pIncreaseIndex = -1, int pUnlockIndex = -1,
                      int pMaxIndex = -1) const;
    /// The value, and the gain to the next level in colour; both levels read the same arrays.
    std::string GetDescription(int pLevel, int pNextLevel, int pValueIndex = -1, int pIncreaseIndex = -1,
                               int pUnlockIndex = -1, int pMaxIndex = -1) const;

    int id = 0;
    float value = 0;
    /// 0 or below: from level 1 on.
    int unlock = 0;
    float increase = 0;
    /// 0 or below: no cap on the growth.
    float max = 0;
    std::vector<float> values;
    std::vector<float> increases;
    std::vector<float> unlocks;
    std::vector<float> maxes;
    std::string valueString;
};

namespace AttributeParseExtenstion {
std::string LogValues(const std::vector<AttributeParse>& rows);
/// 0 when no row has the id.
float GetValueOf(const std::vector<AttributeParse>& rows, int pId, int pLevel);
const AttributeParse* Find(const std::vector<AttributeParse>& rows, int pId);
}  // namespace AttributeParseExtenstion

class BaseAttribute {
public:
    BaseAttribute() = default;
    BaseAttribute(int pId, float pValue, int pUnlock = 0, float pIncrease = 0, float pMax = 0)
        : mId(pId), mUnlock(pUnlock), mIncrease(pIncrease), mValue(pValue), mMax(pMax) {}
    explicit BaseAttribute(const AttributeParse& pAttribute)
        : BaseAttribute(pAttribute.id, pAttribute.value, pAttribute.unlock, pAttribute.increase,
                        pAttribute.max) {}
    virtual ~BaseAttribute() = default;

    int id() const { return mId; }
    int unlock() const { return mUnlock; }
    float increase() const { return mIncrease; }
    float value() const { return mValue; }
    float max() const { return mMax; }

    float GetValue(int pLevel) const;
    int GetIntValue(int pLevel) const;
    bool GetBoolValue(int pLevel) const { return GetValue(pLevel) >= 1; }
    /// The gain is shown only when the next level is worth more.
    virtual std::string GetDescription(int pLevel, int pNextLevel) const;

private:
    int mId = -1;
    int mUnlock = 0;
    float mIncrease = 0;
    float mValue = 0;
    float mMax = 0;
};

namespace AttributeMath {
/// To the nearest integer, halves to the even one.
int RoundToInt(float value);
/// To two decimals, halves to even.
float Round2(float value);
float Evaluate(int level, float base, int unlock, float increase, float cap);
}  // namespace AttributeMath

/// Rows read from a table.
template <class T>
struct AttributesCollection {
    void Describe(Fields& fields) { fields("Attributes", Attributes); }

    const T* GetAtt(int pId) const {
        if (!Attributes) return nullptr;
        for (const T& attribute : *Attributes) {
            if (attribute.id == pId) return &attribute;
        }
        return nullptr;
    }
    float GetAttValue(int pId, float pDefault) const {
        const T* att = GetAtt(pId);
        return att ? att->value : pDefault;
    }
    float GetAttValue(int pId, int pLevel, float pDefault) const {
        const T* att = GetAtt(pId);
        return att ? att->GetValue(pLevel) : pDefault;
    }
    int GetAttIntValue(int pId, int pDefault) const {
        const T* att = GetAtt(pId);
        return att ? AttributeMath::RoundToInt(att->value) : pDefault;
    }
    int GetAttIntValue(int pId, int pLevel, int pDefault) const {
        const T* att = GetAtt(pId);
        return att ? att->GetIntValue(pLevel) : pDefault;
    }
    bool GetAttBoolValue(int pId, bool pDefault) const {
        const T* att = GetAtt(pId);
        return att ? att->value >= 1 : pDefault;
    }
    bool GetAttBoolValue(int pId, int pLevel, bool pDefault) const {
        const T* att = GetAtt(pId);
        return att ? att->GetBoolValue(pLevel) : pDefault;
    }
    std::string LogValues() const;
    std::map<int, float> AssembleAtts(int pLevel) const {
        std::map<int, float> sums;
        if (Attributes) {
            for (const T& attribute : *Attributes) sums[attribute.id] += attribute.GetValue(pLevel);
        }
        return sums;
    }

    std::optional<std::vector<T>> Attributes;
};

template <class T>
class AttributesContainer {
public:
    int Count() const { return static_cast<int>(attributes.size()); }
    void Add(T pAttribute) { attributes.push_back(std::move(pAttribute)); }
    void Add(const std::vector<T>& pAttributes) {
        attributes.insert(attributes.end(), pAttributes.begin(), pAttributes.end());
    }

    const T* GetAttById(int pId) const {
        for (const T& attribute : attributes) {
            if (attribute.id() == pId) return &attribute;
        }
        return nullptr;
    }
    const T* GetAttByIndex(int pIndex) const {
        return pIndex < 0 || pIndex >= Count() ? nullptr : &attributes[pIndex];
    }
    float GetAttValue(int pId, int pLevel, float pDefault) const {
        const T* att = GetAttById(pId);
        return att ? att->GetValue(pLevel) : pDefault;
    }
    int GetAttIntValue(int pId, int pDefault) const {
        const T* att = GetAttById(pId);
        return att ? AttributeMath::RoundToInt(att->value()) : pDefault;
    }
    int GetAttIntValue(int pId, int pLevel, int pDefault) const {
        const T* att = GetAttById(pId);
        return att ? att->GetIntValue(pLevel) : pDefault;
    }
    bool GetAttBoolValue(int pId, bool pDefault) const {
        const T* att = GetAttById(pId);
        return att ? att->value() >= 1 : pDefault;
    }
    bool GetAttBoolValue(int pId, int pLevel, bool pDefault) const {
        const T* att = GetAttById(pId);
        return att ? att->GetBoolValue(pLevel) : pDefault;
    }
    std::string LogValues() const;
    std::map<int, float> AssembleAtts(int pLevel) const {
        std::map<int, float> sums;
        for (const T& attribute : attributes) sums[attribute.id()] += attribute.GetValue(pLevel);
        return sums;
    }

private:
    std::vector<T> attributes;
};

namespace detail {
std::string JoinIdValues(const std::vector<std::pair<int, float>>& pairs);
}  // namespace detail

template <class T>
std::string AttributesCollection<T>::LogValues() const {
    std::vector<std::pair<int, float>> pairs;
    if (Attributes) {
        for (const T& attribute : *Attributes) pairs.emplace_back(attribute.id, attribute.value);
    }
    return detail::JoinIdValues(pairs);
}

template <class T>
std::string AttributesContainer<T>::LogValues() const {
    std::vector<std::pair<int, float>> pairs;
    for (const T& attribute : attributes) pairs.emplace_back(attribute.id(), attribute.value());
    return detail::JoinIdValues(pairs);
}

}  // namespace cog
