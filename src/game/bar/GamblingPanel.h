#pragma once

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class BlackjackGame;
class Element;
class Label;
class Slider;

/// The blackjack table's screen: the bet on a slider, both hands' values with hit and stand while a hand is played,
/// and its result, where a win offers a video that adds a fifth.
class GamblingPanel final : public UI_PanelBase {
public:
    enum class GamlingState { None, Start, InGame };

    static constexpr int maxBet = 20'000, flatVideoCash = 10'000;

    Ref<BlackjackGame> game;
    /// The bet, the hands with hit and stand, and the result.
    Ref<Node> startPanel, inGamePanel, endGameStatus;
    Ref<Node> doubleAdBtn, _10kAdBtn, winPanel;
    Ref<Label> winBetText, weStatus, curpierStatus, currentBetText, maxBetText;
    /// Hit and stand.
    Ref<Node> buttonPanels;
    Ref<Element> startButton;
    /// Takes the slider's place when there is not a dollar to bet.
    Ref<Node> nocashPanel;
    Ref<Slider> betSlider;
    Ref<Node> exitPanel, winText, lostText, drawText;
    int bet = 0;
    GamlingState state = GamlingState::None;

    /// The most that can be bet with that cash.
    static float MaxBet(double cash);
    /// What the double-up video adds to a win of that bet: a fifth, in whole dollars.
    static int DoubleUpBonus(int bet) { return bet * 20 / 100; }

    void Init(BlackjackGame& table);
    void StartButton();
    void AddCard();
    void StopCard();
    void SetBet(float value);
    void GoStartMenu();
    void ClickExit();
    void ExitGame();
    /// Asks whether to leave in the middle of a hand.
    void OpenExitPanel();
    void CloseExitPanel();
    void WatchVideoDoubleUp();
    void WatchVideo10K();
    void Back() override;
    void Close() override;

    // What the table tells it.
    void OpenButtonPanels();
    void UpdateCard();
    /// 0 won, 1 lost, 2 a draw.
    void DoneGame(int result);

private:
    void ResetAllUI();
};

}  // namespace forecourt
