#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/BaseStateMachine.h"
#include "game/race/DragRaceGameData.h"

namespace forecourt {

class AIResultCanvas;
class DragRaceCarCanvas;
class DragRaceEndState;
class DragRacePendingState;
class DragRacePrepareState;
class DragRaceRaceState;
class DragRaceSceneData;
class DragRaceSetupState;
class DragRaceWaitEngineState;
class Element;
class Label;
class PlayerResultCanvas;
class TextPartBase;

/// Runs a drag race in the race scene: builds both cars from the record that the town sent, leads them through set-up,
/// the engine start, rolling up to the line, the lights, the race and its end, and offers the videos of the result
/// and the way back to the town.
class DragRaceManager final : public TickingStateMachine {
public:
    /// The cash that the 10,000 video pays.
    static constexpr float tenThousand = 10'000;
    /// Per cent of the earning that the other video adds.
    static constexpr float bonusPercent = 10;

    DragRaceManager();
    ~DragRaceManager() override;

    DragRaceGameData dragRaceGameData;
    Ref<DragRaceSceneData> sceneData;
    Ref<DragRaceCarCanvas> playerCanvas, aiCanvas;
    Ref<PlayerResultCanvas> playerResultCanvas;
    Ref<AIResultCanvas> aiResultCanvas;
    Ref<Node> selectedStartCamera;
    /// What the videos of the result gave; their buttons.
    Ref<Label> doubleRewardText;
    Ref<Element> watchVideo2x, _10kRewardVideoBtn;

    DragRaceSetupState* dragRaceSetupState = nullptr;
    DragRaceWaitEngineState* dragRaceWaitEngineState = nullptr;
    DragRacePrepareState* dragRacePrepareState = nullptr;
    DragRacePendingState* dragRacePendingState = nullptr;
    DragRaceEndState* dragRaceEndState = nullptr;
    DragRaceRaceState* dragRaceRaceState = nullptr;

    void SetDragRaceState(StateID::DragRaceStateID id);
    /// Which state the race is in; `Eliminate` before the first.
    std::optional<StateID::DragRaceStateID> CurrentStateID() const;

    void StartEngine();
    void PendingRaceButtonClicked();
    void ShiftUp();
    void ShiftDown();
    void TurnScene();
    void WatchVideoDoubleUp();
    void GiveReward();
    void WatchVideo10K();
    void GiveReward10K();
    void OptimizeSceneLoading();
    void SceneLoad();
    void LocalizeText();
    /// Puts a race text up in the player's language, right-to-left scripts included.
    static void DisplayLocalizedText(TextPartBase& text, std::string content);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void AdjustEndDistance();

    std::map<StateID::DragRaceStateID, std::unique_ptr<BaseState>> states;
};

}  // namespace forecourt
