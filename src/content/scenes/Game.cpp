/*
 * Loads the shared data, installs the car templates, hooks up the click sound and registers the
 * scene builders under their names, then asks for the entry scene. The scenes are defined before
 * the load, so they can be reached by name from then on.
 */
#include "content/scenes/Game.h"

#include "content/scenes/CarFactory.h"
#include "content/scenes/CityScene.h"
#include "content/scenes/EntryScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/RaceScenes.h"
#include "content/sounds/Signals.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Control.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "game/cars/CarsData.h"
#include "game/core/DataContainer.h"
#include "game/core/EventManager.h"
#include "game/core/KellScenes.h"
#include "game/core/ServiceSettings.h"
#include "game/core/SettingsManager.h"
#include "game/core/SkillData.h"
#include "game/player/InputReader.h"

namespace forecourt {

namespace {

// Whether the town's handler is set is asked at each click, so one hook serves every scene: with a
// handler the event is raised, without one the sound is played directly.
void Click() {
    const Event<>& townsClick = EventManager::AudioEvents().PlayUIClick;
    townsClick.IsSet() ? townsClick() : Audio::Play(sounds::Click());
}

}  // namespace

void StartGame() {
    // A missing or broken data file is reported now, and not in the middle of a game.
    DataContainer::Get();
    ServiceSettings::Get();
    SkillData::Get();
    InstallCarTemplates();
    CarsData::Get();
    PerRun<InputReader>();

    PerRun<Screen>().mode.targetFrameRate = 60;
    SettingsManager::Instance();
    // Added once for the whole run; which control was activated does not matter to the sound.
    Control::Activated().Add([](Control&) { Click(); });

    Scenes::Define(SceneName(KellScenes::GameEntry), BuildEntryScene);
    Scenes::Define(SceneName(KellScenes::MainMenu), BuildMenuScene);
    Scenes::Define(SceneName(KellScenes::City), BuildCityScene);
    Scenes::Define(SceneName(KellScenes::DragRace_Airport), BuildDragRaceScene);
    Scenes::Define(SceneName(KellScenes::TopSpeed), BuildTopSpeedScene);
    Scenes::Define(SceneName(KellScenes::TopSpeed2), BuildTopSpeed2Scene);
    Scenes::Load(SceneName(KellScenes::GameEntry));
}

}  // namespace forecourt
