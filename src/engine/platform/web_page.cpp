/*
 * Checks that a text is a web address and starts the desktop's opener on it as a separate process.
 * OpenWebPage goes through IsWebAddress first, so nothing is started for a refused address.
 */
#include "engine/platform/web_page.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <thread>

#include "engine/base/log.h"

extern char** environ;

namespace cog {
namespace {

constexpr const char* kOpener = "xdg-open";
constexpr std::string_view kSchemes[] = {"https://", "http://"};

// Only `text` is lowered, so `prefix` must be in lower case already. The size test comes first
// because std::equal reads as many characters as the prefix has.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

bool IsPlain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes above 0x7f pass, so UTF-8 letters are allowed.
    return byte > ' ' && byte != 0x7f;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    const auto scheme =
        std::ranges::find_if(kSchemes, [&](std::string_view s) { return StartsWithNoCase(address, s); });
    if (scheme == std::end(kSchemes)) return false;
    const std::string_view rest = address.substr(scheme->size());
    if (rest.empty() || rest.front() == '/') return false;
    return std::ranges::all_of(address, IsPlain);
}

bool OpenWebPage(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not a web address, so no page opens: {}", address);
        return false;
    }
    std::string program = kOpener;
    // The argument list needs writable text ending in a null, which a string_view does not
    // promise.
    std::string argument(address);
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, kOpener, nullptr, nullptr, arguments, environ);
    if (failed != 0) {
        Log::Warning("The page opener {} could not start (error {}): {}", kOpener, failed, address);
        return false;
    }
    // The opener hands the page on and ends; waiting for it elsewhere leaves no zombie behind.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    // Tells only that the opener started, not that a page appeared.
    return true;
}

}  // namespace cog
