#include <nlohmann/json.hpp>

#include "playtest/playtest.h"
#include "sdk/service_log.h"
#include "sdk/stand_in.h"

namespace cog {
namespace {

// Finds the word by a linear search. The error text is built from the same list, so it names just
// the words that are accepted: "store answers manual, buy, cancel, stall, not sell".
template <class Outcome, std::size_t N>
Outcome Pick(const std::string& service, const std::string& word,
             const std::array<std::pair<const char*, Outcome>, N>& outcomes) {
    for (const auto& [name, outcome] : outcomes) {
        if (word == name) return outcome;
    }
    std::string names;
    for (const auto& [name, outcome] : outcomes) names += std::string(names.empty() ? "" : ", ") + name;
    throw std::invalid_argument(service + " answers " + names + ", not " + word);
}

// The integer test has to come before is_number, which is true for integers as well: otherwise 3
// would be stored as the double 3.0. Null, arrays and objects throw.
RemoteConfigSdk::Value RemoteValue(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    throw std::invalid_argument("a remote value is a switch, a number or a text");
}

void ScriptRemote(Arguments& arguments) {
    StandInScripts& scripts = StandIns::Scripts();
    const std::string rest = arguments.Rest();
    if (rest == "fail" || rest == "stall") {
        scripts.remote = rest == "fail" ? RemoteScript::Fail : RemoteScript::Stall;
        return;
    }
    const Json values = ParseJson(rest);
    if (!values.is_object())
        throw std::invalid_argument("remote answers fail, stall or a JSON object of values");
    // A new object replaces the earlier set of values, so keys it leaves out do not linger. The
    // mode switches to Values last, after each value has been converted.
    scripts.remoteValues.clear();
    for (const auto& [key, value] : values.items()) scripts.remoteValues[key] = RemoteValue(value);
    scripts.remote = RemoteScript::Values;
}

void Script(Arguments& arguments, Json&) {
    const std::string service = arguments.Word();
    StandInScripts& scripts = StandIns::Scripts();
    // Remote branches off before a second Word call, because its argument may be JSON with blanks
    // in it and Word would cut that at the first one.
    if (service == "remote") return ScriptRemote(arguments);
    const std::string word = arguments.Word();
    if (service == "rewarded") {
        scripts.rewarded = Pick<AdScript, 5>(service, word,
                                             {{{"manual", AdScript::Manual},
                                               {"reward", AdScript::Reward},
                                               {"close", AdScript::Close},
                                               {"fail", AdScript::Fail},
                                               {"none", AdScript::None}}});
    } else if (service == "interstitial") {
        // "reward" is left out of this list, so it is refused here although AdScript has such a
        // value.
        scripts.interstitial = Pick<AdScript, 4>(service, word,
                                                 {{{"manual", AdScript::Manual},
                                                   {"close", AdScript::Close},
                                                   {"fail", AdScript::Fail},
                                                   {"none", AdScript::None}}});
    } else if (service == "store") {
        scripts.store = Pick<StoreScript, 4>(service, word,
                                             {{{"manual", StoreScript::Manual},
                                               {"buy", StoreScript::Buy},
                                               {"cancel", StoreScript::Cancel},
                                               {"stall", StoreScript::Stall}}});
    } else {
        throw std::invalid_argument("no stand-in is named " + service +
                                    "; there are rewarded, interstitial, store and remote");
    }
}

void ListEvents(Arguments&, Json& answer) {
    Json events = Json::array();
    for (const ServiceCall& call : ServiceLog::Take()) {
        Json params = Json::object();
        for (const auto& [key, value] : call.params) {
            // The generic lambda is compiled for each type the variant can hold, so the JSON gets
            // the value in its own type and not as text.
            std::visit([&params, &key](const auto& held) { params[key] = held; }, value);
        }
        // A braced list of pairs that each start with a string becomes a JSON object.
        events.push_back({{"service", call.service}, {"name", call.name}, {"params", std::move(params)}});
    }
    answer["events"] = std::move(events);
}

}  // namespace

void AddServiceCommands(Playtest& playtest) {
    playtest.Add("service", Script);
    playtest.Add("events", ListEvents);
}

}  // namespace cog
