/// The web pages that the home screen opens, and the store's id of the game. They are settings, so a build
/// for another site or store changes only assets/settings/HomeLinks.json.
#pragma once

#include <string>

#include "engine/base/fields.h"

namespace cog {

struct HomeLinks {
    std::string termsPage;
    std::string privacyPage;
    std::string applicationId;

    void Describe(Fields& fields) {
        fields("termsPage", termsPage)("privacyPage", privacyPage)("applicationId", applicationId);
    }

    static const HomeLinks& Get();
};

/// Hands the page to the system browser. Without an address it only says so: nothing opens.
void OpenPage(std::string_view what, const std::string& address);

}  // namespace cog
