/// The maker's web site, whose terms and privacy pages the home screen opens, and the store's id of the game.
/// They are settings, so a build for another site or store changes only assets/settings/HomeLinks.json.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/fields.h"

namespace cog {

struct HomeLinks {
    static constexpr const char* kTermsFile = "termservice.txt";
    static constexpr const char* kPrivacyFile = "privacy.txt";

    /// The address the site's files lie under; empty while the game has no site.
    std::string site;
    std::string applicationId;

    void Describe(Fields& fields) { fields("site", site)("applicationId", applicationId); }

    /// The address of one of the site's files; empty while there is no site.
    std::string Page(std::string_view file) const;

    static const HomeLinks& Get();
};

/// Hands the page to the system browser. Without an address it only says so: nothing opens.
void OpenPage(std::string_view what, const std::string& address);

}  // namespace cog
