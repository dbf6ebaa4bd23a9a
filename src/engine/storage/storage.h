/// The save store and the preference store. A write is readable at once, and all of a frame's
/// writes reach the disk together at its end.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace cog {

/// JSON texts under string keys.
class Store {
public:
    bool Has(std::string_view key) const { return values_.contains(key); }
    std::optional<std::string> GetText(std::string_view key) const;
    void SetText(std::string_view key, std::string json);
    void Remove(std::string_view key);
    void RemoveAll();

    /// Any type that can be a described field.
    template <class T>
    void Set(std::string_view key, const T& value) {
        SetText(key, ToJsonText(value));
    }
    void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }

    /// `fallback` when the key is absent or holds something else.
    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        try {
            T value = fallback;
            return Load(key, value) ? value : fallback;
        } catch (const DataError&) {
            return fallback;
        }
    }

    /// False when the key is absent. Throws DataError, leaving `value` half filled, when it cannot be read.
    template <class T>
    bool Load(std::string_view key, T& value) const {
        const auto text = GetText(key);
        if (text) FromJsonText(*text, value, UnknownKeys::Ignore);
        return text.has_value();
    }

private:
    friend class Storage;

    std::map<std::string, std::string, std::less<>> values_;
    /// Keys written or removed since the last commit that succeeded.
    std::set<std::string, std::less<>> changed_;
};

class Storage {
public:
    static Store& Saves();
    static Store& Prefs();

    /// An empty folder keeps everything in memory. Throws, with a message for the player, when the folder
    /// cannot be written or another running copy holds it.
    static void Open(const std::string& dataFolder);
    static void Close();
    /// The engine calls this at the end of every frame. What fails to be written stays owed to the next.
    static void Commit();
    /// Commits and waits for the disk. False when something could not be written.
    static bool Sync();
    /// Keeps a copy of the file as last committed, before something unreadable in it is replaced.
    static void KeepCopy();
};

}  // namespace cog
