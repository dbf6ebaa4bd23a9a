#include "utilities/data/fun_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "utilities/common/scheduler/step_routine_host.h"
#include "utilities/common/time_helper.h"

namespace cog {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void FunData::Load(std::string_view pBaseKey, std::string_view pSaverIdString) {
    mKey = pBaseKey.empty() ? std::to_string(mId) : fmt::format("{}.{}", pBaseKey, mId);
    mSaverIdString = pSaverIdString;
}

bool FunData::SetStringValue(std::string_view pValue) {
    try {
        const auto saver = DataSaver();
        if (!saver) throw std::runtime_error("no saver is registered under " + mSaverIdString);
        // A position is trusted only while its entry still carries this key: removals move entries.
        if (saver->HasKeyAt(mIndex, mKey)) {
            saver->Set(mIndex, pValue);
        } else {
            mIndex = saver->Set(mKey, pValue);
        }
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Could not write key {}: {}", mKey, failure.what());
        return false;
    }
}

std::optional<std::string> FunData::GetStringValue() {
    try {
        const auto saver = DataSaver();
        if (!saver) throw std::runtime_error("no saver is registered under " + mSaverIdString);
        if (saver->HasKeyAt(mIndex, mKey)) return saver->Get(mIndex);
        return saver->Get(mKey, mIndex);
    } catch (const std::exception& failure) {
        Log::Error("Could not read key {}: {}", mKey, failure.what());
        return std::nullopt;
    }
}

bool DataGroup::CheckExistedID(int pId) const {
    for (const Node& child : mChildren) {
        if (child->Id() != pId) continue;
        Log::Error("ID {} is aldready exited!", pId);
        return true;
    }
    return false;
}

void DataGroup::RemoveData(int pId) {
    const auto found = std::ranges::find(mChildren, pId, &FunData::Id);
    if (found == mChildren.end()) return;
    mChildren.erase(found);
    mChanged = true;
}

int DataGroup::RandomIndex() const { return Random::Range(0, ChildCount()); }

void DataGroup::Load(std::string_view pBaseKey, std::string_view pSaverIdString) {
    FunData::Load(pBaseKey, pSaverIdString);
    for (const Node& child : mChildren) child->Load(Key(), pSaverIdString);
}

void DataGroup::PostLoad() {
    for (const Node& child : mChildren) child->PostLoad();
}

void DataGroup::OnAppPaused(bool pPaused) {
    for (const Node& child : mChildren) child->OnAppPaused(pPaused);
}

void DataGroup::OnAppQuit() {
    for (const Node& child : mChildren) child->OnAppQuit();
}

void DataGroup::Reload(bool pClearIndex) {
    FunData::Reload(pClearIndex);
    for (const Node& child : mChildren) child->Reload(pClearIndex);
}

void DataGroup::Reset() {
    for (const Node& child : mChildren) child->Reset();
}

void DataGroup::ClearIndex() {
    FunData::ClearIndex();
    for (const Node& child : mChildren) child->ClearIndex();
}

bool DataGroup::Stage() {
    bool staged = std::exchange(mChanged, false);
    for (const Node& child : mChildren) staged = child->Stage() || staged;
    return staged;
}

bool DataGroup::Cleanable() {
    return std::ranges::any_of(mChildren, [](const Node& child) { return child->Cleanable(); });
}

void DataGroup::Save(bool /*pForce*/) {
    Stage();
    if (const auto saver = DataSaver()) saver->Save(false);
}

void DataGroup::SaveAsync(Callback<> pOnCompleted) {
    StageAsync({this, [this, done = std::move(pOnCompleted)] {
                    if (const auto saver = DataSaver()) saver->Save(false);
                    done();
                }});
}

void DataGroup::StageAsync(Callback<> pOnCompleted) {
    if (mIsStagging) return;
    mIsStagging = true;
    StepRoutineUtil::StartRoutine(this, IEStageAsync(GetDescendant(), std::move(pOnCompleted)));
}

Routine DataGroup::IEStageAsync(std::vector<Node> pListData, Callback<> pOnCompleted) {
    for (const Node& node : pListData) {
        node->Stage();
        co_await NextFrame{};
    }
    pOnCompleted();
    mIsStagging = false;
}

std::vector<FunData::Node> DataGroup::GetDescendant() const {
    std::vector<Node> leaves;
    for (const Node& child : mChildren) {
        for (Node& leaf : GetDescendant(child)) leaves.push_back(std::move(leaf));
    }
    return leaves;
}

std::vector<FunData::Node> DataGroup::GetDescendant(const Node& pRoot) {
    const auto* children = pRoot->Children();
    if (!children || children->empty()) return {pRoot};
    std::vector<Node> leaves;
    for (const Node& child : *children) {
        for (Node& leaf : GetDescendant(child)) leaves.push_back(std::move(leaf));
    }
    return leaves;
}

std::vector<int> DataGroup::GetCleanableIndexes() const {
    std::vector<int> indexes;
    for (const Node& child : mChildren) {
        if (child->Index() != -1 && child->Cleanable()) indexes.push_back(child->Index());
    }
    return indexes;
}

void DataGroup::CleanData() {
    const std::vector<int> indexes = GetCleanableIndexes();
    if (indexes.empty()) return;
    if (const auto saver = DataSaver()) saver->RemoveKeys(indexes);
    ClearIndex();
}

std::string DataGroup::GetJsonData() const {
    const auto saver = DataSaver();
    return saver ? saver->GetCurrentData() : std::string();
}

std::string DataGroup::GetSavedData() const {
    const auto saver = DataSaver();
    return saver ? saver->GetSavedData() : std::string();
}

void StringData::Load(std::string_view pBaseKey, std::string_view pSaverIdString) {
    // In place of the values' own load, which keeps no default for a text that was never stored.
    FunData::Load(pBaseKey, pSaverIdString);  // NOLINT(bugprone-parent-virtual-call)
    const auto stored = GetStringValue();
    mValue = stored ? stored : mDefaultValue;
}

void DateTimeData::SetValue(const std::optional<DateTime>& value) {
    ParsedData::SetValue(value);
    mCompareValue = mValue;
}

void DateTimeData::Load(std::string_view pBaseKey, std::string_view pSaverIdString) {
    ParsedData::Load(pBaseKey, pSaverIdString);
    mCompareValue = mValue;
}

void DateTimeData::Reload(bool pClearIndex) {
    ParsedData::Reload(pClearIndex);
    mCompareValue = mValue;
}

bool DateTimeData::Stage() {
    if (!mChanged && mValue == mCompareValue) return false;
    if (!SetStringValue(ToText(mValue))) return false;
    mCompareValue = mValue;
    mChanged = false;
    return true;
}

void DateTimeData::AddMonths(int amount) {
    if (!mValue) return;
    const DateTime value = *mValue;
    const int months = value.Year() * 12 + value.Month() - 1 + amount;
    const int year = months / 12;
    const int month = months % 12 + 1;
    std::optional<DateTime> moved;
    for (int day = value.Day(); !moved && day > 0; --day) {
        moved = DateTime::From(year, month, day, value.Hour(), value.Minute(), value.Second());
    }
    if (!moved) return;
    mValue = DateTime{moved->ticks + value.ticks % DateTime::kTicksPerSecond};
    mChanged = true;
}

void DateTimeData::ShiftSeconds(double seconds) {
    if (!mValue) return;
    mValue = mValue->AddSeconds(seconds);
    mChanged = true;
}

namespace ValueText {

std::string Write(int value) { return std::to_string(value); }
std::string Write(std::int64_t value) { return std::to_string(value); }

std::string Write(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

std::string Write(bool value) { return value ? "True" : "False"; }

std::string Write(const std::optional<DateTime>& value) {
    if (!value) return {};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", value->Month(), value->Day(), value->Year(),
                       value->Hour(), value->Minute(), value->Second());
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    std::string lower(Trim(text));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    DateTime time;
    if (!TimeHelper::TryParse(text, time)) return std::nullopt;
    return time;
}

void LogUnparsable(const std::string& key, std::string_view text, std::string_view ending) {
    Log::Error("can not parse key {} with value {}{}", key, text, ending);
}

}  // namespace ValueText
}  // namespace cog
