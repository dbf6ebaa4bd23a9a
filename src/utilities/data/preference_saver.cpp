/*
 * Keeps typed values as text in one list of key and value pairs, saved as JSON in a single
 * preference entry. The typed setters turn their value into text and hand it to the string setter,
 * which enciphers key and value and passes them to `SetFinal`; the getters come back through
 * `Find` and parse the text. Sets and single deletions stay in memory until `SaveAll` writes the
 * list. All calls share one instance, read from the stored entry at its first use.
 */
#include "utilities/data/preference_saver.h"

#include <fmt/format.h>

#include <optional>

#include "engine/base/process_state.h"
#include "engine/storage/storage.h"
#include "utilities/data/fun_data.h"

namespace cog {

namespace {

const Encryption& Cipherer() {
    static const Encryption cipher;
    return cipher;
}

// Optional so that it can be emptied; the next `Instance` call then reads the preferences again.
std::optional<PreferenceSaver>& Held() {
    static std::optional<PreferenceSaver> instance;
    return instance;
}

COG_PROCESS_RESET([] { Held().reset(); });
COG_PROCESS_STATE(PreferenceSaver::ENCRYPT);

}  // namespace

std::string PreferenceSaver::Vector3Parse::ToString() const {
    return fmt::format("{}:{}:{}", ValueText::Write(x), ValueText::Write(y), ValueText::Write(z));
}

PreferenceSaver& PreferenceSaver::Instance() {
    // Built at the first use, from the preferences of the storage open then.
    if (!Held()) Held() = PreferenceSaver();
    return *Held();
}

PreferenceSaver::PreferenceSaver() {
    const std::string text = Storage::Prefs().Get<std::string>(KEY, "");
    if (text.empty()) return;
    try {
        FromJsonText(text, listKeyValue, UnknownKeys::Ignore);
    } catch (const DataError&) {
        // A failed read may have filled part of the list, so it is emptied. The stored text stays
        // until a later change is saved over it.
        listKeyValue.data.clear();
    }
}

// Entries are looked up by enciphered key, so equal keys must encipher to equal text. Entries
// written under one setting of `ENCRYPT` are not found under the other.
std::string PreferenceSaver::Cipher(std::string_view text) {
    return ENCRYPT ? Cipherer().Encrypt(text) : std::string(text);
}

// Expects the key in its stored form, as `Cipher` returns it.
int PreferenceSaver::FindIndex(std::string_view pKey) {
    const auto& data = Instance().listKeyValue.data;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i].k == pKey) return static_cast<int>(i);
    }
    return -1;
}

void PreferenceSaver::SetFinal(std::string pFinalKey, std::string pFinalValue) {
    PreferenceSaver& self = Instance();
    self.isChanged = true;
    // A known key is overwritten in place, so setting it again adds no second entry and leaves the
    // other indices alone.
    if (const int index = FindIndex(pFinalKey); index >= 0) {
        self.listKeyValue.data[index].v = std::move(pFinalValue);
        return;
    }
    self.listKeyValue.data.emplace_back(std::move(pFinalKey), std::move(pFinalValue));
}

void PreferenceSaver::Set(std::string_view pKey, float value) {
    // The view points into a temporary string, which lives until the call has returned.
    Set(pKey, std::string_view(ValueText::Write(value)));
}
void PreferenceSaver::Set(std::string_view pKey, int value) {
    Set(pKey, std::string_view(ValueText::Write(value)));
}
void PreferenceSaver::Set(std::string_view pKey, bool value) {
    Set(pKey, std::string_view(ValueText::Write(value)));
}
void PreferenceSaver::Set(std::string_view pKey, Vec3 value) {
    Set(pKey, std::string_view(ToJsonText(Vector3Parse(value))));
}
void PreferenceSaver::Set(std::string_view pKey, Vec2 value) {
    // Stored in the same form as a Vec3 with z at 0, so both vector getters can read it.
    Set(pKey, std::string_view(ToJsonText(Vector3Parse(value))));
}
void PreferenceSaver::Set(std::string_view pKey, std::string_view value) {
    SetFinal(Cipher(pKey), Cipher(value));
}

void PreferenceSaver::SetAt(int index, std::string_view pValue) {
    auto& data = Instance().listKeyValue.data;
    if (index < 0 || index >= static_cast<int>(data.size())) return;
    data[index].v = Cipher(pValue);
    Instance().isChanged = true;
}

void PreferenceSaver::SaveAll() {
    PreferenceSaver& self = Instance();
    if (!self.isChanged) return;
    Storage::Prefs().Set(KEY, ToJsonText(self.listKeyValue));
    Storage::Commit();
    // Cleared last, so that an exception from the write or the commit leaves the changes pending
    // for the next call.
    self.isChanged = false;
}

std::optional<std::string> PreferenceSaver::Find(std::string_view pKey) {
    // Covers enciphering the key as well as deciphering the value, so a failure in either reads as
    // an absent key.
    try {
        const int index = FindIndex(Cipher(pKey));
        if (index < 0) return std::nullopt;
        const std::string& text = Instance().listKeyValue.data[index].v;
        return ENCRYPT ? Cipherer().Decrypt(text) : text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string PreferenceSaver::GetString(std::string_view pKey, std::string_view defaultValue) {
    return Find(pKey).value_or(std::string(defaultValue));
}

float PreferenceSaver::GetNumber(std::string_view pKey, float defaultValue) {
    const auto text = Find(pKey);
    return text ? ValueText::ParseFloat(*text).value_or(defaultValue) : defaultValue;
}

bool PreferenceSaver::GetBoolean(std::string_view pKey, bool defaultValue) {
    const auto text = Find(pKey);
    return text ? ValueText::ParseBool(*text).value_or(defaultValue) : defaultValue;
}

Vec3 PreferenceSaver::GetVector3(std::string_view pKey, Vec3 defaultValue) {
    const auto text = Find(pKey);
    if (!text) return defaultValue;
    try {
        Vector3Parse parsed;
        FromJsonText(*text, parsed);
        return {parsed.x, parsed.y, parsed.z};
    } catch (const DataError&) {
        return defaultValue;
    }
}

Vec2 PreferenceSaver::GetVector2(std::string_view pKey, Vec2 defaultValue) {
    // The default travels through the Vec3 getter with z at 0, which is dropped again on return.
    const Vec3 v = GetVector3(pKey, {defaultValue.x, defaultValue.y, 0});
    return {v.x, v.y};
}

void PreferenceSaver::DeleteAll() {
    // Removed before `Instance` is called, so an instance built right here finds nothing to load.
    Storage::Prefs().Remove(KEY);
    Instance().listKeyValue.data.clear();
    Instance().isChanged = false;
}

void PreferenceSaver::DeleteKey(std::string_view pKey) {
    const int index = FindIndex(Cipher(pKey));
    if (index < 0) return;
    auto& data = Instance().listKeyValue.data;
    // Later entries move down by one, so an index taken from `FindIndex` earlier may no longer
    // fit.
    data.erase(data.begin() + index);
    Instance().isChanged = true;
}

}  // namespace cog
