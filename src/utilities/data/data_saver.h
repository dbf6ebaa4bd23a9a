/// Storage units of the persistent value tree: each keeps its key/value texts in memory and writes them
/// whole, as one bare JSON array, under its id in the preference store. A registry finds them by id.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"
#include "utilities/common/encryption.h"

namespace cog::Utilities::Pattern::Data {

/// One stored pair: a dotted value key and its text, or a saver id and its whole text in export texts.
struct KeyValue {
    KeyValue() = default;
    KeyValue(std::string pKey, std::string pValue) : k(std::move(pKey)), v(std::move(pValue)) {}

    void Describe(Fields& fields) {
        fields.Required("k", k);
        fields.Required("v", v);
    }
    /// Part by part as integers; a key that runs out first compares equal, so 1 equals both 1.0 and 1.1.
    /// A part that is no integer compares equal too.
    int CompareTo(const KeyValue& other) const;

    std::string k;
    std::string v;
};

}  // namespace cog::Utilities::Pattern::Data

namespace cog {

using Utilities::Pattern::Data::KeyValue;

class DataSaver {
public:
    /// Keys pass through the cipher too; they are then no longer in key order.
    static inline bool ENCRYPT_KEY = false;

    /// Reads what is stored under the id; an unreadable text starts the saver empty.
    DataSaver(std::string pSaverIdString, std::shared_ptr<const IEncryption> pEncryption);

    /// Answers the pair's position.
    int Set(std::string_view pKey, std::string_view pValue);
    /// Outside the list, nothing happens.
    void Set(int pIndex, std::string_view pValue);
    /// None, and `pIndex` -1, when absent.
    std::optional<std::string> Get(std::string_view pKey, int& pIndex) const;
    std::optional<std::string> Get(int pIndex) const;
    bool GetBoolean(std::string_view pKey, int& pIndex, bool pDefaultValue) const;
    /// Whether the pair at the position still carries the key: positions move when pairs are removed.
    bool HasKeyAt(int pIndex, std::string_view pKey) const;
    void Remove(std::string_view pKey);
    void RemoveKeys(std::vector<int> pCleanableKeys);
    void RemoveAll();
    /// Answers whether it wrote.
    bool Save(bool pForce);

    /// The pairs in key order; the list itself keeps its order.
    std::string GetCurrentData() const;
    std::string GetSavedData() const;
    std::string Encrypt(std::string_view text) const;
    /// Throws FormatError for a text that the cipher did not write.
    std::string Decrypt(std::string_view text) const;

    const std::string& IdString() const { return idString; }
    const std::shared_ptr<const IEncryption>& Encryption() const { return encryption; }
    std::size_t Count() const { return dataList.size(); }

private:
    friend class DataSaverContainer;

    std::string StoredKey(std::string_view pKey) const;
    int Find(std::string_view storedKey) const;

    std::shared_ptr<const IEncryption> encryption;
    std::string idString;
    std::vector<KeyValue> dataList;
    bool mIsChanged = false;
    bool mIsEncrypt = false;
};

/// assets/settings/DataModel.json, which the data folder's settings.json may override.
struct DataModelSetting {
    void Describe(Fields& fields) { fields("USE_BINARY", USE_BINARY)("ENCRYPT_KEY", ENCRYPT_KEY); }
    bool USE_BINARY = false;
    bool ENCRYPT_KEY = false;
};

class DataSaverContainer {
public:
    /// The preference key of the stored list of saver ids.
    static constexpr std::string_view NOTHING = "8476499521470913";
    static inline bool USE_PREFERENCES = true;
    /// Savers are also written to files of their own, and read from them instead of the preferences.
    static inline bool USE_BINARY = false;

    /// Takes `USE_BINARY` and `DataSaver::ENCRYPT_KEY` from the settings; the first saver made does it.
    static void ApplySettings();

    /// None when the id is not registered.
    static std::shared_ptr<DataSaver> GetSaver(std::string_view pIdString);
    /// None, with an error, when the id is registered already.
    static std::shared_ptr<DataSaver> CreateSaver(const std::string& pIdString,
                                                  std::shared_ptr<const IEncryption> pEncryption,
                                                  bool storeSaverKey);
    static void StoreSaverKey(std::string_view pSaverKey);
    /// Also deletes the stored entry; the stored id list stays.
    static void RemoveSaverKey(std::string_view pKey);
    static void ReplaceSaver(const std::string& pKey, std::shared_ptr<DataSaver> dataSaver);
    /// Empty parts included.
    static std::vector<std::string> GetSaverKeys();
    static void SetData(std::string_view pSaverKey, std::string_view pData);
    /// The empty text when nothing is stored.
    static std::string GetData(std::string_view pSaverKey);

    /// Every stored saver as a JSON array of {"k": id, "v": its text}.
    static std::string GetAllData();
    /// Answers the ids that were stored. A text that cannot be read stores nothing; a pair that cannot
    /// be a saver of this store is skipped.
    static std::vector<std::string> ImportData(std::string_view pJsonData);
    static void BackupData(const std::string& pFilePath);
    static void RestoreData(const std::string& pFilePath);
    /// Empties every registered saver; the stored id list stays.
    static void DeleteAll();
    static void LogData();
    static std::optional<std::vector<KeyValue>> GetAllDataKeyValues(std::string_view pSaverKey);
    static std::map<std::string, std::vector<KeyValue>> GetAllDataKeyValues();

    /// Forgets every saver, as a new process would; nothing stored changes.
    static void ForgetSavers();

private:
    static std::map<std::string, std::shared_ptr<DataSaver>, std::less<>>& savers();

    static inline bool settingsApplied_ = false;
    /// Holds the first values for `ProcessState`.
    static const bool firstValuesKept_;
};

}  // namespace cog
