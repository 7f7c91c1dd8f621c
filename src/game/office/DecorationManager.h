#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/ISaveable.h"

namespace forecourt {

class DecorationArea;

/// Keeps what the player has furnished in every decoration area, and opens the decoration panel over them.
/// Ownership and choices reach the preferences only when the game saves.
class DecorationManager final : public Behaviour, public ISaveable {
public:
    /// By index, which is part of every key that an area stores.
    std::vector<Ref<DecorationArea>> areas;

    void StartDecaration();
    void EndDecaration();

    std::string_view DataID() const override { return "Decoration"; }
    bool IsWorkingData() const override { return isWorkingData; }
    void Save(GameData& game) override;
    /// An area that cannot be read keeps what it had in the scene, and the others are read all the same: were they
    /// left unread, the next save would erase what the player had bought in them.
    void Load(const GameData& game) override;

private:
    void OnEnable() override;

    bool isWorkingData = false;
};

}  // namespace forecourt
