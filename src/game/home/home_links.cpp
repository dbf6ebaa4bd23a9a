/*
 * Loads the settings once, on first use, and turns a file name into a page address; an empty
 * address means that nothing opens.
 */
#include "game/home/home_links.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "sdk/sdk.h"

namespace cog {

const HomeLinks& HomeLinks::Get() {
    static const HomeLinks links = Assets::LoadSettings<HomeLinks>("HomeLinks");
    return links;
}

std::string HomeLinks::Page(std::string_view file) const {
    if (site.empty()) return {};
    // Joins with a single slash, whether or not the site ends in one.
    const bool slash = site.back() == '/';
    return site + (slash ? "" : "/") + std::string(file);
}

void OpenPage(std::string_view what, const std::string& address) {
    if (address.empty()) return Log::Info("The {} page has no address set; nothing opens", what);
    Sdk::Pages().Open(address);
}

}  // namespace cog
