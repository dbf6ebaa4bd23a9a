/// A wrapper over a cloud service, built here without one: analytics, sign-in, crash reports, a realtime
/// database, file storage, messaging and remote values answer at once with fixed results, so analytics never
/// starts, nobody signs in, and database and storage calls fail. Events that could not be sent wait in a
/// list that is written to the preference store. Nothing in the game uses it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cog::QFirebase {

/// A task of the cloud service; here every one is already complete.
struct Task {
    // True from the start, so WaitForTask's condition already holds for a default task.
    bool completed = true;
    bool cancelled = false;
    bool faulted = false;
    std::string error;
};

namespace Analytics {

class QFirebaseAnalytics {
public:
    static QFirebaseAnalytics& Instance();
    void Initialize() {}
    void LogEvent(const std::string&) {}
    void LogEvent(const std::string&, const std::string&, const std::string&) {}
    void LogEvent(const std::string&, const std::string&, double) {}
    void LogEvent(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&) {}
    void LogEvent(const std::string&, const std::vector<std::string>&, const std::vector<double>&) {}
    void SetUserId(const std::string&) {}
    void SetUserProperty(const std::string&, const std::string&) {}

    // Initialize leaves this false. The manager reads it in Keep and LoadFailedEvents: while it is
    // false, new events are queued and the stored ones stay where they are.
    bool initialized = false;
};

}  // namespace Analytics

namespace Auth {

// The task calls hand back a default Task, complete and without a fault, while logged() stays
// false whatever was called. The manager's isLogged goes by the stored user id and does not ask
// this class.
class QFirebaseAuth {
public:
    static QFirebaseAuth& Instance();
    void Initialize() {}
    void LogUserInfo() {}
    void SignOut() {}
    void ReloadUser() {}
    void GetUserToken() {}
    Task SigninAnonymouslyAsync() { return {}; }
    Task SignInWithCustomTokenAsync(const std::string&) { return {}; }
    Task DeleteUserAsync() { return {}; }
    Task SigninWithEmailAsync(const std::string&, const std::string&) { return {}; }
    Task SigninWithEmailCredentialAsync(const std::string&, const std::string&) { return {}; }
    Task LinkWithEmailCredentialAsync(const std::string&, const std::string&) { return {}; }
    Task ReauthenticateAsync(const std::string&, const std::string&) { return {}; }
    Task UnlinkEmailAsync() { return {}; }
    bool logged() const { return false; }

    bool initialized = false;
};

}  // namespace Auth

namespace Database {

class QFirebaseDatabase {
public:
    static QFirebaseDatabase& Instance();
    void Initialize() {}
    /// Never answers here.
    void CheckOnline(std::function<void(bool)>) {}
    // Calls back before it returns, on the caller's stack, so whatever the callback touches must
    // be ready before the call. SetData and RemoveData do the same.
    void GetData(const std::string&, const std::function<void(std::string, bool)>& answer) {
        answer("", false);
    }
    void SetData(const std::string&, const std::string&, const std::function<void(bool)>& answer) {
        answer(false);
    }
    void RemoveData(const std::string&, const std::function<void(bool)>& answer) { answer(false); }

    bool mInitialized = false;
};

/// Never calls back.
class CustomFirebaseDatabase {
public:
    static CustomFirebaseDatabase& Instance();
    void RegisterNewuser(const std::string&) {}
    void SaveUserDataToCloud(const std::string&) {}
    void GetUserData(const std::string&) {}
    void RemoveUserData(const std::string&) {}
    void GetListUsersData(int, const std::string&, const std::string&) {}
};

class QDatabaseReference {};

}  // namespace Database

