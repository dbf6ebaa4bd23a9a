/*
 * Gives the game static calls to the analytics, sign-in, database and storage facades, and keeps
 * the events that cannot be sent. LogEvent packs its arguments into an AnalyticEvent, and Keep
 * queues it in mFailedEvents while analytics is not initialized. The component instance writes
 * that queue to the preference store on pause and quit, and LoadFailedEvents reads it back and
 * replays it. Init has to run before SetUser, CheckConnection and DownloadFile, which otherwise
 * ignore the call or report failure. The facades are singletons built on first use.
 */
#include "services/cloud/q_firebase.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "utilities/common/json_helper.h"

namespace cog::QFirebase {
namespace {

// The static local gives one object per type, built on the first call; the language makes that
// construction thread-safe, but not later use of the object.
template <class T>
T& Single() {
    static T instance;
    return instance;
}

// Does not look at completed, so it suits a task that has already ended. A default Task has
// neither flag set and counts as a success.
bool Succeeded(const Task& task) { return !task.cancelled && !task.faulted; }

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which bytes above 127 become where char is signed.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// The condition reads the task member through this, and a null task counts as complete.
Storage::WaitForTask::WaitForTask(std::shared_ptr<const Task> pTask)
    : task(std::move(pTask)), until_([this] { return !task || task->completed; }) {}

// A cancelled task passes silently and a fault is logged, not thrown, so the awaiting routine
// carries on and has to check the task itself.
void Storage::WaitForTask::await_resume() const {
    if (task && task->faulted) Log::Error("{}", task->error);
}

Analytics::QFirebaseAnalytics& Analytics::QFirebaseAnalytics::Instance() {
    return Single<QFirebaseAnalytics>();
}
Auth::QFirebaseAuth& Auth::QFirebaseAuth::Instance() { return Single<QFirebaseAuth>(); }
Database::QFirebaseDatabase& Database::QFirebaseDatabase::Instance() { return Single<QFirebaseDatabase>(); }
Database::CustomFirebaseDatabase& Database::CustomFirebaseDatabase::Instance() {
    return Single<CustomFirebaseDatabase>();
}
Storage::QFirebaseStorage& Storage::QFirebaseStorage::Instance() { return Single<QFirebaseStorage>(); }
QFirebaseMessaging& QFirebaseMessaging::Instance() { return Single<QFirebaseMessaging>(); }
QFirebaseRemote& QFirebaseRemote::Instance() { return Single<QFirebaseRemote>(); }

void QFirebaseManager::AnalyticEvent::Describe(Fields& fields) {
    fields("name", name)("paramNames", paramNames)("paramValuesStr", paramValuesStr);
    fields("paramValuesNum", paramValuesNum);
}

QFirebaseManager& QFirebaseManager::Instance() {
    if (mInstance) return *mInstance;
    if (const Ref<QFirebaseManager> found = Scenes::FindFirst<QFirebaseManager>()) {
        found->node().KeepAcrossScenes();
        mInstance = found;
        return *found;
    }
    const Ref<Node> holder = Node::Create("QFirebaseManager");
    // OnCreate may set mInstance to this same component. It accepts an instance equal to itself,
    // so either assignment may come first.
    mInstance = holder->AddComponent<QFirebaseManager>();
    return *mInstance;
}

void QFirebaseManager::OnCreate() {
    // A second manager removes its own node and leaves mInstance alone, so the first one stays in
    // charge.
    if (mInstance && mInstance.Get() != this) return node().Destroy();
    mInstance = this;
    node().KeepAcrossScenes();
}

// Writes on pausing and on resuming alike, since the argument is ignored. The whole list replaces
// the stored one, so writing twice adds no duplicates.
void QFirebaseManager::OnPause(bool) { WriteFailedEvents(); }
void QFirebaseManager::OnQuit() { WriteFailedEvents(); }

void QFirebaseManager::WriteFailedEvents() {
    // The cog:: prefix is needed because plain Storage here means the nested QFirebase::Storage
    // namespace.
    cog::Storage::Prefs().Set(FAILED_EVENTS, Utilities::Common::JsonHelper::ListToJson(mFailedEvents));
}

void QFirebaseManager::Init(const std::function<void(bool)>& answer) {
    if (!std::exchange(initialized, true)) authenticated = false;
    answer(false);
}

void QFirebaseManager::SetUser(const std::string& id, const std::string& name) {
    if (!initialized) return;
    userId = id;
    userName = name;
}

void QFirebaseManager::SigninAnonymously(const std::function<void(bool)>& answer) {
    answer(Succeeded(auth().SigninAnonymouslyAsync()));
}

void QFirebaseManager::SignInWithCustomToken(const std::string& token,
                                             const std::function<void(bool)>& answer) {
    answer(Succeeded(auth().SignInWithCustomTokenAsync(token)));
}

bool QFirebaseManager::Keep(AnalyticEvent event) {
    if (analytics().initialized) return true;
    mFailedEvents.push_back(std::move(event));
    return false;
}

bool QFirebaseManager::LogEvent(const std::string& name, bool) { return Keep({name, {}, {}, {}}); }

bool QFirebaseManager::LogEvent(const std::string& name, const std::string& parameter,
                                const std::string& value, bool) {
    return Keep({name, {parameter}, {value}, {}});
}

bool QFirebaseManager::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value,
                                bool) {
    // Numbers are kept as float, which is exact for whole numbers up to 16,777,216.
    return Keep({name, {parameter}, {}, {static_cast<float>(value)}});
}

bool QFirebaseManager::LogEvent(const std::string& name, const std::string& parameter, int value, bool) {
    return Keep({name, {parameter}, {}, {static_cast<float>(value)}});
}

bool QFirebaseManager::LogEvent(const std::string& name, const std::string& parameter, float value, bool) {
    return Keep({name, {parameter}, {}, {value}});
}

bool QFirebaseManager::LogEvent(const std::string& name, const std::vector<std::string>& parameters,
                                const std::vector<int>& values, bool) {
    return Keep({name, parameters, {}, std::vector<float>(values.begin(), values.end())});
}

bool QFirebaseManager::LogEvent(const std::string& name, const std::vector<std::string>& parameters,
                                const std::vector<float>& values, bool) {
    return Keep({name, parameters, {}, values});
}

bool QFirebaseManager::LogEvent(const std::string& name, const std::vector<std::string>& parameters,
                                const std::vector<std::string>& values, bool) {
    return Keep({name, parameters, values, {}});
}

void QFirebaseManager::LoadFailedEvents() {
    if (!analytics().initialized) return;
    const std::string text = cog::Storage::Prefs().Get<std::string>(FAILED_EVENTS, "");
    mFailedEvents = Utilities::Common::JsonHelper::GetJsonList<AnalyticEvent>(text).value_or(
        std::vector<AnalyticEvent>{});
    while (!mFailedEvents.empty()) {
        // Events leave from the back of the list, so the one queued last is sent first.
        const AnalyticEvent event = std::move(mFailedEvents.back());
        mFailedEvents.pop_back();
        analytics().LogEvent(event.name, event.paramNames, event.paramValuesStr);
    }
    // Stores the now empty list, so that the next load does not send the same events again.
    WriteFailedEvents();
}

void QFirebaseManager::CheckConnection(const std::function<void(bool)>& answer) {
    if (!initialized) return answer(false);
    // The flag in the reply is ignored: a reply of either kind counts as a connection.
    database().CheckOnline([answer](bool) { answer(true); });
}

void QFirebaseManager::DownloadFile(const Storage::SavedFileDefinition& file,
                                    const std::function<void(std::string)>& found,
                                    const std::function<void()>& notFound,
                                    const std::function<void()>& failed) {
    if (!initialized) return failed();
    // The lambda holds references to the three callbacks. That works because DownloadBytes calls
    // it before returning; a download that answered later would need copies.
    storage().DownloadBytes(
        [&](const Task* task, std::string content) {
            if (task && Succeeded(*task)) return found(std::move(content));
            // Lowered so that "Not Found" and "not found" match alike. A null or cancelled task
            // ends in failed, whatever its text.
            const std::string error = task ? Lower(task->error) : "";
            if (task && task->faulted &&
                (error.find("not found") != std::string::npos ||
                 error.find("not exist") != std::string::npos)) {
                return notFound();
            }
            failed();
        },
        file);
}

COG_COMPONENT(QFirebaseManager);
COG_COMPONENT(FirebaseServices);
COG_PROCESS_STATE(QFirebaseManager::initialized, QFirebaseManager::authenticated, QFirebaseManager::userId,
                  QFirebaseManager::userName, QFirebaseManager::mFailedEvents);

}  // namespace cog::QFirebase
