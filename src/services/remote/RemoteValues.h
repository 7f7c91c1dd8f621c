#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "engine/system/JsonValue.h"
#include "engine/system/Result.h"

namespace forecourt {

/// Where the switches that can be changed from afar come from: `PerRun<RemoteValues>()`.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;
    /// Leaves an object of keys and values in `outcome`.
    virtual Routine Fetch(Result<Json>& outcome) = 0;
};

/// One JSON object: at a web address or, without one, in "remote-config.json" in the player's folder, if that exists.
class JsonRemoteValues final : public RemoteValues {
public:
    explicit JsonRemoteValues(std::string address) : address(std::move(address)) {}
    Routine Fetch(Result<Json>& outcome) override;

private:
    std::string address;
};

/// Leaves what is at a web address in `outcome`, without holding up a frame.
Routine Download(std::string address, Result<std::string>& outcome);

}  // namespace forecourt