namespace Storage {

struct SavedFileDefinition {
    std::string rootFolder;
    std::string fileName;
    std::string metaData;
};

/// Keeps a routine waiting while its task is not complete, and logs the error of a task that ended
/// faulted. It refers to itself while it waits, so it is neither copied nor moved.
class WaitForTask {
public:
    // Shares ownership, so the task lives through the wait even if the caller drops its pointer.
    // Null is allowed and means there is nothing to wait for.
    explicit WaitForTask(std::shared_ptr<const Task> pTask);
    // Declaring the copy constructor, even as deleted, also stops the implicit move constructor,
    // so these two lines rule out both.
    WaitForTask(const WaitForTask&) = delete;
    WaitForTask& operator=(const WaitForTask&) = delete;

    bool await_ready() const { return until_.await_ready(); }
    void await_suspend(Routine::Frame frame) { until_.await_suspend(frame); }
    void await_resume() const;

    // Read afresh each time the condition runs, so assigning another task during the wait changes
    // what is waited for. It stays readable afterwards, for checking the result.
    std::shared_ptr<const Task> task;

private:
    Until until_;
};

/// The same wait, for the storage facade's tasks.
using WaitForTaskStorage = WaitForTask;

class QFirebaseStorage {
public:
    static QFirebaseStorage& Instance();
    // The pointer given to answer refers to a local Task that is gone once this returns. A
    // callback may read the task but must copy what it wants to keep.
    void DownloadBytes(const std::function<void(const Task*, std::string)>& answer,
                       const SavedFileDefinition&) {
        const Task done;
        answer(&done, "");
    }
};

}  // namespace Storage

struct FirebaseNotification {
    std::string Title, Body, Icon, Sound, Badge, Tag, Color, ClickAction, BodyLocalizationKey;
    std::vector<std::string> BodyLocalizationArgs;
    std::string TitleLocalizationKey;
    std::vector<std::string> TitleLocalizationArgs;
};

struct FirebaseMessage {
    std::string ErrorDescription, Error, Priority, MessageType, MessageId, RawData;
    std::map<std::string, std::string> Data;
    std::string CollapseKey, To, From, Link;
    FirebaseNotification Notification;
    double TimeToLive = 0;
    bool NotificationOpened = false;
};

class QFirebaseMessaging {
public:
    static QFirebaseMessaging& Instance();
    void Initialize() {}
    const FirebaseNotification& Notification() const { return mNotification; }

    // Empty until someone assigns it. Calling an empty std::function throws
    // std::bad_function_call, so test this and onRecivedToken before a call.
    std::function<void(const FirebaseMessage&)> onRecievedNotification;
    std::function<void(const std::string&)> onRecivedToken;
    bool mIntiailized = false;
    FirebaseNotification mNotification;
};

// Each getter returns the caller's fallback, so the value written at the call site is the one in
// force, and fetching changes nothing.
class QFirebaseRemote {
public:
    static QFirebaseRemote& Instance();
    double GetNumberValue(const std::string&, double fallback) const { return fallback; }
    std::string GetStringValue(const std::string&, const std::string& fallback) const { return fallback; }
    bool GetBoolValue(const std::string&, bool fallback) const { return fallback; }
    void Initialize() {}
    void FetchDataAsync() {}
    void LogFetchedData() {}
};

namespace Crashlytics {
struct QCrashlytics {
    static void Log(const std::string&) {}
    static void LogException(const std::string&) {}
    static void SetCustomKey(const std::string&, const std::string&) {}
    static void SetUserId(const std::string&) {}
};
}  // namespace Crashlytics

// The public calls are static and work with no object in the scene. The component is there for its
// lifecycle hooks: OnPause and OnQuit write the queued events, which takes an instance. LogEvent
// does not create one; Instance() does.
class QFirebaseManager final : public Component {
public:
    // Preference key of the stored list. Under another text, events saved earlier would no longer
    // be found.
    static constexpr const char* FAILED_EVENTS = "FailedEvents";

