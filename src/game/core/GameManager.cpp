/*
 * Moves the cash between CashManager, which holds it during play, and the saved game. Load has to
 * come before Save, which reads the cash record without checking that there is one.
 */
#include "game/core/GameManager.h"

#include "game/core/CashManager.h"
#include "game/core/DataContainer.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/town/MyHouse.h"

namespace forecourt {

void GameManager::OnEnable() {
    Provide(EventManager::Get().GameManager, [this] { return this; });
}

void GameManager::Save(GameData& game) {
    data.cash = KellHelper::Whole(CashManager::cash()->cash);
    game.gameManagerSave = data;
}

void GameManager::Load(const GameData& game) {
    data = game.gameManagerSave;
    const double saved = std::max(data.cash, 0);
    // A stored -1 gives the start cash, and -20 gives 0.
    CashManager::InitCash(data.cash == GameManagerSave::cashNotSet ? DataContainer::Get().startCash : saved);
    if (house) house->SetBuy(IsHouseBought());
}

}  // namespace forecourt
