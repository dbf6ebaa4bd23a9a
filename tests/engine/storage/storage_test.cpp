/*
 * Checks the saves and prefs stores against a real file: tests set values through Storage, end the
 * engine or a child process, tamper with what lies on disk, and read the values back after
 * Restart. The fixture works by destroying the driver first, since the file may only be altered,
 * or handed to a forked child, once this process has closed the engine. Each such step must be
 * followed by Restart before Storage is used again. Children report through a pipe or an exit
 * code, because their own expectations would be lost with them.
 */
#include "engine/storage/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/platform/save_file.h"
#include "support/engine_test.h"

namespace cog {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file can be written.
class FullDisk {
public:
    // A write beyond the size limit raises SIGXFSZ, which by default ends the process; with the
    // signal ignored the write just fails with an error. Only the soft limit drops to 0. The hard
    // one is kept, because a process without privileges could not raise it again in the
    // destructor.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class StorageTest : public EngineTest {
protected:
    // The suffix follows ".db", so File(".spare") names a sibling of the save file and
    // File("/data") a path beneath it.
    std::string File(const std::string& suffix = "") const {
        return options.dataFolder + "/saves.db" + suffix;
    }
    static int Coins() { return Storage::Saves().Get("coins", 0); }

    // No frame runs between the set and the end of the driver, so a test that finds the coins
    // again relies on what quitting saves.
    void QuitWithCoins(int coins) {
        Storage::Saves().Set("coins", coins);
        driver.reset();
    }

    /// Plays frames that each write to both stores in another process, and kills it in mid-stream.
    /// Answers a frame that is known to have ended.
    int KillWhileWriting(int afterFrames, useconds_t delay) {
        // Ended before the fork, so that the child opens the files itself in Restart and the
        // parent holds no engine on them meanwhile.
        driver.reset();
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) WriteForEver(afterFrames, pipeEnds[1]);
        // The parent must drop its copy of the write end. Otherwise, if the child died before
        // reporting, the read below would wait for ever instead of meeting the end of the pipe.
        close(pipeEnds[1]);
        int ended = 0;
        EXPECT_EQ(read(pipeEnds[0], &ended, sizeof ended), ssize_t{sizeof ended});
        close(pipeEnds[0]);
        // The child keeps writing during the delay, so different delays let the kill land at
        // different points of a later frame.
        usleep(delay);
        kill(child, SIGKILL);
        // Waits until the child is really gone, because the caller's Restart opens the same files.
        waitpid(child, nullptr, 0);
        return ended;
    }

    /// Runs `play` in a child process for which the save file is read-only, and answers its exit code.
    /// Root may write any file, so as root the child first gives the folder away and takes a user's rights.
    int WithReadOnlyFile(const std::function<int()>& play) {
        driver.reset();
        fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0) GiveUpRoot();
            // _exit skips static destructors and exit handlers, which belong to the test process.
            // `play` therefore has to end the driver itself if it wants a clean quit.
            _exit(play());
        }
        int status = 0;
        waitpid(child, &status, 0);
        // -1 means that the child was ended by a signal; 90 to 92 come from GiveUpRoot, and other
        // codes from `play`.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The letter depends on the frame, so a ledger from a neighbouring frame is told apart: frame
    // 1 gives 'b', frame 25 'z' and frame 26 'a' again.
    static std::string Ledger(int frame) { return std::string(20000, static_cast<char>('a' + frame % 26)); }

private:
    void GiveUpRoot() const {
        constexpr uid_t kNobody = 65534;
        const fs::path folder(options.dataFolder);
        fs::permissions(folder.parent_path(), fs::perms::all);
        if (chown(folder.c_str(), kNobody, kNobody) != 0) _exit(90);
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (chown(entry.path().c_str(), kNobody, kNobody) != 0) _exit(91);
        }
        // The group goes first: once setuid has given up root, the process may no longer change
        // its group. The chown calls above need root for the same reason.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(92);
    }

    // Being noexcept, it ends the child on an escaping exception rather than letting it unwind
    // into the test code copied by the fork.
    [[noreturn]] void WriteForEver(int reportAfter, int pipeEnd) noexcept {
        Restart();
        for (int count = 1;; ++count) {
            // Counts on from the stored coins, so the number keeps rising from one killed child to
            // the next.
            const int frame = Coins() + 1;
            Storage::Saves().Set("coins", frame);
            Storage::Saves().SetText("ledger", Ledger(frame));
            Storage::Prefs().Set("paid", frame);
            Step();
            if (count % 7 == 0) Storage::Sync();
            // Reported after Step, so the parent learns of a frame only when it has ended.
            if (count == reportAfter && write(pipeEnd, &frame, sizeof frame) < 0) _exit(1);
        }
    }
};

