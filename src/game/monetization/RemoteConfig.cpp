/*
 * Fetches remote values on request or on a repeating real-time timer, and replaces its own copy as
 * a whole only when the entire answer can be read.
 */
#include "game/monetization/RemoteConfig.h"

#include "engine/scene/Node.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "services/remote/RemoteValues.h"

namespace forecourt {

void RemoteConfig::RefreshValues() {
    constexpr float period = 10;
    Log::Info("Assigning Values");
    // Each round arms the next before it fetches, so the first fetch comes ten seconds after the
    // call.
    AfterReal(period, [this] {
        RefreshValues();
        FetchFireBase();
    });
}

void RemoteConfig::ShowRateUs() const {
    if (rateUS) rateUS->SetActive(true);
}

Routine RemoteConfig::Fetch() {
    Result<Json> fetched;
    co_await PerRun<RemoteValues>().Fetch(fetched);
    const Result<NorvRemoteConfig> read = fetched ? FromJson<NorvRemoteConfig>(*fetched) : Failure{fetched.Error()};
    if (!read) co_return Log::Warning("Fetch encountered an error. {}", read.Error());
    values = *read;
}

}  // namespace forecourt
