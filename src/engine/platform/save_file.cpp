#include "engine/platform/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "engine/base/log.h"

namespace cog {
namespace {

namespace fs = std::filesystem;

class DamagedFile : public StorageError {
public:
    using StorageError::StorageError;
};

const char* NameOf(SaveFile::Table table) { return table == SaveFile::Table::Saves ? "saves" : "prefs"; }

/// "saves.db.damaged-1", or the first higher number that is free.
std::string UnusedPath(const std::string& path, std::string_view label) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.{}-{}", path, label, number);
        if (!fs::exists(candidate, ignored)) return candidate;
    }
}

/// The write-ahead log goes too: it belongs to the damaged file and would spoil its successor.
std::string MoveAside(const std::string& path) {
    const std::string aside = UnusedPath(path, "damaged");
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

/// The system lets go of it however the process ends.
class SaveFile::Lock {
public:
    explicit Lock(const std::string& folder) {
        constexpr mode_t kOwnerOnly = 0600;
        descriptor_ = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
        if (descriptor_ < 0)
            throw StorageError(fmt::format("cannot write to {}: {}", folder, std::strerror(errno)));
        if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        close(descriptor_);
        throw StorageError(fmt::format("the game is already running (another copy is using {})", folder));
    }
    ~Lock() { close(descriptor_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    int descriptor_;
};

class SaveFile::Database {
public:
    using RowReader = std::function<void(sqlite3_stmt*)>;

    explicit Database(std::string path) : path_(std::move(path)) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(path_.c_str(), &opened);
        connection_.reset(opened);
        Check(result);
        // Closing would otherwise fold the log into the file, and a damaged one must stay as it was found.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

    void Run(const std::string& sql, std::initializer_list<std::string_view> values = {},
             const RowReader& read = {}) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &prepared, nullptr));
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
        int index = 0;
        for (const std::string_view value : values) {
            const char* text = value.empty() ? "" : value.data();
            Check(sqlite3_bind_text64(prepared, ++index, text, value.size(), SQLITE_STATIC, SQLITE_UTF8));
        }
        int result = SQLITE_OK;
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
            if (read) read(prepared);
        }
        if (result != SQLITE_DONE) Check(result);
    }

    std::string Ask(const std::string& sql) {
        std::string answer;
        Run(sql, {}, [&](sqlite3_stmt* row) { answer = Text(row, 0); });
        return answer;
    }

    static std::string Text(sqlite3_stmt* row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
    }

    void Transact(const std::function<void()>& work) {
        Run("BEGIN IMMEDIATE");
        try {
            work();
            Run("COMMIT");
        } catch (const StorageError&) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    /// Readies a file that was found sound, or a new one, for writing.
    void Adopt() {
        if (sqlite3_db_readonly(connection_.get(), "main")) Check(SQLITE_READONLY);
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
        Transact([this] {
            for (const Table table : {Table::Saves, Table::Prefs}) {
                Run(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                                NameOf(table)));
            }
        });
    }

    /// The file, or its folder, cannot be written: it can still be read.
    bool IsReadOnly() const { return sqlite3_db_readonly(connection_.get(), "main") == 1; }

    void Checkpoint() {
        Check(sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                        nullptr));
    }

    /// The target appears whole or not at all.
    void CopyTo(const std::string& target) {
        const std::string unfinished = path_ + ".copying";
        std::error_code error;
        fs::remove(unfinished, error);
        Run("VACUUM INTO ?", {unfinished});
        fs::rename(unfinished, target, error);
        if (error) throw StorageError(fmt::format("{}: {}", target, error.message()));
    }

private:
    void Check(int result) const {
        if (result == SQLITE_OK) return;
        const std::string message = fmt::format("{}: {}", path_, sqlite3_errstr(result));
        // The statements are fixed, so a plain error means that the file is not laid out as it was made.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
            throw DamagedFile(message);
        throw StorageError(message);
    }

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, sqlite3_close};
};

