/// The persistent value tree: groups of typed leaves, each stored as one text under its dotted key in a
/// saver. A leaf writes only when its value changed, and remembers where its entry lies.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/scene/routine.h"
#include "utilities/common/encryption.h"
#include "utilities/common/math_helper.h"
#include "utilities/data/data_saver.h"

namespace cog {

class FunData : public Object {
public:
    using Node = std::shared_ptr<FunData>;

    explicit FunData(int pId) : mId(pId) {}

    const std::string& Key() const { return mKey; }
    int Id() const { return mId; }
    int Index() const { return mIndex; }
    /// Looked up on every use: an import replaces savers.
    std::shared_ptr<cog::DataSaver> DataSaver() const { return DataSaverContainer::GetSaver(mSaverIdString); }

    /// A leaf has none.
    virtual const std::vector<Node>* Children() const { return nullptr; }
    virtual void Load(std::string_view pBaseKey, std::string_view pSaverIdString);
    /// After the whole tree has loaded.
    virtual void PostLoad() {}
    /// False, with an error, when the text could not be written.
    virtual bool SetStringValue(std::string_view pValue);
    /// None when there is no entry.
    virtual std::optional<std::string> GetStringValue();
    virtual void ClearIndex() { mIndex = -1; }
    virtual void OnAppPaused(bool /*pPaused*/) {}
    virtual void OnAppQuit() {}
    virtual void Reload(bool pClearIndex) {
        if (pClearIndex) ClearIndex();
    }
    virtual void Reset() = 0;
    /// Writes a changed value into the saver's list; answers whether it wrote.
    virtual bool Stage() = 0;
    /// Whether the stored entry holds the default and could go.
    virtual bool Cleanable() = 0;

private:
    int mId;
    std::string mKey;
    int mIndex = -1;
    std::string mSaverIdString;
};

class DataGroup : public FunData {
public:
    explicit DataGroup(int pId) : FunData(pId) {}

    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    const std::vector<Node>* Children() const override { return &mChildren; }

    /// A repeated id is refused, with an error; the node is handed back either way.
    template <class T>
    std::shared_ptr<T> AddData(std::shared_ptr<T> pData) {
        if (!CheckExistedID(pData->Id())) mChildren.push_back(pData);
        return pData;
    }
    template <class T>
    std::shared_ptr<T> AddDataManually(std::shared_ptr<T> pData) {
        mChanged = true;
        return AddData(std::move(pData));
    }
    /// Logs the error when the id is taken.
    bool CheckExistedID(int pId) const;
    void RemoveData(int pId);

    template <class T>
    std::shared_ptr<T> GetData(int pId) const {
        for (const Node& child : mChildren) {
            if (child->Id() == pId) return std::dynamic_pointer_cast<T>(child);
        }
        return nullptr;
    }
    /// None outside the children too.
    template <class T>
    std::shared_ptr<T> GetDataByIndex(int pIndex) const {
        if (pIndex < 0 || pIndex >= ChildCount()) return nullptr;
        return std::dynamic_pointer_cast<T>(mChildren[pIndex]);
    }
    /// None for an empty group.
    template <class T>
    std::shared_ptr<T> GetRandomData() const {
        return mChildren.empty() ? nullptr : GetDataByIndex<T>(RandomIndex());
    }

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override;
    void PostLoad() override;
    void OnAppPaused(bool pPaused) override;
    void OnAppQuit() override;
    void Reload(bool pClearIndex) override;
    void Reset() override;
    void ClearIndex() override;
    bool Stage() override;
    bool Cleanable() override;

    /// Writes the saver whenever its list changed, also by staging that another path did.
    void Save(bool pForce);
    /// One leaf a frame, then the saver's write.
    void SaveAsync(Callback<> pOnCompleted = nullptr);
    /// Dropped, callback and all, while a run of this group is under way.
    void StageAsync(Callback<> pOnCompleted = nullptr);
    bool IsStagging() const { return mIsStagging; }

    std::vector<Node> GetDescendant() const;
    /// The leaves below `pRoot` in depth-first order; a node without children is its own walk.
    static std::vector<Node> GetDescendant(const Node& pRoot);

    std::vector<int> GetCleanableIndexes() const;
    void CleanData();
    std::string GetJsonData() const;
    std::string GetSavedData() const;

protected:
    std::vector<Node> mChildren;

private:
    int RandomIndex() const;
    Routine IEStageAsync(std::vector<Node> pListData, Callback<> pOnCompleted);

    bool mIsStagging = false;
    bool mChanged = false;
};

/// A leaf with a value, a default and a changed flag. `Held` is how the value lives in memory.
template <class T, class Held = T>
class ValueData : public FunData {
public:
    ValueData(int pId, T pDefaultValue) : FunData(pId), mDefaultValue(std::move(pDefaultValue)) {}

    T Value() const { return static_cast<T>(mValue); }
    virtual void SetValue(const T& value) {
        if (Value() == value) return;
        mValue = value;
        mChanged = true;
    }
    const T& DefaultValue() const { return mDefaultValue; }
    bool IsChanged() const { return mChanged; }

