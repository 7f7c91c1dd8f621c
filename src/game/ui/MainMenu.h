#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Control;
class DailyRewards;
class Element;
class Label;

/// The menu between games. Cash that is earned here waits in the preferences until the town is loaded.
class MainMenu final : public Behaviour {
public:
    Ref<Element> mainPanelCanvas;
    Ref<Control> loadGameBttn;
    /// The yellow one is for when there is no game to continue.
    Ref<Node> plainNewGameBttn, yellowNewGameBttn;
    Ref<Node> newGamePanel, infoPanel, startPanel, nextCam;
    /// The hint at the continue button, and the badge that announces the community's gift.
    Ref<Node> handPointer, discordCash;
    Ref<Label> rankText;
    Ref<DailyRewards> dailyRewards;
    /// The countdown to the next daily prize, on the button that opens them.
    Ref<Label> timeDailyRewardText;

    void LoadGame();
    /// Asks first when it would erase a saved game.
    void NewGame();
    void YesNewGame();
    void NoNewGame();
    void WatchVideo();
    void OpenDiscord();
    void OpenDailyReward();
    static void RateUs();
    static void OpenPrivacy();
    static void ShowLanguagePanel();
    static void ShowSettings();
    static void ShowMediationDebugger();
    static void Exit();
    static void ContinueEvent();

    void NextInfo();
    void OpenCamera();
    void UpdateRank(int rank);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void SetLoadGameBtnState();

    bool hasSavedGame = false;
};

}  // namespace forecourt
