#pragma once

#include <map>
#include <string>

#include "engine/scene/Event.h"
#include "engine/system/JsonValue.h"
#include "engine/system/Result.h"

namespace forecourt {

struct PushMessage {
    std::string title, body;
    std::map<std::string, std::string> data;
};

/// Takes the game's events and brings its push messages: `PerRun<Analytics>()`.
class Analytics {
public:
    virtual ~Analytics() = default;

    Event<> tokenReceived;
    Event<const PushMessage&> messageReceived;

    /// Grants its consents, switches its crash reports on, and says whether it can work.
    virtual Result<> Start() = 0;
    virtual Result<> LogEvent(std::string_view name, Json::Members parameters = {}) = 0;
};

/// Writes each event as a line of "analytics.jsonl" in the player's folder. Nothing leaves the machine.
class JournalAnalytics final : public Analytics {
public:
    Result<> Start() override { return {}; }
    Result<> LogEvent(std::string_view name, Json::Members parameters) override;
};

}  // namespace forecourt
