#include "utilities/data/data_saver.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/storage/storage.h"
#include "utilities/common/json_helper.h"
#include "utilities/data/binary_saver.h"

namespace cog {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<int> ToInt(std::string_view part) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

/// Quietly none for what is no array of pairs, so that a caller can judge the text itself.
std::optional<std::vector<KeyValue>> ReadPairs(std::string_view text) {
    return brask::JsonHelper::GetJsonList<KeyValue>(text, [](const std::type_info&, const DataError&) {});
}

void Flush() { Storage::Commit(); }

constexpr const char* kSettingName = "DataModel";

/// What an imported id may be: a preference key of its own that can also name a file.
bool IsSaverId(std::string_view id) {
    return !id.empty() && id != DataSaverContainer::NOTHING &&
           id.find_first_of(":/\\") == std::string_view::npos;
}

}  // namespace

int Utilities::Pattern::Data::KeyValue::CompareTo(const KeyValue& other) const {
    const auto mine = Split(k, '.');
    const auto theirs = Split(other.k, '.');
    for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        const auto a = ToInt(mine[i]);
        const auto b = ToInt(theirs[i]);
        // Parts that are no integers (enciphered keys) leave the order as it was.
        if (!a || !b) return 0;
        if (*a != *b) return *a < *b ? -1 : 1;
    }
    return 0;
}

DataSaver::DataSaver(std::string pSaverIdString, std::shared_ptr<const IEncryption> pEncryption)
    : encryption(std::move(pEncryption)),
      idString(std::move(pSaverIdString)),
      mIsEncrypt(encryption != nullptr) {
    const std::string text = DataSaverContainer::GetData(idString);
    if (text.empty()) return;
    if (auto pairs = Utilities::Common::JsonHelper::GetJsonList<KeyValue>(text)) dataList = std::move(*pairs);
}

std::string DataSaver::StoredKey(std::string_view pKey) const {
    return ENCRYPT_KEY ? Encrypt(pKey) : std::string(pKey);
}

int DataSaver::Find(std::string_view storedKey) const {
    const auto found = std::ranges::find(dataList, storedKey, &KeyValue::k);
    return found == dataList.end() ? -1 : static_cast<int>(found - dataList.begin());
}

int DataSaver::Set(std::string_view pKey, std::string_view pValue) {
    std::string key = StoredKey(pKey);
    std::string value = Encrypt(pValue);
    mIsChanged = true;
    const int index = Find(key);
    if (index >= 0) {
        dataList[index].v = std::move(value);
        return index;
    }
    dataList.emplace_back(std::move(key), std::move(value));
    return static_cast<int>(dataList.size()) - 1;
}

void DataSaver::Set(int pIndex, std::string_view pValue) {
    if (pIndex < 0 || pIndex >= static_cast<int>(dataList.size())) return;
    dataList[pIndex].v = Encrypt(pValue);
    mIsChanged = true;
}

std::optional<std::string> DataSaver::Get(std::string_view pKey, int& pIndex) const {
    pIndex = Find(StoredKey(pKey));
    return Get(pIndex);
}

std::optional<std::string> DataSaver::Get(int pIndex) const {
    if (pIndex < 0 || pIndex >= static_cast<int>(dataList.size())) return std::nullopt;
    return Decrypt(dataList[pIndex].v);
}

bool DataSaver::GetBoolean(std::string_view pKey, int& pIndex, bool pDefaultValue) const {
    const auto text = Get(pKey, pIndex);
    if (!text) return pDefaultValue;
    std::string lower;
    for (const char c : *text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') lower += static_cast<char>(std::tolower(c));
    }
    if (lower == "true") return true;
    if (lower == "false") return false;
    return pDefaultValue;
}

bool DataSaver::HasKeyAt(int pIndex, std::string_view pKey) const {
    if (pIndex < 0 || pIndex >= static_cast<int>(dataList.size())) return false;
    return dataList[pIndex].k == StoredKey(pKey);
}

void DataSaver::Remove(std::string_view pKey) {
    const int index = Find(StoredKey(pKey));
    if (index < 0) return;
    dataList.erase(dataList.begin() + index);
    mIsChanged = true;
}

