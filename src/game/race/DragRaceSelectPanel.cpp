/*
 * Shows a street racer's offer and turns it into a race. Init fills the panel from the racer's
 * record, Race checks the cash and starts EnterRace, and that routine takes the stake, saves,
 * waits and loads the chosen scene. While isSetuping is set, a second press of the race button and
 * Back are both ignored.
 */
#include "game/race/DragRaceSelectPanel.h"

#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Symbol.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarInformationPanel.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/core/KellHelper.h"
#include "game/core/SceneLoader.h"
#include "game/monetization/AdsManager.h"
#include "game/office/Office.h"
#include "game/race/DragRaceStreetRacerController.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr float dimmedWhileEntering = .6f;
constexpr std::string_view cashVideo = "Rewarded_ad_watched_DragRace";

}  // namespace

void DragRaceSelectPanel::Init(DragRaceStreetRacerController& racer) {
    area = racer;
    raceData = racer.raceData;
    // Without a record the call ends before Open, so the panel isn't shown.
    if (!raceData) return;
    myCarInfo->InitAuction(raceData->myData);
    aiCarInfo->InitAuction(raceData->aiData);
    if (raceData->betIsCar)
        betText->SetKey("ui_dragRace_betIsCar");
    else
        betText->SetText(KellHelper::GetFormatWithDollar(static_cast<double>(raceData->bet)));
    selectedDragRaceScene = racer.dragRaceScene;
    mapText->SetPlainText(selectedDragRaceScene.sceneName);
    if (mapIcon) mapIcon->SetIcon(selectedDragRaceScene.sceneIcon);
    if (raceData->betIsCar && raceBttn) raceBttn->SetInteractable(true);
    Open();
    if (raceData->betIsCar) AdsManager::CustomEvent("Bet_is_car_dragRace");
}

void DragRaceSelectPanel::Race() {
    if (isSetuping || !raceData) return;
    // For a car stake the bet is 0, so the amount checked is nothing.
    if (!CashManager::CheckCash(raceData->bet)) return UI_Manager::NotEnoughCash();
    // Set before the routine starts, so the stake can't be taken twice during the wait.
    isSetuping = true;
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        canvasGroup->alpha = dimmedWhileEntering;
    }
    Start(EnterRace());
    AdsManager::CustomEvent("Drag_race_started");
}

Routine DragRaceSelectPanel::EnterRace() {
    if (raceData->betIsCar) {
        Office* office = EventManager::OfficeEvents().Office();
        if (Car* staked = area ? area->rangePlayerCar.Get() : nullptr; office && staked)
            office->RemoveCarForDragRace(*staked);
    } else {
        CashManager::AddCash(-raceData->bet);
    }
    // Saved after the stake has been taken, so the save already reflects it: with a bet of 500,
    // the cash is stored as 500 less.
    if (GameSaver* saver = EventManager::Get().GameSaver()) saver->SaveGame();
    co_await Seconds{entrySeconds};
    SceneLoader::LoadScene(selectedDragRaceScene.dragRaceScene);
}

void DragRaceSelectPanel::WatchVideo1000() {
    AdsManager::ShowRewardedAd(cashVideo, *this, [this] { GiveReward1000(); });
}

void DragRaceSelectPanel::GiveReward1000() {
    CashManager::AddCash(rewardCash);
    AdsManager::CustomEvent(cashVideo);
    SetActive(watchVideoPanel100CashDragRace, false);
}

void DragRaceSelectPanel::Back() {
    if (!isSetuping) Close();
}

void DragRaceSelectPanel::Close() {
    EventManager::UIEvents().ToGame();
    if (area) area->ExitArea();
    // With the record dropped, Race does nothing until Init fills the panel again.
    raceData = nullptr;
}

}  // namespace forecourt
