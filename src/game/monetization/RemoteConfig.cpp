#include "game/monetization/RemoteConfig.h"

#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "services/remote/RemoteValues.h"

namespace forecourt {

Routine RemoteConfig::Fetch() {
    Result<Json> fetched;
    co_await PerRun<RemoteValues>().Fetch(fetched);
    const Result<NorvRemoteConfig> read = fetched ? FromJson<NorvRemoteConfig>(*fetched) : Failure{fetched.Error()};
    if (!read) co_return Log::Warning("Fetch encountered an error. {}", read.Error());
    values = *read;
}

}  // namespace forecourt
