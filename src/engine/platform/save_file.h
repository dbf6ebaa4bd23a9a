/// The SQLite file behind the two stores, with its lock, its spare copy and its recovery.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cog {

/// The message is meant for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every operation throws StorageError when it fails.
class SaveFile {
public:
    enum class Table { Saves, Prefs };

    struct Change {
        Table table;
        std::string_view key;
        /// None removes the key.
        std::optional<std::string_view> value;
    };

    /// Makes the folder and the file when missing. A damaged file is moved aside and the spare copy takes
    /// its place. Fails when the folder cannot be written or another process holds it. A file that can only
    /// be read is read, and each `Write` fails until it can be written.
    explicit SaveFile(const std::string& folder);
    ~SaveFile();

    void ReadAll(Table table, const std::function<void(std::string key, std::string value)>& take);
    /// All of the changes or none. They survive a kill at once, and a power cut after `Sync`.
    void Write(std::span<const Change> changes);
    /// Waits for the disk, then renews the spare copy.
    void Sync();
    /// Copies what has been written to a new file, and answers its path.
    std::string KeepCopy();

private:
    class Lock;
    class Database;

    bool OpenIfSound();
    /// Throws StorageError while the file is still read-only.
    void ReopenForWriting();
    void Recover();
    void RenewSpare();

    std::string path_;
    std::string sparePath_;
    std::unique_ptr<Lock> lock_;
    std::unique_ptr<Database> database_;
    bool isSynced_ = true;
    /// False while the file has been found read-only.
    bool isWritable_ = false;
};

}  // namespace cog
