/// A run with the services' node of the start scene, on fresh stand-ins.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/storage.h"
#include "sdk/sdk.h"
#include "sdk/service_log.h"
#include "sdk/stand_in.h"
#include "services/ads_controller.h"
#include "support/engine_test.h"

namespace cog {

class ServicesTest : public EngineTest {
protected:
    /// Loads the services; the first-run consent popup is skipped unless asked for.
    void Start(bool askConsent = false) {
        if (!askConsent) Storage::Prefs().Set("showGDPR", 1);
        LoadSceneText(R"([{"template": "services/services"}])");
    }

    AdsController& Front() { return *AdsController::instance; }

    bool WaitForRewarded() {
        return driver->WaitUntil([this] { return Front().IsRewardedVideoAvailable(""); });
    }

    /// The calls of one service, or of all.
    static std::vector<ServiceCall> Calls(std::string_view service = {}) {
        std::vector<ServiceCall> calls = ServiceLog::All();
        std::erase_if(calls,
                      [&](const ServiceCall& call) { return !service.empty() && call.service != service; });
        return calls;
    }

    static int Count(std::string_view service, std::string_view name) {
        const auto calls = Calls(service);
        return static_cast<int>(std::ranges::count(calls, name, &ServiceCall::name));
    }

    static std::vector<std::string> Names(std::string_view service) {
        std::vector<std::string> names;
        for (const ServiceCall& call : Calls(service)) names.push_back(call.name);
        return names;
    }

    static const ServiceCall* Last(std::string_view service, std::string_view name) {
        static std::vector<ServiceCall> calls;
        calls = Calls(service);
        const auto found = std::ranges::find(calls.rbegin(), calls.rend(), name, &ServiceCall::name);
        return found == calls.rend() ? nullptr : &*found;
    }
};

}  // namespace cog
