/// The ordered record of every call made to an outside service, as the stand-ins receive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cog {

/// A parameter keeps its kind: text, 64-bit integer or real.
using ServiceValue = std::variant<std::string, std::int64_t, double>;

struct ServiceParam {
    std::string key;
    ServiceValue value;

    bool operator==(const ServiceParam&) const = default;
};

/// In the order given by the caller.
using ServiceParams = std::vector<ServiceParam>;

struct ServiceCall {
    /// "ads", "analytics", "attribution", "store", "remote", "notifications", "review" or "url".
    std::string service;
    std::string name;
    ServiceParams params;
};

/// Safe to call from any thread. Calls also go, one JSON object a line, into "services.jsonl" of the data
/// folder, which is started afresh, the old one kept as "services.jsonl.old", when it passes a size.
namespace ServiceLog {

/// The file holds every call; memory holds only the latest, for the tools and tests that read them, so that a
/// long session does not grow with every event it sends.
inline constexpr std::size_t kCallsKept = 4096;

void Record(std::string_view service, std::string_view name, ServiceParams params = {});
/// The calls since the last take, of the latest `kCallsKept`.
std::vector<ServiceCall> Take();
/// The calls since the start, or since `Clear`, of the latest `kCallsKept`.
std::vector<ServiceCall> All();
void Clear();

/// The text of a value as a reader would write it: "5", "15.7437", "abc".
std::string ValueText(const ServiceValue& value);

}  // namespace ServiceLog
}  // namespace cog
