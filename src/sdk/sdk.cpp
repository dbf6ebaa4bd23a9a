/*
 * Holds one slot for each outside service and hands the services out by reference. A getter fills
 * an empty slot with its `StandIn` class and returns that same object until the slot is changed;
 * Install overwrites the slot. Real services should therefore be installed before other code adds
 * listeners, because those listeners go with the object that is replaced.
 */
#include "sdk/sdk.h"

#include "engine/base/process_state.h"
#include "sdk/stand_in.h"
#include "sdk/stand_in_ads.h"
#include "sdk/stand_in_services.h"

namespace cog::Sdk {

namespace {

struct Services {
    std::unique_ptr<MediationSdk> mediation;
    std::unique_ptr<SecondNetworkSdk> secondNetwork;
    std::unique_ptr<RemoteConfigSdk> remote;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<AttributionSdk> attribution;
    std::unique_ptr<StoreSdk> store;
    std::unique_ptr<NotificationsSdk> notifications;
    std::unique_ptr<ReviewSdk> review;
    std::unique_ptr<HttpSdk> http;
    std::unique_ptr<PagesSdk> pages;
};

// Built on the first call, so the slots exist whichever file asks first during start-up.
Services& Installed() {
    static Services services;
    return services;
}

// The caller names `Stand`, and `Service` is deduced from the slot, so `Stand` must derive from
// `Service`.
template <class Stand, class Service>
Service& Use(std::unique_ptr<Service>& slot) {
    if (!slot) slot = std::make_unique<Stand>();
    return *slot;
}

}  // namespace

MediationSdk& Mediation() { return Use<StandInMediation>(Installed().mediation); }
SecondNetworkSdk& SecondNetwork() { return Use<StandInSecondNetwork>(Installed().secondNetwork); }
RemoteConfigSdk& Remote() { return Use<StandInRemoteConfig>(Installed().remote); }
AnalyticsSdk& Analytics() { return Use<StandInAnalytics>(Installed().analytics); }
AttributionSdk& Attribution() { return Use<StandInAttribution>(Installed().attribution); }
StoreSdk& Store() { return Use<StandInStore>(Installed().store); }
NotificationsSdk& Notifications() { return Use<StandInNotifications>(Installed().notifications); }
ReviewSdk& Review() { return Use<StandInReview>(Installed().review); }
HttpSdk& Http() { return Use<StandInHttp>(Installed().http); }
PagesSdk& Pages() { return Use<StandInPages>(Installed().pages); }

// The argument's type picks the overload and so the slot. The service held before is destroyed,
// and references to it die with it. A null argument empties the slot, and the next getter call
// fills it again.
void Install(std::unique_ptr<MediationSdk> service) { Installed().mediation = std::move(service); }
void Install(std::unique_ptr<SecondNetworkSdk> service) { Installed().secondNetwork = std::move(service); }
void Install(std::unique_ptr<RemoteConfigSdk> service) { Installed().remote = std::move(service); }
void Install(std::unique_ptr<AnalyticsSdk> service) { Installed().analytics = std::move(service); }
void Install(std::unique_ptr<AttributionSdk> service) { Installed().attribution = std::move(service); }
void Install(std::unique_ptr<StoreSdk> service) { Installed().store = std::move(service); }
void Install(std::unique_ptr<NotificationsSdk> service) { Installed().notifications = std::move(service); }
void Install(std::unique_ptr<ReviewSdk> service) { Installed().review = std::move(service); }
void Install(std::unique_ptr<HttpSdk> service) { Installed().http = std::move(service); }
void Install(std::unique_ptr<PagesSdk> service) { Installed().pages = std::move(service); }

void UseStandIns() {
    StandIns::Reset();
    // Destroys every held service at once. New ones are made one by one as the getters are next
    // called, so no reference may be kept across this call.
    Installed() = {};
}

COG_PROCESS_RESET(UseStandIns);

}  // namespace cog::Sdk
