#include "services/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "services/analytics/AmplitudeAPI.h"
#include "services/analytics/AmplitudeSDK.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseSDK.h"
#include "services/rating/PanelFeedback.h"
#include "services/rating/PanelLocalRate.h"
#include "services/rating/PanelRate.h"
#include "services/remote_config/RemoteConfigParameters.h"
#include "services/remote_config/RemoteParameterKinds.h"
#include "services/remote_config/ShowIfPlusUI.h"

namespace ringlets {

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<AmplitudeAPI, AmplitudeSDK, FirebaseSDK, AnalyticsDisabler>();
    types.Add<ShowIfPlusUI>();
    types.Add<PanelRate, PanelRateElement, PanelLocalRate, PanelFeedback, PanelStoreRate>();
    types.Add<RemoteConfigParameters, RemoteFloat, RemoteInt, RemoteBool, RemoteString, RemoteJson,
              RemoteFloatArray, RemoteIntArray, RemoteBoolArray, RemoteStringArray>();
}

}  // namespace ringlets
