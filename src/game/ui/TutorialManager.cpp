#include "game/ui/TutorialManager.h"

#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/core/EventManager.h"
#include "game/core/GameData.h"
#include "game/core/TimeManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/InGameAd.h"
#include "game/player/InputManager.h"

namespace forecourt {

void TutorialManager::OnEnable() {
    Provide(EventManager::Get().TutorialManager, [this] { return this; });
}

void TutorialManager::StartNewGameTut() {
    isTutorial = false;
    Preferences::SetInt("isTutorialEnd", 1);
    AdsManager::isTutorialEnd() = true;
    if (InGameAd* ads = InGameAd::Instance()) ads->skipDay->SetActive(true);
    EventManager::TimeEvents().LockTime(false);
    EventManager::TimeEvents().TimeManager()->init = true;
    InputManager::EnableInput(InputType::Player);
}

void TutorialManager::Save(GameData& game) { game.isTutorialDone = 1; }

void TutorialManager::Load(const GameData& game) { isTutorial = game.isTutorialDone == 0; }

}  // namespace forecourt