    // The lists run in parallel: paramNames[i] belongs to the value at index i. A LogEvent
    // overload fills at most one of the two value lists and leaves the other empty: parameter
    // "level" with the number 5 gives {"level"}, {} and {5.0}. The lengths are not compared.
    struct AnalyticEvent {
        void Describe(Fields& fields);
        std::string name;
        std::vector<std::string> paramNames;
        std::vector<std::string> paramValuesStr;
        std::vector<float> paramValuesNum;
    };

    static QFirebaseManager& Instance();
    static Analytics::QFirebaseAnalytics& analytics() { return Analytics::QFirebaseAnalytics::Instance(); }
    static Auth::QFirebaseAuth& auth() { return Auth::QFirebaseAuth::Instance(); }
    static Database::QFirebaseDatabase& database() { return Database::QFirebaseDatabase::Instance(); }
    static Storage::QFirebaseStorage& storage() { return Storage::QFirebaseStorage::Instance(); }
    static QFirebaseMessaging& messaging() { return QFirebaseMessaging::Instance(); }
    static QFirebaseRemote& remote() { return QFirebaseRemote::Instance(); }
    // True once SetUser has stored a non-empty id, which requires Init first. The sign-in methods
    // do not change it.
    static bool isLogged() { return !userId.empty(); }

    // Answers false on every call, yet sets initialized, which opens SetUser, CheckConnection and
    // DownloadFile.
    static void Init(const std::function<void(bool)>& answer);
    // Reads neither argument; the only effect is that the remote singleton is built if it was not
    // there yet.
    static void InitRemote(bool, const std::map<std::string, std::string>&) { remote(); }
    static void SetUser(const std::string& id, const std::string& name);
    static void SigninAnonymously(const std::function<void(bool)>& answer);
    static void SignInWithCustomToken(const std::string& token, const std::function<void(bool)>& answer);

    /// True when the event went to analytics; otherwise it waits in the list and the answer is false.
    static bool LogEvent(const std::string& name, bool needLogin = false);
    // None of the overloads reads needLogin.
    static bool LogEvent(const std::string& name, const std::string& parameter, const std::string& value,
                         bool needLogin = false);
    static bool LogEvent(const std::string& name, const std::string& parameter, std::int64_t value,
                         bool needLogin = false);
    // Without this overload an int argument would be ambiguous, because int to std::int64_t and
    // int to float rank equally as conversions.
    static bool LogEvent(const std::string& name, const std::string& parameter, int value,
                         bool needLogin = false);
    static bool LogEvent(const std::string& name, const std::string& parameter, float value,
                         bool needLogin = false);
    static bool LogEvent(const std::string& name, const std::vector<std::string>& parameters,
                         const std::vector<int>& values, bool needLogin = false);
    static bool LogEvent(const std::string& name, const std::vector<std::string>& parameters,
                         const std::vector<float>& values, bool needLogin = false);
    static bool LogEvent(const std::string& name, const std::vector<std::string>& parameters,
                         const std::vector<std::string>& values, bool needLogin = false);
    static void LoadFailedEvents();
    static void CheckConnection(const std::function<void(bool)>& answer);
    // Exactly one of the three callbacks runs, before the call returns.
    static void DownloadFile(const Storage::SavedFileDefinition& file,
                             const std::function<void(std::string)>& found,
                             const std::function<void()>& notFound, const std::function<void()>& failed);

    // The static state belongs to the process and not to the component, so it outlives a destroyed
    // instance.
    static inline bool initialized = false;
    static inline bool authenticated = false;
    static inline std::string userId;
    static inline std::string userName;
    // Grows through Keep. LoadFailedEvents replaces it with the stored list and empties it while
    // sending.
    static inline std::vector<AnalyticEvent> mFailedEvents;

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    static bool Keep(AnalyticEvent event);
    static void WriteFailedEvents();
    static inline Ref<QFirebaseManager> mInstance;
};

/// Does nothing.
class FirebaseServices final : public Component {
public:
    void SendRequestToFirebase() {}
};

}  // namespace cog::QFirebase