SaveFile::SaveFile(const std::string& folder) try
    // An absolute path cannot be mistaken for one of SQLite's "file:" addresses.
    : path_(fs::absolute(folder) / "saves.db"), sparePath_(path_ + ".spare") {
    fs::create_directories(folder);
    lock_ = std::make_unique<Lock>(folder);
    const bool isNew = (!fs::exists(path_) || fs::is_empty(path_)) && !fs::exists(sparePath_);
    if (!isNew && !OpenIfSound()) Recover();
    const bool hasContent = database_ != nullptr;
    if (!hasContent) database_ = std::make_unique<Database>(path_);
    if (database_->IsReadOnly()) {
        // The profile is still worth playing; every write tries the file again, so saving resumes as soon
        // as it can be written.
        Log::Error("{} cannot be written: the game goes on, but nothing is saved until it can be", path_);
        return;
    }
    database_->Adopt();
    isWritable_ = true;
    // The last run may have been killed long after its last sync.
    if (hasContent) RenewSpare();
} catch (const fs::filesystem_error& error) {
    throw StorageError(fmt::format("cannot write to {}: {}", folder, error.code().message()));
}

SaveFile::~SaveFile() = default;

bool SaveFile::OpenIfSound() {
    if (!fs::exists(path_) || fs::is_empty(path_)) return false;
    try {
        auto database = std::make_unique<Database>(path_);
        if (database->Ask("PRAGMA integrity_check") != "ok") return false;
        // A first start that was cut off while it made the file leaves one without tables, or a journal
        // that rolls it back to nothing: no save was ever in it, so it is no damage. With a spare at hand,
        // though, a file that looks empty is suspect, and the spare is the one to trust.
        if (database->Ask("SELECT count(*) FROM sqlite_master") == "0" && !fs::exists(sparePath_)) {
            database_ = std::move(database);
            return true;
        }
        database->Run("SELECT key, value FROM saves UNION ALL SELECT key, value FROM prefs LIMIT 1");
        database_ = std::move(database);
        return true;
    } catch (const DamagedFile&) {
        return false;
    }
}

void SaveFile::Recover() {
    const bool isMissing = !fs::exists(path_);
    const std::string aside = MoveAside(path_);
    Log::Warning("{} is {}", path_, isMissing ? "missing" : "damaged and was moved to " + aside);
    if (!fs::exists(sparePath_)) return;
    fs::copy_file(sparePath_, path_);
    if (OpenIfSound()) {
        Log::Warning("the last good copy takes its place");
        return;
    }
    Log::Warning("its spare copy is damaged too and was moved to {}; starting afresh", MoveAside(path_));
    fs::remove(sparePath_);
}

void SaveFile::RenewSpare() {
    try {
        database_->CopyTo(sparePath_);
    } catch (const StorageError& error) {
        Log::Warning("the spare copy of the saves was not renewed: {}", error.what());
    }
}

void SaveFile::ReadAll(Table table, const std::function<void(std::string, std::string)>& take) {
    database_->Run(fmt::format("SELECT key, value FROM {}", NameOf(table)), {},
                   [&](sqlite3_stmt* row) { take(Database::Text(row, 0), Database::Text(row, 1)); });
}

void SaveFile::ReopenForWriting() {
    if (Database(path_).IsReadOnly()) throw StorageError(fmt::format("{} is read-only", path_));
    // The log and its index were made by the read-only connection with the file's rights of then, which
    // would keep every later connection from writing: they get the rights the file has now.
    database_.reset();
    std::error_code ignored;
    const fs::perms rights = fs::status(path_).permissions();
    for (const char* suffix : {"-wal", "-shm"}) fs::permissions(path_ + suffix, rights, ignored);
    database_ = std::make_unique<Database>(path_);
    database_->Adopt();
    isWritable_ = true;
}

void SaveFile::Write(std::span<const Change> changes) {
    if (!isWritable_) ReopenForWriting();
    database_->Transact([&] {
        for (const auto& [table, key, value] : changes) {
            if (value) {
                database_->Run(fmt::format("REPLACE INTO {} VALUES (?, ?)", NameOf(table)), {key, *value});
            } else {
                database_->Run(fmt::format("DELETE FROM {} WHERE key = ?", NameOf(table)), {key});
            }
        }
    });
    isSynced_ = false;
}

void SaveFile::Sync() {
    if (isSynced_) return;
    database_->Checkpoint();
    isSynced_ = true;
    RenewSpare();
}

std::string SaveFile::KeepCopy() {
    const std::string copy = UnusedPath(path_, "kept");
    database_->CopyTo(copy);
    return copy;
}

}  // namespace cog
