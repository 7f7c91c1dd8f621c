#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/cars/CarData.h"
#include "game/core/KellScenes.h"

namespace forecourt {

/// One race map: its name, its picture and the scene that is loaded for it.
struct DragRaceScene {
    std::string sceneName;
    /// The name of the picture's glyph.
    std::string sceneIcon;
    KellScenes dragRaceScene = KellScenes::DragRace_Airport;
};

/// The race maps that a street racer draws from.
struct DragRaceSceneAsset {
    std::vector<DragRaceScene> dragRaceScenes;

    /// The game's one list, with the names in the current language.
    static DragRaceSceneAsset& Get();
    const DragRaceScene& GenerateRandomMap() const;
    /// Each map is named by "dragRace_map" and its index.
    void Localize();
};

/// What a race carries from the town into the race scene and back: both cars, the stake, which racers stood in the
/// town, and the result. It lives on a node of its own, which outlives scene changes from its first frame on.
class DragRaceSceneData final : public Behaviour {
public:
    static constexpr int racerCount = 3;

    bool isInit = false;
    /// A cash stake; 0 when the cars themselves are the stake.
    float bet = 0;
    bool betIsCar = false;
    /// Which racers of the town stood there when the race was entered, but for the one raced.
    std::array<bool, racerCount> openRacers{};
    bool isWinRace = false;
    /// What the town pays in on return: twice a won cash stake.
    float earning = 0;
    CarData myData, aiData;
    /// Where both cars stood in the town, and their Euler angles in degrees.
    Vec3 aiCarPos, aiCarRot, myCarPos, myCarRot;

    /// A fresh record on a node named "DragRaceSceneData" in the current scene.
    static DragRaceSceneData& Create();
    /// The record that a scene change brought along, or one made in this scene.
    static DragRaceSceneData* Find();

private:
    void OnFirstFrame() override;
};

}  // namespace forecourt
