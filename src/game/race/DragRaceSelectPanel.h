#pragma once

#include "engine/scene/Routine.h"
#include "game/race/DragRaceSceneData.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class CarInformationPanel;
class Control;
class DragRaceStreetRacerController;
class Element;
class Label;
class Symbol;

/// The entry to a street race: both cars side by side, the stake, the map, and the button that takes the stake and
/// goes to the race.
class DragRaceSelectPanel final : public UI_PanelBase {
public:
    static constexpr float rewardCash = 1000;
    /// From the race button to the race.
    static constexpr float entrySeconds = 3;

    Ref<CarInformationPanel> myCarInfo, aiCarInfo;
    Ref<Label> betText, mapText;
    Ref<Symbol> mapIcon;
    Ref<Control> raceBttn;
    /// From the race button until the scene changes.
    bool isSetuping = false;
    /// The racer talked to.
    Ref<DragRaceStreetRacerController> area;
    DragRaceScene selectedDragRaceScene;
    /// What dims and stops answering while the race is entered.
    Ref<Element> canvasGroup;
    Ref<DragRaceSceneData> raceData;
    /// The cash video's offer, gone once it has been watched.
    Ref<Node> watchVideoPanel100CashDragRace;

    void Init(DragRaceStreetRacerController& racer);
    void Race();
    void WatchVideo1000();
    void GiveReward1000();
    void Back() override;
    void Close() override;

private:
    Routine EnterRace();
};

}  // namespace forecourt
