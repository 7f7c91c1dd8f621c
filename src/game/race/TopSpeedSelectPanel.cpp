/*
 * Sells a visit to a track. Init packs the bay's car into a TopSpeedSceneData, SelectMap takes the
 * fee, and SaveAndOpen saves and loads the scene, where the record is picked up.
 */
#include "game/race/TopSpeedSelectPanel.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/CashManager.h"
#include "game/core/DataContainer.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/core/KellHelper.h"
#include "game/core/SceneLoader.h"
#include "game/monetization/AdsManager.h"
#include "game/race/TopSpeedPistEntryer.h"
#include "game/race/TopSpeedSceneData.h"

namespace forecourt {

void TopSpeedSelectPanel::Init(TopSpeedPistEntryer& entryer) {
    if (data) data->GetNode().Destroy();
    data = nullptr;
    entryPrice = DataContainer::Get().topSpeedConfig.entryPrice;
    entryPriceText->SetText(KellHelper::GetFormatWithDollar(static_cast<double>(entryPrice)));
    if (entryer.rangeCar) data = TopSpeedSceneData::Create(entryer.rangeCar->carData);
    Open();
}

void TopSpeedSelectPanel::SelectMap(int id) {
    // Without a car in the bay there is no data, so no fee is taken.
    if (isOpening || !data || !CashManager::CheckCash(entryPrice)) return;
    SetActive(blackPanel, true);
    // Blocks a second press during the wait, which would charge the fee again.
    isOpening = true;
    // Paid before SaveAndOpen runs, so the saved game already has the fee deducted.
    CashManager::AddCash(-entryPrice);
    Start(SaveAndOpen(id));
    AdsManager::ShowBannerAd(AdsManager::BannerAdTypes::NATIVE);
}

Routine TopSpeedSelectPanel::SaveAndOpen(int id) {
    if (GameSaver* saver = EventManager::Get().GameSaver()) saver->SaveGame();
    co_await Seconds{leaveSeconds};
    SceneLoader::LoadScene(id == Desert ? KellScenes::TopSpeed2 : KellScenes::TopSpeed);
    AdsManager::CustomEvent(id == Forest ? "Speed_test_forest_clk" : "Speed_test_desert_clk");
}

void TopSpeedSelectPanel::Back() {
    // Closing destroys the record, so leaving is refused once a track is loading; the track would
    // find no car.
    if (!isOpening) Close();
}

void TopSpeedSelectPanel::Close() {
    if (data) data->GetNode().Destroy();
    data = nullptr;
    UI_PanelBase::Close();
}

}  // namespace forecourt