void DataSaver::RemoveKeys(std::vector<int> pCleanableKeys) {
    std::ranges::sort(pCleanableKeys, std::greater<>());
    for (const int index : pCleanableKeys) {
        if (index >= 0 && index < static_cast<int>(dataList.size())) dataList.erase(dataList.begin() + index);
    }
    mIsChanged = true;
}

void DataSaver::RemoveAll() {
    dataList.clear();
    Save(true);
}

bool DataSaver::Save(bool pForce) {
    if (!pForce && !mIsChanged) return false;
    DataSaverContainer::SetData(idString, Utilities::Common::JsonHelper::ListToJson(dataList));
    mIsChanged = false;
    return true;
}

std::string DataSaver::GetCurrentData() const {
    // The order is not strict (1 equals both 1.0 and 1.1), which std::sort must not be given: a stable
    // insertion sort keeps such keys as they were written.
    std::vector<KeyValue> sorted;
    sorted.reserve(dataList.size());
    for (const KeyValue& pair : dataList) {
        auto at = sorted.end();
        while (at != sorted.begin() && pair.CompareTo(*(at - 1)) < 0) --at;
        sorted.insert(at, pair);
    }
    return Utilities::Common::JsonHelper::ListToJson(sorted);
}

std::string DataSaver::GetSavedData() const { return DataSaverContainer::GetData(idString); }

std::string DataSaver::Encrypt(std::string_view text) const {
    return mIsEncrypt ? encryption->Encrypt(text) : std::string(text);
}

std::string DataSaver::Decrypt(std::string_view text) const {
    return mIsEncrypt ? encryption->Decrypt(text) : std::string(text);
}

std::map<std::string, std::shared_ptr<DataSaver>, std::less<>>& DataSaverContainer::savers() {
    static std::map<std::string, std::shared_ptr<DataSaver>, std::less<>> registry;
    return registry;
}

const bool DataSaverContainer::firstValuesKept_ =
    ProcessState::OnReset([] { savers().clear(); }) &&
    ProcessState::Remember(USE_PREFERENCES, USE_BINARY, settingsApplied_, DataSaver::ENCRYPT_KEY);

std::shared_ptr<DataSaver> DataSaverContainer::GetSaver(std::string_view pIdString) {
    const auto found = savers().find(pIdString);
    return found == savers().end() ? nullptr : found->second;
}

std::shared_ptr<DataSaver> DataSaverContainer::CreateSaver(const std::string& pIdString,
                                                           std::shared_ptr<const IEncryption> pEncryption,
                                                           bool storeSaverKey) {
    if (!settingsApplied_) ApplySettings();
    if (savers().contains(pIdString)) {
        Log::Error("Saver {} Existed", pIdString);
        return nullptr;
    }
    auto saver = std::make_shared<DataSaver>(pIdString, std::move(pEncryption));
    if (storeSaverKey) StoreSaverKey(pIdString);
    savers().emplace(pIdString, saver);
    return saver;
}

void DataSaverContainer::StoreSaverKey(std::string_view pSaverKey) {
    const std::string text = Storage::Prefs().Get<std::string>(NOTHING, "");
    for (const std::string_view part : Split(text, ':')) {
        if (part == pSaverKey) return;
    }
    Storage::Prefs().Set(NOTHING,
                         text.empty() ? std::string(pSaverKey) : text + ":" + std::string(pSaverKey));
    Flush();
}

void DataSaverContainer::RemoveSaverKey(std::string_view pKey) {
    if (const auto found = savers().find(pKey); found != savers().end()) savers().erase(found);
    Storage::Prefs().Remove(pKey);
    // Otherwise the file would still answer for the removed saver.
    if (USE_BINARY) BinarySaver::DeleteFile(pKey);
}

void DataSaverContainer::ReplaceSaver(const std::string& pKey, std::shared_ptr<DataSaver> dataSaver) {
    dataSaver->idString = pKey;
    savers()[pKey] = std::move(dataSaver);
}

std::vector<std::string> DataSaverContainer::GetSaverKeys() {
    const std::string text = Storage::Prefs().Get<std::string>(NOTHING, "");
    if (text.empty()) return {};
    std::vector<std::string> keys;
    for (const std::string_view part : Split(text, ':')) keys.emplace_back(part);
    return keys;
}

