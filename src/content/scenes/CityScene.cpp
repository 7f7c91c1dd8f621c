#include "content/scenes/CityScene.h"

#include "content/places/Town.h"
#include "content/scenes/DaySky.h"
#include "engine/scene/Node.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/GameManager.h"
#include "game/core/GameSaver.h"
#include "game/core/TimeManager.h"
#include "game/monetization/AdsManager.h"
#include "game/player/InputManager.h"
#include "game/ui/TutorialManager.h"

namespace forecourt {

void BuildCityScene(Node& root) {
    Node& managers = root.AddChild("Managers");
    managers.Add<InputManager>();
    managers.Add<AdsManager>();
    managers.Add<GameManager>();
    managers.Add<TimeManager>();
    managers.Add<TutorialManager>();
    managers.Add<AutoSaveSystem>();
    managers.Add<DaySky>();

    BuildTown(root);

    // Last, so that it begins loading when everyone else has had their first frame.
    root.AddChild("Saver").Add<GameSaver>();
}

}  // namespace forecourt
