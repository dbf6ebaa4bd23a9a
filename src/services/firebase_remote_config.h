/// Brings the 44 remote settings of the services into the game: sets the in-app defaults once per start,
/// fetches, activates, and copies every value into the policy holder and the ad front. The ad front waits
/// for it at start-up; without a successful fetch the built-in values hold.
#pragma once

#include <string>

#include "sdk/services_sdk.h"

namespace cog {

class FirebaseRemoteConfig {
public:
    /// Fetches that may fail in one run before the wait is given up.
    static constexpr int kFailedFetchLimit = 2;

    static FirebaseRemoteConfig& Instance();

    /// The 44 keys and their in-app defaults, in the order they are set.
    static const RemoteConfigSdk::Defaults& Defaults();

    void InitializeFirebase();
    void FetchDataAsync();
    void ChangeConfigByFetch();
    void FailedByFetch();
    void DebugLog(const std::string&) {}

    bool isFirebaseInitialized = false;
    static inline int countFailedFetch = 0;

private:
    /// Holds the first values for `ProcessState`.
    static const bool firstValuesKept_;
    FirebaseRemoteConfig() = default;
};

}  // namespace cog