TEST_F(StorageTest, BothStoresSurviveARestart) {
    // Quotes and SQL in a key must be stored as plain text, and an empty key must be accepted as
    // well.
    const std::string oddKey = "it's \"odd\"; DROP TABLE saves";
    Storage::Saves().Set(oddKey, 1);
    Storage::Prefs().Set(oddKey, "two");
    Storage::Saves().SetText("", "");
    Storage::Saves().Set("gone", true);
    // Lets "gone" pass through a frame, so that Remove acts on an earlier frame's value and not on
    // one set in the same frame.
    Step();
    Storage::Saves().Remove("gone");
    Restart();
    EXPECT_EQ(Storage::Saves().Get(oddKey, 0), 1);
    EXPECT_EQ(Storage::Prefs().Get<std::string>(oddKey, ""), "two");
    EXPECT_EQ(Storage::Saves().GetText(""), "");
    EXPECT_FALSE(Storage::Saves().Has("gone"));

    Storage::Prefs().RemoveAll();
    Restart();
    EXPECT_FALSE(Storage::Prefs().Has(oddKey));
    EXPECT_TRUE(Storage::Saves().Has(oddKey));
    EXPECT_EQ(LogCount("saves.db"), 0);
}

TEST_F(StorageTest, AKillLeavesWholeFramesOnly) {
    for (int round = 0; round < 20; ++round) {
        // Varies both the frame reported, 1 to 7, and the delay, 0 to 3230 microseconds, to spread
        // the kills.
        const int ended = KillWhileWriting(1 + round % 7, round * 170);
        Restart();
        // The child may have finished more frames before it died, so the coins can exceed `ended`.
        // Coins, "paid" and the ledger are set in one frame and must agree whichever frame
        // survived.
        EXPECT_GE(Coins(), ended);
        EXPECT_EQ(Storage::Prefs().Get("paid", 0), Coins());
        EXPECT_TRUE(Storage::Saves().GetText("ledger") == Ledger(Coins()));
    }
    EXPECT_EQ(LogCount("damaged"), 0);
}

TEST_F(StorageTest, ADamagedFileIsMovedAsideAndTheSpareTakesItsPlace) {
    constexpr int kPage = 4096;
    // An ofstream empties the file before writing, while the fstream in the last entry opens it in
    // place, so only the bytes from 4096 to 8191 are overwritten.
    const std::function<void()> damages[] = {
        [&] {
            std::ofstream(File()) << "this is not a database, though it is long enough to be taken for one";
        },
        [&] { fs::resize_file(File(), 0); },
        [&] { fs::resize_file(File(), kPage + 100); },
        [&] { std::fstream(File()).seekp(kPage) << std::string(kPage, '\x7f'); },
    };
    int round = 0;
    for (const auto& damage : damages) {
        // The round serves as both the coins saved and the number of the file moved aside: round 2
        // saves 2 coins and expects ".damaged-2".
        QuitWithCoins(++round);
        damage();
        const auto damaged = ReadFile(File());
        Restart();
        EXPECT_EQ(Coins(), round);
        EXPECT_TRUE(ReadFile(File(".damaged-" + std::to_string(round))) == damaged) << round;
    }
    EXPECT_EQ(LogCount("is damaged"), round);
}

