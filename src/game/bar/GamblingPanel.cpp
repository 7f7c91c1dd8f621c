/*
 * Runs the screen around a hand of blackjack and moves the money for it. `Init` links panel and
 * table both ways and opens the start view, and `StartButton` takes the stake and sets the table
 * playing. From there the table calls back: it offers the buttons, refreshes the values and ends
 * with `DoneGame`, which pays out. A loss or a draw returns to the start view by itself after a
 * delay, while a win waits for a press. `state` stays `InGame` from the stake until that return,
 * which is what blocks a second start and the back action.
 */
#include "game/bar/GamblingPanel.h"

#include <cmath>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Node.h"
#include "game/bar/BlackjackGame.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/monetization/AdsManager.h"

namespace forecourt {
namespace {

constexpr float resultSeconds = 2;

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Capped while still a double, so a large fortune never has to fit a float: cash of 350 gives 350,
// cash of 35,000 gives 20,000.
float GamblingPanel::MaxBet(double cash) { return static_cast<float>(std::min(cash, static_cast<double>(maxBet))); }

void GamblingPanel::Init(BlackjackGame& table) {
    game = table;
    table.panel = *this;
    ResetAllUI();
    Open();
}

void GamblingPanel::ResetAllUI() {
    if (game) game->StopPlay();
    // A return to the start view still pending from the last result must not break into the next
    // hand.
    CancelDelayedCalls();
    Show(exitPanel, false);
    state = GamlingState::Start;
    Show(startPanel, true);
    Show(inGamePanel, false);
    Show(buttonPanels, false);
    Show(endGameStatus, false);

    // One dollar is the least stake, so the slider and start button give way to the no-cash view
    // below that.
    const bool canBet = CashManager::CheckCash(1);
    if (canBet && betSlider) {
        const float most = MaxBet(CashManager::cash()->cash);
        betSlider->SetRange({1, most});
        Write(maxBetText, KellHelper::GetFormatWithDollar(static_cast<int>(most)));
        betSlider->SetValue(most / 2);
        // Read back from the slider, so the text follows what it really holds rather than what it
        // was asked to hold.
        SetBet(betSlider->GetValue());
    }
    if (betSlider) betSlider->SetActive(canBet);
    if (startButton) startButton->SetActive(canBet);
    Show(nocashPanel, !canBet);
    Show(_10kAdBtn, !canBet);
    Write(weStatus, {});
    Write(curpierStatus, {});
}

void GamblingPanel::SetBet(float value) {
    // What shows is what the start button plays: the whole dollars.
    Write(currentBetText, KellHelper::GetFormatWithDollar(static_cast<int>(std::floor(value))));
}

void GamblingPanel::StartButton() {
    // The state check keeps a second press from taking another stake for the same hand.
    if (!game || !betSlider || state != GamlingState::Start || !CashManager::CheckCash(1)) return;
    state = GamlingState::InGame;
    Show(startPanel, false);
    Show(inGamePanel, true);
    // The slider may stand between dollars: with 501 in cash it is set to 250.5, and the stake is
    // 250, as shown.
    bet = static_cast<int>(betSlider->GetValue());
    SetBet(static_cast<float>(bet));
    // The stake leaves the cash here, so `DoneGame` has to pay it back as part of a win or a draw.
    CashManager::AddCash(-bet);
    game->StartGambling();
    EventManager::UIEvents().OpenCursor(false);
}

void GamblingPanel::OpenButtonPanels() { Show(buttonPanels, true); }

void GamblingPanel::AddCard() {
    if (!game || !game->turnMe) return;
    // Hidden before the table is called, so that if the table offers the buttons again during the
    // call, they stay visible.
    Show(buttonPanels, false);
    game->AddCard();
}

void GamblingPanel::StopCard() {
    if (!game || !game->turnMe) return;
    Show(buttonPanels, false);
    game->WantEnd();
}

void GamblingPanel::UpdateCard() {
    if (!game) return;
    Write(weStatus, game->showingMeValue);
    Write(curpierStatus, game->showingCurpierValue);
}

// Settles a stake that is already paid: for a bet of 100, a win pays 200, a draw pays 100 and a
// loss pays nothing. A result that is neither `Win` nor `Lost` counts as a draw.
void GamblingPanel::DoneGame(int result) {
    Show(buttonPanels, false);
    Show(endGameStatus, true);
    for (const Ref<Node>* hidden : {&winPanel, &winText, &lostText, &drawText}) Show(*hidden, false);
    switch (static_cast<BlackjackGame::Result>(result)) {
        case BlackjackGame::Result::Win:
            CashManager::AddCash(2 * bet);
            Show(winPanel, true);
            Write(winBetText, KellHelper::GetFormatWithDollar(2 * bet));
            Show(winText, true);
            Show(doubleAdBtn, true);
            // The win waits for one of its buttons, which need the pointer.
            EventManager::UIEvents().OpenCursor(true);
            break;
        case BlackjackGame::Result::Lost:
            EventManager::UIEvents().OpenCursor(false);
            Show(lostText, true);
            After(resultSeconds, [this] { GoStartMenu(); });
            break;
        default:
            EventManager::UIEvents().OpenCursor(false);
            CashManager::AddCash(bet);
            Show(drawText, true);
            After(resultSeconds, [this] { GoStartMenu(); });
    }
}

void GamblingPanel::GoStartMenu() {
    ResetAllUI();
    if (game) game->Clear();
    EventManager::UIEvents().OpenCursor(true);
}

// The win itself was paid in `DoneGame`, so only the bonus is added here: a bet of 250 has brought
// 500, the video adds 50 and the text becomes 550. Under 5 dollars the bonus rounds down to 0.
void GamblingPanel::WatchVideoDoubleUp() {
    AdsManager::ShowRewardedAd("Rewarded_video_watch_10per_gambling", *this, [this] {
        const int bonus = DoubleUpBonus(bet);
        Write(winBetText, KellHelper::GetFormatWithDollar(2 * bet + bonus));
        CashManager::AddCash(bonus);
        Show(doubleAdBtn, false);
        Show(_10kAdBtn, false);
        AdsManager::CustomEvent("Rewarded_video_watch_10per_gambling");
    });
}

void GamblingPanel::WatchVideo10K() {
    AdsManager::ShowRewardedAd("Rewarded_video_watch_10KRedbar", *this, [this] {
        CashManager::AddCash(flatVideoCash);
        Show(doubleAdBtn, false);
        Show(_10kAdBtn, false);
        AdsManager::CustomEvent("Rewarded_video_watch_10KRedbar");
        // The sum is there to bet: the start view takes it in at once.
        if (state == GamlingState::Start) ResetAllUI();
    });
}

void GamblingPanel::OpenExitPanel() { Show(exitPanel, true); }
void GamblingPanel::CloseExitPanel() { Show(exitPanel, false); }

// Leaving during a hand pays nothing back here. The reset comes first, as it stops the play and
// drops the delayed calls before the table is cleared.
void GamblingPanel::ClickExit() {
    ResetAllUI();
    Close();
}

void GamblingPanel::ExitGame() {
    if (game) game->ExitGambling();
}

void GamblingPanel::Back() {
    // During a hand, its result included, going back does nothing; `ClickExit` is the way out that
    // does not look at the state.
    if (state != GamlingState::InGame) Close();
}

void GamblingPanel::Close() {
    if (game) {
        game->Clear();
        game->ExitGambling();
    }
    state = GamlingState::None;
    EventManager::UIEvents().ToGame();
    AdsManager::ShowBannerAd(AdsManager::BannerAdTypes::BANNER);
}

}  // namespace forecourt
