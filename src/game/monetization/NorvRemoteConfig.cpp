/*
 * Copies fetched remote values into the settings key by key: FetchRemoteVariables runs Fields with
 * a callback that passes each key and its field to FetchValue, which writes the field only after a
 * successful read.
 */
#include "game/monetization/NorvRemoteConfig.h"

#include "engine/system/Host.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"

namespace forecourt {
namespace {

template <class T>
void FetchValue(const Json& values, std::string_view key, T& field) {
    const Json* given = values.Find(key);
    if (!given) return Log::Info("Remote Config key '{}' not found.", key);
    // A list may come as a text with the list in it.
    const Result<T> read =
        std::is_class_v<T> && given->IsText() ? ParseRecord<T>(given->AsText()) : FromJson<T>(*given);
    if (!read) return Log::Warning("Remote Config key '{}' is left as it was: {}", key, read.Error());
    Log::Info("Remote Config key '{}' found its value'{}'.", key, given->Write());
    field = *read;
}

}  // namespace

void NorvRemoteConfig::FetchRemoteVariables(const Json& values) {
    const auto fetch = [&](std::string_view key, auto& field) { FetchValue(values, key, field); };
    Fields(fetch);
    // The limit has to follow the fetch, which may have written any integer: a given -5 becomes 0.
    travel_price = std::max(travel_price, 0);
    SetLogStatus();
}

// The order of the messages matters: the first goes out before the filter rises to warnings, and
// the last is an Info line, so that it gets through only for a listed device.
void NorvRemoteConfig::SetLogStatus() const {
    const bool isListed = std::ranges::count(deviceIds, Host::Current().Device().id) > 0;
    if (!isListed) Log::Info("Id not Found Disable All logs.");
    Log::SetFilter(isListed ? Log::Level::Info : Log::Level::Warning);
    Log::Info("Id Found Enabling All logs.");
}

}  // namespace forecourt