void DataSaverContainer::SetData(std::string_view pSaverKey, std::string_view pData) {
    if (USE_PREFERENCES) {
        Storage::Prefs().Set(pSaverKey, std::string(pData));
        Flush();
    }
    if (USE_BINARY) BinarySaver::SaveBinary(pData, pSaverKey);
}

std::string DataSaverContainer::GetData(std::string_view pSaverKey) {
    if (USE_BINARY) return BinarySaver::LoadBinary(pSaverKey);
    if (!USE_PREFERENCES) return {};
    return Storage::Prefs().Get<std::string>(pSaverKey, "");
}

void DataSaverContainer::ApplySettings() {
    settingsApplied_ = true;
    if (!Assets::Exists(fmt::format("settings/{}.json", kSettingName))) return;
    const DataModelSetting setting = Assets::LoadSettings<DataModelSetting>(kSettingName);
    USE_BINARY = setting.USE_BINARY;
    DataSaver::ENCRYPT_KEY = setting.ENCRYPT_KEY;
}

std::string DataSaverContainer::GetAllData() {
    std::vector<KeyValue> pairs;
    for (const std::string& id : GetSaverKeys()) {
        if (!id.empty()) pairs.emplace_back(id, GetData(id));
    }
    return Utilities::Common::JsonHelper::ListToJson(pairs);
}

std::vector<std::string> DataSaverContainer::ImportData(std::string_view pJsonData) {
    const auto pairs = ReadPairs(pJsonData);
    if (!pairs) {
        Log::Error("The data to import is no list of savers; nothing was restored");
        return {};
    }
    std::vector<std::string> restored;
    for (const KeyValue& pair : *pairs) {
        if (!IsSaverId(pair.k)) {
            Log::Error("Skipped importing a saver whose id \"{}\" cannot be stored", pair.k);
            continue;
        }
        if (!ReadPairs(pair.v)) {
            Log::Error("Skipped importing saver {}: its data is no list of values", pair.k);
            continue;
        }
        if (USE_PREFERENCES) Storage::Prefs().Set(pair.k, pair.v);
        if (USE_BINARY) BinarySaver::SaveBinary(pair.v, pair.k);
        Log::Info("Restored {}\n{}", pair.k, pair.v);
        restored.push_back(pair.k);
    }
    if (USE_PREFERENCES) Flush();
    return restored;
}

void DataSaverContainer::BackupData(const std::string& pFilePath) {
    const std::string text = GetAllData();
    std::ofstream file(pFilePath, std::ios::binary | std::ios::trunc);
    file << text << '\n';
    if (!file) throw std::runtime_error("could not write the backup " + pFilePath);
    Log::Info("Backup Success full\n{}", text);
}

void DataSaverContainer::RestoreData(const std::string& pFilePath) {
    std::ifstream file(pFilePath, std::ios::binary);
    if (!file) throw std::runtime_error("could not read the backup " + pFilePath);
    std::ostringstream text;
    text << file.rdbuf();
    if (!text.str().empty()) ImportData(text.str());
}

void DataSaverContainer::DeleteAll() {
    for (const auto& [id, saver] : savers()) saver->RemoveAll();
}

void DataSaverContainer::LogData() {
    bool any = false;
    for (const std::string& id : GetSaverKeys()) {
        if (id.empty()) continue;
        any = true;
        Log::Info("Key {}: {}", id, GetData(id));
    }
    if (!any) Log::Info("No Data");
}

std::optional<std::vector<KeyValue>> DataSaverContainer::GetAllDataKeyValues(std::string_view pSaverKey) {
    return ReadPairs(GetData(pSaverKey));
}

std::map<std::string, std::vector<KeyValue>> DataSaverContainer::GetAllDataKeyValues() {
    std::map<std::string, std::vector<KeyValue>> all;
    for (const std::string& id : GetSaverKeys()) {
        if (id.empty()) continue;
        if (auto pairs = GetAllDataKeyValues(id)) all.emplace(id, std::move(*pairs));
    }
    return all;
}

void DataSaverContainer::ForgetSavers() { savers().clear(); }

}  // namespace cog
