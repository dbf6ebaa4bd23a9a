/*
 * Writes calls to outside services down twice: as a JSON line in a file of the data folder, and in
 * a bounded queue in memory. `Record` feeds both under one lock, so file and queue keep the same
 * order. `Take` and `All` copy from the queue.
 */
#include "sdk/service_log.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "engine/base/process_state.h"
#include "engine/base/text.h"

namespace cog::ServiceLog {

namespace {

constexpr std::uintmax_t kFileLimit = 1 << 20;
constexpr const char* kFileName = "services.jsonl";

struct Book {
    std::mutex lock;
    std::deque<ServiceCall> kept;
    // Index into `kept` of the first call that `Take` has not handed out; it never exceeds the
    // size of `kept`.
    std::size_t taken = 0;
};

Book& TheBook() {
    static Book record;
    return record;
}

Json ToJson(const ServiceCall& call) {
    Json params = Json::object();
    for (const auto& param : call.params) {
        std::visit([&](const auto& held) { params[param.key] = held; }, param.value);
    }
    return {{"service", call.service}, {"name", call.name}, {"params", params}};
}

void Append(const ServiceCall& call) {
    const std::string& folder = Assets::DataFolder();
    if (folder.empty()) return;
    const std::filesystem::path file = std::filesystem::path(folder) / kFileName;
    std::error_code ignored;
    // `file_size` gives the largest value on failure, as for a file that does not exist yet, so
    // `ignored` must be checked too before the rename.
    if (std::filesystem::file_size(file, ignored) > kFileLimit && !ignored) {
        std::filesystem::rename(file, file.string() + ".old", ignored);
    }
    std::ofstream(file, std::ios::app) << JsonText(ToJson(call)) << '\n';
}

}  // namespace

void Record(std::string_view service, std::string_view name, ServiceParams params) {
    ServiceCall call{std::string(service), std::string(name), std::move(params)};
    Book& record = TheBook();
    const std::scoped_lock held(record.lock);
    // Must come before the move below, which empties `call`.
    Append(call);
    record.kept.push_back(std::move(call));
    if (record.kept.size() <= kCallsKept) return;
    record.kept.pop_front();
    // The pop shifts the indexes down by one. With 4096 kept and all taken, a new call leaves
    // `taken` at 4095, and the next `Take` returns just that call.
    if (record.taken > 0) --record.taken;
}

std::vector<ServiceCall> Take() {
    Book& record = TheBook();
    const std::scoped_lock held(record.lock);
    std::vector<ServiceCall> fresh(record.kept.begin() + static_cast<std::ptrdiff_t>(record.taken),
                                   record.kept.end());
    record.taken = record.kept.size();
    return fresh;
}

std::vector<ServiceCall> All() {
    Book& record = TheBook();
    const std::scoped_lock held(record.lock);
    return {record.kept.begin(), record.kept.end()};
}

// Empties memory alone; the file keeps its lines.
void Clear() {
    Book& record = TheBook();
    const std::scoped_lock held(record.lock);
    record.kept.clear();
    record.taken = 0;
}

COG_PROCESS_RESET(Clear);

std::string ValueText(const ServiceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    return JsonText(Json(std::get<double>(value)));
}

}  // namespace cog::ServiceLog
