#include "game/seasons/HalloweenCarCase.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarHalloweenState.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/monetization/AdsManager.h"
#include "game/seasons/PumpkinSpawner.h"

namespace forecourt {
namespace {

PumpkinSpawner* Spawner() { return PumpkinSpawner::Instance(); }

}  // namespace

Routine HalloweenCarCase::CaseStart() {
    co_await Seconds{startSeconds};
    if (Preferences::GetInt(mySaveID) != 0) co_return;
    // Where the case stands and which car it holds leave the town's luck as it was, so that the rest of the day
    // comes out the same with the hunt and without it.
    const RandomStream luck = Random();
    SetupCase();
    Random() = luck;
    SetActive(rabbit, true);
    startPumkinEvent = Preferences::GetInt(pumpkinStartID) == 1;
    if (startPumkinEvent && Spawner()) Spawner()->SpawnPumpkins();
}

void HalloweenCarCase::SetupCase() {
    SetActive(caseObj, true);
    if (!caseObj) return;
    if (!casePosList.empty())
        if (const Ref<Node>& spot = Random().Pick(casePosList)) caseObj->SetPose(spot->GetPose());
    const CarsData& catalogue = CarsData::Get();
    if (catalogue.halloweenCars.empty()) return;
    const CarData record = CarData::CreateSkinData(catalogue.GetHalloweenCar());
    car = CarTemplates::Create(record, caseObj->Position(), caseObj->EulerAngles());
    if (!car) return;
    car->GetCarSetupController().SetupHalloweenCar(record);
    car->GetNode().SetParent(*caseObj);
}

void HalloweenCarCase::InteractRabbit() {
    PumpkinSpawner* spawner = Spawner();
    if (!spawner) return;
    if (Preferences::GetInt(unlockKey) == 0) {
        spawner->RewardedPanel(true);
        return;
    }
    spawner->RewardedPanel(false);
    if (!startPumkinEvent) {
        startPumkinEvent = true;
        Preferences::SetInt(pumpkinStartID, 1);
        spawner->SpawnPumpkins();
        // As written, whatever the number of gifts.
        EventManager::Get().NewNotification("Christmas Collect 35 Gift", noticeSeconds);
    } else if (spawner->RemainingPumpkinCount() <= 0) {
        OpenCase();
        SetActive(rabbit, false);
        spawner->EndPumpkinEvent();
    } else {
        EventManager::Get().NewNotification("Christmas Collect Gifts", noticeSeconds);
    }
}

void HalloweenCarCase::RewardedVideoSanta() {
    AdsManager::ShowRewardedAd(videoPlacement, *this, [this] { GiveReward(); });
}

void HalloweenCarCase::GiveReward() {
    Preferences::SetInt(unlockKey, 1);
    InteractRabbit();
    AdsManager::CustomEvent(videoPlacement);
}

void HalloweenCarCase::OpenCase() {
    if (isOpened) return;
    isOpened = true;
    if (animator) animator->SetTrigger("Open");
    if (car) car->StateOf<CarHalloweenState>(Car::ID::Halloween).OnOpenCase();
    // The car and the case's mark reach the disk in one write: a game closed before it gives the car again, and
    // never twice.
    GameSaver::SaveWithMark(mySaveID, 1);
}

}  // namespace forecourt