    virtual T GetSavedValue() = 0;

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
        if (!mChanged || !SetStringValue(ToText(Value()))) return false;
        mChanged = false;
        return true;
    }
    bool Cleanable() override { return Index() != -1 && Value() == mDefaultValue; }

protected:
    virtual std::string ToText(const T& value) const = 0;

    Held mValue{};
    T mDefaultValue;
    bool mChanged = false;
};

/// One fixed form whatever the device's language: a stored value must read back the same anywhere.
namespace ValueText {
std::string Write(int value);
std::string Write(std::int64_t value);
/// The shortest text that reads back as the same float, with a '.'.
std::string Write(float value);
std::string Write(bool value);
/// "MM/dd/yyyy HH:mm:ss"; the empty text for none.
std::string Write(const std::optional<DateTime>& value);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case, blanks around allowed.
std::optional<bool> ParseBool(std::string_view text);
std::optional<DateTime> ParseDateTime(std::string_view text);
void LogUnparsable(const std::string& key, std::string_view text, std::string_view ending);
}  // namespace ValueText

/// A leaf whose stored text is parsed; an unreadable text gives the default, with an error.
template <class T, class Held, auto Parse, const char* Ending>
class ParsedData : public ValueData<T, Held> {
public:
    using ValueData<T, Held>::ValueData;

    T GetSavedValue() override {
        const auto text = this->GetStringValue();
        if (!text || text->empty()) return this->mDefaultValue;
        if (const auto parsed = Parse(*text)) return static_cast<T>(*parsed);
        ValueText::LogUnparsable(this->Key(), *text, Ending);
        return this->mDefaultValue;
    }

protected:
    std::string ToText(const T& value) const override { return ValueText::Write(value); }
};

namespace detail {
inline constexpr char kToInt[] = " to int";
inline constexpr char kToFloat[] = " to float";
inline constexpr char kToLong[] = " to long";
inline constexpr char kToBool[] = " to bool";
inline constexpr char kToDateTime[] = " to DateTime";
}  // namespace detail

class IntegerData final : public ParsedData<int, ObscuredInt, &ValueText::ParseInt, detail::kToInt> {
public:
    using ParsedData::ParsedData;
};

class FloatData final : public ParsedData<float, float, &ValueText::ParseFloat, detail::kToFloat> {
public:
    using ParsedData::ParsedData;
};

class LongData final : public ParsedData<std::int64_t, std::int64_t, &ValueText::ParseLong, detail::kToLong> {
public:
    using ParsedData::ParsedData;
};

class BoolData final : public ParsedData<bool, ObscuredBool, &ValueText::ParseBool, detail::kToBool> {
public:
    using ParsedData::ParsedData;
};

/// None differs from the empty text: an entry that holds "" loads "", no entry loads the default.
class StringData final : public ValueData<std::optional<std::string>> {
public:
    using ValueData::ValueData;

    std::optional<std::string> GetSavedValue() override { return GetStringValue(); }
    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override;

protected:
    std::string ToText(const std::optional<std::string>& value) const override { return value.value_or(""); }
};

class DateTimeData final : public ParsedData<std::optional<DateTime>, std::optional<DateTime>,
                                             &ValueText::ParseDateTime, detail::kToDateTime> {
public:
    using ParsedData::ParsedData;

    void SetValue(const std::optional<DateTime>& value) override;
    bool IsNullOrEmpty() const { return !mValue.has_value(); }

    void Load(std::string_view pBaseKey, std::string_view pSaverIdString) override;
    void Reload(bool pClearIndex) override;
    /// Also when the value moved behind the setter's back since the last write.
    bool Stage() override;

    void AddYears(int amount) { AddMonths(amount * 12); }
    void AddMonths(int amount);
    void AddDays(int amount) { ShiftSeconds(amount * double{DateTime::kSecondsPerDay}); }
    void AddHours(int amount) { ShiftSeconds(amount * double{DateTime::kSecondsPerHour}); }
    void AddMinutes(int amount) { ShiftSeconds(amount * 60.0); }
    void AddSeconds(int amount) { ShiftSeconds(amount); }

private:
    void ShiftSeconds(double seconds);

    std::optional<DateTime> mCompareValue;
};

/// A large number kept as its mantissa (id 0) and its power (id 1).
class BigNumberData final : public DataGroup {
public:
    BigNumberData(int pId, std::optional<Utilities::Common::BigNumberAlpha> pDefaultNumber)
        : DataGroup(pId),
          mReadable(std::make_shared<FloatData>(0, pDefaultNumber ? pDefaultNumber->readableValue : 0)),
          mPow(std::make_shared<IntegerData>(1, pDefaultNumber ? pDefaultNumber->pow : 0)) {
        AddData(mReadable);
        AddData(mPow);
    }

    Utilities::Common::BigNumberAlpha Value() const {
        return Utilities::Common::BigNumberAlpha(mReadable->Value(), mPow->Value());
    }
    void SetValue(const Utilities::Common::BigNumberAlpha& number) {
        mReadable->SetValue(number.readableValue);
        mPow->SetValue(number.pow);
    }

private:
    std::shared_ptr<FloatData> mReadable;
    std::shared_ptr<IntegerData> mPow;
};

}  // namespace cog
