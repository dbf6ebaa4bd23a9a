/*
 * Checks which addresses count as web pages, and that opening one hands it whole to the system's
 * opener. The second test puts a script named xdg-open first on the path, opens an address full of
 * shell syntax, and waits for the file in which the script records its arguments.
 */
#include "engine/platform/web_page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace cog {
namespace {

TEST(WebPageTest, OnlyWholeHttpAddressesInOnePieceAreOpened) {
    struct Case {
        const char* address;
        bool opens;
    };
    // The scheme may be in capitals and shell characters may stand in the address, but a missing
    // host, a space or a line break rules it out.
    for (const Case c : {Case{"https://example.org/privacy.txt", true}, Case{"HTTP://example.org", true},
                         Case{"http://example.org/a?b=$(rm)&c=;d", true}, Case{"file:///etc/passwd", false},
                         Case{"market://details?id=game", false}, Case{"javascript:alert(1)", false},
                         Case{"https://", false}, Case{"https:///path", false},
                         Case{"https://example.org/a b", false}, Case{"https://example.org/\n--help", false},
                         Case{"--help https://example.org", false}, Case{"", false}}) {
        EXPECT_EQ(IsWebAddress(c.address), c.opens) << c.address;
    }
}

// A stand-in opener on the path writes out the arguments it was given: the address must arrive as one,
// untouched by any shell.
TEST(WebPageTest, TheOpenerGetsTheAddressAsItsOneArgument) {
    // The process number keeps test runs at the same time out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("web-page-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path record = folder / "arguments";
    {
        std::ofstream opener(folder / "xdg-open");
        // The script writes under another name and then renames, so the waiting loop cannot find
        // the record half written.
        opener << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string() << ".part'\nmv '"
               << record.string() << ".part' '" << record.string() << "'\n";
    }
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);

    const std::string address = "https://example.org/terms.txt?a=$(touch${IFS}x)&b=`id`;c";
    EXPECT_TRUE(OpenWebPage(address));
    EXPECT_FALSE(OpenWebPage("file:///etc/passwd"));
    // The script runs in a process of its own, so its record may come later; the wait gives up
    // after about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("PATH", oldPath.c_str(), 1);
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    // The count comes first: an address split in two would give 2 here.
    EXPECT_EQ(text.str(), "1\n" + address + "\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace cog