TEST_F(StorageTest, AFileWhoseMakingWasCutOffIsTakenAsNew) {
    // What a first start killed while it made the file leaves: an empty database's header, and no table.
    std::string page(4096, '\0');
    // The lengths are given because the literals contain zero bytes, at the first of which a plain
    // conversion to string would stop.
    const std::string header("SQLite format 3\0\x10\x00\x02\x02\x00\x40\x20\x20\0\0\0\x01\0\0\0\x01", 32);
    const std::string root("\0\x2e\x63\x01\x0d\0\0\0\0\x10", 10);
    page.replace(0, header.size(), header);
    page[0x5f] = 1;
    page.replace(0x60, root.size(), root);
    driver.reset();
    // Clears the whole folder, so that no other file from the fixture's first start lies beside
    // the cut-off one.
    fs::remove_all(options.dataFolder);
    fs::create_directories(options.dataFolder);
    std::ofstream(File(), std::ios::binary) << page;
    Restart();
    QuitWithCoins(3);
    Restart();
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(LogCount("damaged"), 0);
    EXPECT_FALSE(fs::exists(File(".damaged-1")));
}

TEST_F(StorageTest, WithBothFilesDamagedItStartsAfreshAndKeepsThem) {
    QuitWithCoins(5);
    std::ofstream(File()) << "first";
    std::ofstream(File(".spare")) << "second";
    Restart();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(ReadFile(File(".damaged-1")), "first");
    EXPECT_EQ(ReadFile(File(".damaged-2")), "second");
    // Starting afresh is not enough: the new file must also keep what is saved into it.
    QuitWithCoins(6);
    Restart();
    EXPECT_EQ(Coins(), 6);
}

TEST_F(StorageTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    bool synced = true;
    {
        // The block ends the full disk before the checks, so the Step after them can write again.
        // Five frames and a Sync fail inside it, yet one log entry is expected.
        const FullDisk full;
        Storage::Saves().Set("coins", 7);
        Step(5);
        synced = Storage::Sync();
    }
    EXPECT_FALSE(synced);
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(LogCount("saving failed"), 1);
    EXPECT_TRUE(TakeError("saving failed"));
    Step();
    EXPECT_EQ(LogCount("saving works again"), 1);
    Restart();
    EXPECT_EQ(Coins(), 7);
}

TEST_F(StorageTest, AReadOnlyFileIsPlayedAndSavingResumesOnceItCanBeWritten) {
    QuitWithCoins(4);
    // Each check in the child returns its own code, so a failure shows which stage broke; 0 means
    // that all passed.
    const int exitCode = WithReadOnlyFile([&] {
        Restart();
        if (Coins() != 4) return 1;
        if (LogCount("cannot be written") != 1) return 2;
        Storage::Saves().Set("coins", 5);
        Step(3);
        if (LogCount("saving failed") != 1 || Coins() != 5) return 3;
        // Only a file's owner or root may change its mode. A child that gave up root still can,
        // since GiveUpRoot made it the owner.
        fs::permissions(File(), fs::perms::owner_write, fs::perm_options::add);
        Step();
        if (LogCount("saving works again") != 1) return 4;
        driver.reset();
        return 0;
    });
    EXPECT_EQ(exitCode, 0);
    Restart();
    EXPECT_EQ(Coins(), 5);
}

TEST_F(StorageTest, ASecondCopyAndAnUnwritableFolderAreRefused) {
    // The fixture's own engine still has this folder open, which is what the second SaveFile runs
    // into.
    EXPECT_THAT([&] { SaveFile second(options.dataFolder); },
                ThrowsMessage<StorageError>(HasSubstr("already running")));
    // The path runs through saves.db, which is a regular file, so no folder can exist there, even
    // for root.
    EXPECT_THAT([&] { SaveFile inAFile(File("/data")); },
                ThrowsMessage<StorageError>(HasSubstr("cannot write to")));
}

TEST_F(StorageTest, AKeptCopyHoldsWhatWasAboutToBeReplaced) {
    Storage::Saves().SetText("coins", "{unreadable");
    Step();
    Storage::KeepCopy();
    Storage::Saves().Set("coins", 0);
    // Nothing unreadable is left to keep by now, so this second call must not produce ".kept-2".
    Storage::KeepCopy();
    driver.reset();
    EXPECT_FALSE(fs::exists(File(".kept-2")));
    // Puts the kept copy in the save file's place, which shows that it opens as a complete save
    // and still holds the old text.
    fs::rename(File(".kept-1"), File());
    Restart();
    EXPECT_EQ(Storage::Saves().GetText("coins"), "{unreadable");
}

}  // namespace
}  // namespace cog
