/*
 * Runs a visit to a track. Begin takes over the record brought from the town, builds the car and
 * lifts the loading panel; OnUpdate then feeds speed and frame time to SpeedRecords while the
 * player drives. OnDestroy merges the visit's records with the stored ones, so nothing is written
 * before the track is left.
 */
#include "game/race/TopSpeedPistManager.h"

#include <fmt/core.h>

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarLoadController.h"
#include "game/cars/CarManager.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarTemplates.h"
#include "game/core/EventManager.h"
#include "game/core/SceneLoader.h"
#include "game/race/TopSpeedSceneData.h"
#include "game/ui/UI_Manager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

void SpeedRecords::Measure(float speed, float seconds) {
    if (speed <= standing) {
        isReadyOneTo100 = true;
        nowTryingOneTo100 = false;
        nowOneTo100Time = 0;
    } else if (std::exchange(isReadyOneTo100, false) && !nowTryingOneTo100) {
        // The ready flag was cleared by the test above, so one standstill starts one timing. The
        // frame of moving off counts in full: speeds 0, 50 and 100 in frames of 0.5 s give a time
        // of 1 s.
        nowTryingOneTo100 = true;
        nowOneTo100Time = 0;
    }
    if (nowTryingOneTo100) {
        nowOneTo100Time += seconds;
        if (speed >= mark) {
            nowTryingOneTo100 = false;
            oneTo100Record = BetterOneTo100(oneTo100Record, nowOneTo100Time);
        }
    }
    // Slower creeping leaves the record at 0, which keeps its panel hidden.
    if (speed >= standing) topSpeedRecord = BetterTopSpeed(topSpeedRecord, speed);
}

float SpeedRecords::BetterTopSpeed(float stored, float visit) { return std::max(stored, visit); }

float SpeedRecords::BetterOneTo100(float stored, float visit) {
    // Zero means no time, so a plain minimum would let it beat every real one. Stored 0 and visit
    // 9.5 give 9.5; stored 8 and visit 0 give 8.
    if (visit <= 0) return stored;
    return stored <= 0 ? visit : std::min(stored, visit);
}

void TopSpeedPistManager::OnFirstFrame() { Start(Begin()); }

Routine TopSpeedPistManager::Begin() {
    TopSpeedSceneData* record = TopSpeedSceneData::Find();
    if (!record) {
        Log::Error("A track was loaded without a car to drive on it");
        SceneLoader::CloseLoadingPanel();
        co_return;
    }
    myData = record->data;
    // The record's node outlives scene changes, so it is removed here once its data has been
    // copied.
    record->GetNode().Destroy();

    const Node& start = myStartPos ? *myStartPos : GetNode();
    Car* car = CarTemplates::Create(myData, start.Position(), start.EulerAngles());
    if (!car) co_return SceneLoader::CloseLoadingPanel();
    myCar = *car;
    // Set only once the car exists; without it OnDestroy would write records for a car that never
    // drove here.
    hasCar = true;
    car->GetCarLoadController().Load(myData);
    // Nothing is measured yet, so this hides both panels.
    ShowRecords();
    EventManager::UIEvents().OpenDriveCarPanel(car);
    if (UI_Manager* ui = UI_Manager::Instance()) ui->player = car->GetNode();
    if (CarManager* cars = CarManager::Instance()) cars->gameMode = GameMode::TopSpeed;

    co_await Seconds{setupSeconds};
    // Checked again because the car may have gone during the wait.
    if (myCar) myCar->GetCarSetupController().SetupTopSpeedPistCar();
    co_await Seconds{revealSeconds};
    SceneLoader::CloseLoadingPanel();
}

void TopSpeedPistManager::OnUpdate() {
    // Only what the player drives counts: not the car settling on its wheels as it is set down.
    if (!myCar || !myCar->carStates.inCar || !myCar->vehicleController) return;
    const SpeedRecords before = records;
    records.Measure(myCar->vehicleController->Speed(), Time::Delta());
    if (records.topSpeedRecord != before.topSpeedRecord || records.oneTo100Record != before.oneTo100Record)
        ShowRecords();
}

void TopSpeedPistManager::ShowRecords() {
    SetActive(topSpeedPanel, records.topSpeedRecord != 0);
    SetActive(oneTo100Panel, records.oneTo100Record != 0);
    // The cast drops the fraction, so 187.9 shows as 187, while the time below is rounded to one
    // decimal.
    if (topSpeedRecordText) topSpeedRecordText->SetText(fmt::format("{}", static_cast<int>(records.topSpeedRecord)));
    if (oneTo100Text) oneTo100Text->SetText(fmt::format("{:.1f}", records.oneTo100Record));
}

void TopSpeedPistManager::OnDestroy() {
    if (!hasCar) return;
    const std::string topSpeed = TopSpeedKey(myData), oneTo100 = OneTo100Key(myData);
    Preferences::SetFloat(topSpeed,
                          SpeedRecords::BetterTopSpeed(Preferences::GetFloat(topSpeed), records.topSpeedRecord));
    Preferences::SetFloat(oneTo100,
                          SpeedRecords::BetterOneTo100(Preferences::GetFloat(oneTo100), records.oneTo100Record));
}

}  // namespace forecourt
