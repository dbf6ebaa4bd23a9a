/// Where the game finds its outside services. Each starts as its local stand-in; a port installs the real
/// one before the first scene loads.
#pragma once

#include <memory>

#include "sdk/mediation_sdk.h"
#include "sdk/second_network_sdk.h"
#include "sdk/services_sdk.h"

namespace cog::Sdk {

MediationSdk& Mediation();
SecondNetworkSdk& SecondNetwork();
RemoteConfigSdk& Remote();
AnalyticsSdk& Analytics();
AttributionSdk& Attribution();
StoreSdk& Store();
NotificationsSdk& Notifications();
ReviewSdk& Review();
HttpSdk& Http();
PagesSdk& Pages();

void Install(std::unique_ptr<MediationSdk> service);
void Install(std::unique_ptr<SecondNetworkSdk> service);
void Install(std::unique_ptr<RemoteConfigSdk> service);
void Install(std::unique_ptr<AnalyticsSdk> service);
void Install(std::unique_ptr<AttributionSdk> service);
void Install(std::unique_ptr<StoreSdk> service);
void Install(std::unique_ptr<NotificationsSdk> service);
void Install(std::unique_ptr<ReviewSdk> service);
void Install(std::unique_ptr<HttpSdk> service);
void Install(std::unique_ptr<PagesSdk> service);

/// Puts fresh stand-ins in place of every service, and forgets their pending answers and scripts. For
/// tests, which start the engine many times in one process.
void UseStandIns();

}  // namespace cog::Sdk
