/*
 * Keeps the house flag in the same struct that is saved, and picks the player's bed by it.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/GameData.h"
#include "game/core/ISaveable.h"

namespace forecourt {

class Bed;
class MyHouse;

/// Saves and loads the cash and whether the house is the player's.
class GameManager final : public Behaviour, public ISaveable {
public:
    Ref<MyHouse> house;
    Ref<Bed> containerBed, houseBed;

    void OnBuyHouse() { data.isHouseBuy = 1; }
    bool IsHouseBought() const { return data.isHouseBuy == 1; }
    // A bought house without a bed set falls back to the container, so containerBed has to be set.
    Bed& GetBed() const { return IsHouseBought() && houseBed ? *houseBed : *containerBed; }

    std::string_view DataID() const override { return "Game"; }
    void Save(GameData& game) override;
    void Load(const GameData& game) override;

private:
    void OnEnable() override;

    GameManagerSave data;
};

}  // namespace forecourt
