#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/NameContainer.h"

namespace forecourt {

class Label;
class Picture;

/// Shows the player's store name and avatar, as they stand when it starts.
class GetSteamProfile final : public Behaviour {
public:
    Ref<Picture> playerPicture;
    Ref<Label> playerName;
    NameContainer& nameContainer = NameContainer::Profile();

private:
    void OnFirstFrame() override;
};

/// What the machine offers, as the system reports it. Nothing reads it yet.
class FindUserPCData final : public Behaviour {
public:
    int graphicsMemorySize = 0, graphicsShaderLevel = 0, processorCount = 0, systemMemorySize = 0;

    void Find();
};

}  // namespace forecourt
