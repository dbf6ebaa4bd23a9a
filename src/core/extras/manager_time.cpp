/*
 * Fetches a date-time over HTTP and reports it through one pair of stored callbacks. GetTime
 * stores the pair and hands a routine to CoreGame, which sends the request, waits for it frame by
 * frame, and then either updates currentTime and calls onDone or calls onFail. A network error, a
 * status other than 200 and an unreadable answer all end in onFail and leave currentTime as it
 * was.
 */
#include "core/extras/manager_time.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/core_game.h"
#include "core/ez.h"
#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/net/http.h"

namespace cog {
namespace {

constexpr const char* kSettingName = "WebTime";
constexpr int kHttpOk = 200;
constexpr std::size_t kIsoLength = 19;

std::optional<std::string>& UrlOverride() {
    static std::optional<std::string> url;
    return url;
}

std::string Url() {
    // An override counts as soon as it is set, even to an empty address, and the settings file is
    // then not looked at.
    if (UrlOverride()) return *UrlOverride();
    if (!Assets::Exists(fmt::format("settings/{}.json", kSettingName))) return "";
    return Assets::LoadSettings<WebTimeSetting>(kSettingName).url;
}

/// Throws for an answer that holds no date-time.
DateTime ReadAnswer(const std::string& body) {
    std::string text = body;
    if (body.starts_with('{')) text = ParseJson(body).at("dateTime").get<std::string>();
    // Cutting at 19 characters drops fractions and zone marks: "YYYY-MM-DDTHH:MM:SS.123" is read
    // without ".123".
    const std::optional<DateTime> time = DateTime::FromIso(std::string_view(text).substr(0, kIsoLength));
    if (!time) throw DataError("the time service answered no date-time");
    return *time;
}

Routine StartGetDateTime() {
    const std::string url = Url();
    HttpRequest request;
    request.url = url.empty() ? "" : url + ManagerTime::kQuery;
    const std::shared_ptr<const HttpCall> call = Http::Send(std::move(request));
    while (!call->IsDone()) co_await NextFrame{};

    // The callback may ask again: take it first, so the next fetch's callback is not the one cleared.
    const Callback<DateTime> done = ManagerTime::onDone.Take();
    const HttpResponse& response = call->Response();
    bool succeeded = false;
    if (!response.IsNetworkError() && response.status == kHttpOk) {
        try {
            ManagerTime::currentTime = ReadAnswer(response.body);
            succeeded = true;
        } catch (const std::exception& error) {
            Ez::LogError(error.what());
        }
    }
    if (succeeded) {
        Ez::Log("Time: " + ManagerTime::currentTime.ToIso());
        done(ManagerTime::currentTime);
    } else {
        ManagerTime::onFail();
    }
}

}  // namespace

namespace ManagerTime {

void GetTime(Callback<DateTime> done, Callback<> fail) {
    onDone = std::move(done);
    onFail = std::move(fail);
    CoreGame::RunOnMainThread({Owner::Process(), [] {
                                   // With no CoreGame instance no routine starts, and neither
                                   // callback is called.
                                   if (CoreGame::Instance)
                                       CoreGame::Instance->StartRoutine(StartGetDateTime());
                               }});
}

// The count turns negative after 2^31 ms, about 24.9 days, and is back at 0 after about 49.7.
int SystemCount() { return static_cast<int>(static_cast<std::uint32_t>(Clock::MillisSinceBoot())); }

void SetUrl(std::string url) { UrlOverride() = std::move(url); }

}  // namespace ManagerTime
}  // namespace cog
