/*
 * Plays a hand of blackjack as a set of timed routines. `Deal` gives out four cards and opens the
 * player's turn; `AddCard` and `WantEnd` act only during that turn, and standing leads through the
 * hole card to the dealer's draws. After each step the hands are scored anew from their cards and
 * put to the result test, which settles the hand once it is decided. `turnMe` and `turnCurpier`
 * say whose turn it is, and both are false during the deal and after the result.
 */
#include "game/bar/BlackjackGame.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Tween.h"
#include "game/bar/BlackjackCard.h"
#include "game/bar/GamblingPanel.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NorvAnalysisManager.h"
#include "game/ui/Feedback.h"

namespace forecourt {
namespace {

constexpr int blackjack = 21, dealerStands = 17, ranks = 13, suits = 4;
constexpr float dealSeconds = 1, moveSeconds = .2f, turnSeconds = .3f;
constexpr float showSeconds = .5f, testSeconds = .5f, buttonsSeconds = 1;
constexpr float holeLift = .2f, holeStepSeconds = .5f;
constexpr float drawTestSeconds = .3f, drawAgainSeconds = .5f;

/// Face down: turned over about the spot's own right axis.
Quat FaceDown(Quat faceUp) { return faceUp * AngleAxis(180, axis::right); }

}  // namespace

BlackjackGame::Score BlackjackGame::ScoreOf(std::span<const int> hand) {
    int sum = 0, aces = 0;
    for (const int rank : hand) {
        if (rank == 1)
            ++aces;
        else
            sum += BlackjackCard::ValueOf(rank);
    }
    if (aces == 0) return {sum, std::to_string(sum)};
    // Each ace counts 1 here, and a single one may gain 10 more, since two at 11 would already
    // make 22. Ranks 1, 1 and 9 give 11 and 21, shown as "11/21"; ranks 1, 6 and 10 give 17 and
    // 27, so only 17 is left.
    const int low = sum + aces, high = low + 10;
    if (high > blackjack) return {low, std::to_string(low)};
    return {high, fmt::format("{}/{}", low, high)};
}

std::string BlackjackGame::FirstCardText(int rank) {
    return rank == 1 ? "1/11" : std::to_string(BlackjackCard::ValueOf(rank));
}

BlackjackGame::Result BlackjackGame::CheckWinLost(int curpier, int we, bool isCurpiersTurn) {
    if (curpier > blackjack) return Result::Win;
    if (we > blackjack) return Result::Lost;
    // Going over 21 ends the hand at any time, but totals are compared only in the dealer's turn
    // and from 17 up. A player's 21 therefore does not win at once: a dealer at 16 still draws,
    // and one at 17 then loses to it.
    if (curpier < dealerStands || !isCurpiersTurn) return Result::GoOn;
    return curpier > we ? Result::Lost : curpier == we ? Result::Draw : Result::Win;
}

std::vector<int> BlackjackGame::Ranks(std::span<const Ref<BlackjackCard>> hand) {
    std::vector<int> ids;
    for (const Ref<BlackjackCard>& card : hand)
        if (card) ids.push_back(card->cardRealID);
    return ids;
}

void BlackjackGame::OnInteract() {
    if (IsTutorial()) return Notify("ui_First_Complete_Your_Tutorial", 3);
    if (closeObj) closeObj->SetActive(false);
    if (gameCam) gameCam->SetActive(true);
    EventManager::UIEvents().OpenGamblingPanel(this);
    if (const Ref<Node>& player = EventManager::PlayerEvents().Player) player->SetActive(false);
    if (NorvAnalysisManager* analytics = NorvAnalysisManager::Instance()) analytics->CustomEvent("Redbar_Play_clk");
    AdsManager::HideBannerAd(AdsManager::BannerAdTypes::BANNER);
}

void BlackjackGame::StartGambling() {
    isStartGambling = true;
    Start(Deal());
}

Routine BlackjackGame::Deal() {
    // Even cards go to the player and odd ones to the dealer. `turnMe` is still false, so
    // `PlayerCard` does not open the buttons in the middle of the deal.
    for (int card = 0; card < 4; ++card) {
        Start(card % 2 == 0 ? PlayerCard() : CurpierCardInDeal());
        co_await Seconds{dealSeconds};
    }
    turnMe = true;
    OpenButtons();
}

void BlackjackGame::OpenButtons() {
    EventManager::UIEvents().OpenCursor(true);
    if (panel) panel->OpenButtonPanels();
}

void BlackjackGame::ScoreWe() {
    const Score score = ScoreOf(Ranks(weCards));
    weValue = score.value;
    showingMeValue = score.text;
}

void BlackjackGame::ScoreCurpier() {
    const Score score = ScoreOf(Ranks(curpierCards));
    curpierValue = score.value;
    showingCurpierValue = score.text;
}

Routine BlackjackGame::PlayerCard() {
    GetCard(true);
    ScoreWe();
    co_await Seconds{showSeconds};
    if (panel) panel->UpdateCard();
    co_await Seconds{testSeconds};
    if (CheckWinLost() == Result::GoOn && turnMe)
        After(buttonsSeconds, [this] {
            // Tested again because the player may have stood, or the table been cleared, during
            // the delay.
            if (turnMe) OpenButtons();
        });
}

Routine BlackjackGame::CurpierCardInDeal() {
    GetCard(false);
    ScoreCurpier();
    // Replaces the text that `ScoreCurpier` has just set, while `curpierValue` keeps the full
    // total: with a 10 and a 7 dealt, the value is 17 but the text stays "10".
    showingCurpierValue = FirstCardText(curpierCards.front()->cardRealID);
    co_return;
}

void BlackjackGame::AddCard() {
    if (!turnMe) return;
    EventManager::UIEvents().OpenCursor(false);
    Start(PlayerCard());
}

void BlackjackGame::WantEnd() {
    if (!turnMe) return;
    EventManager::UIEvents().OpenCursor(false);
    turnMe = false;
    turnCurpier = true;
    weValue = ScoreOf(Ranks(weCards)).value;
    // The player's hand is final now, so a text such as "7/17" becomes "17".
    showingMeValue = std::to_string(weValue);
    if (panel) panel->UpdateCard();
    Start(TurnHoleCard());
}

Routine BlackjackGame::TurnHoleCard() {
    if (curpierCards.size() > 1 && curpierCards[1]) {
        Node& hole = curpierCards[1]->GetNode();
        // The resting height is read before the lift, so the card comes back down to exactly where
        // it lay. Each wait matches the tween before it, which keeps lift, turn and drop in
        // sequence.
        const float resting = hole.LocalPosition().y;
        tween::LocalMoveY(hole, resting + holeLift, holeStepSeconds);
        co_await Seconds{holeStepSeconds};
        tween::Spin(hole, {180, 0, 0}, holeStepSeconds);
        co_await Seconds{holeStepSeconds};
        tween::LocalMoveY(hole, resting, holeStepSeconds);
        co_await Seconds{holeStepSeconds};
    }
    StartCurpier();
}

void BlackjackGame::StartCurpier() {
    ScoreCurpier();
    if (panel) panel->UpdateCard();
    // A dealer who already has 17 or more is settled here without drawing: 10 and 7 against the
    // player's 18 is a win.
    if (CheckWinLost() == Result::GoOn) Start(CurpierDraw());
}

Routine BlackjackGame::CurpierDraw() {
    for (;;) {
        GetCard(false);
        ScoreCurpier();
        co_await Seconds{showSeconds};
        if (panel) panel->UpdateCard();
        co_await Seconds{drawTestSeconds};
        // In the dealer's turn `GoOn` comes back only while he is below 17 and the player is not
        // over 21, so the loop ends with the draw that decides the hand.
        if (CheckWinLost() != Result::GoOn) co_return;
        co_await Seconds{drawAgainSeconds};
    }
}

BlackjackGame::Result BlackjackGame::CheckWinLost() {
    const Result result = CheckWinLost(curpierValue, weValue, turnCurpier);
    if (result == Result::GoOn) return result;
    // Both turns end before the panel hears of the result, so a late hit or stand does nothing.
    turnMe = turnCurpier = false;
    if (panel) panel->DoneGame(static_cast<int>(result));
    if (result != Result::Draw)
        if (GameSaver* saver = EventManager::Get().GameSaver()) saver->SaveGame();
    return result;
}

BlackjackCard& BlackjackGame::GetCard(bool isMe) {
    std::vector<Ref<BlackjackCard>>& hand = isMe ? weCards : curpierCards;
    const Node& spot = isMe ? *weCardPos : *curpierCardPos;
    // Counted before the new card joins the hand: the first lies on the spot itself, and the
    // third, with n = 2, lies .22 to the right and .004 up.
    const float n = static_cast<float>(hand.size());
    // The upper end is excluded, giving 1 to 13. Each draw is independent of the cards on the
    // table, so a rank can come up any number of times.
    const int id = Random().Range(1, ranks + 1);

    Node& node = cardParent->AddChild(fmt::format("card {}", id), cardTemplate);
    node.SetPose(cardSPPos->GetPose());
    const Quat faceUp = spot.LocalRotation();
    tween::LocalMove(node,
                     spot.LocalPosition() + faceUp * axis::up * (offest.y * n) + faceUp * axis::right * (offest.x * n),
                     moveSeconds);
    // The dealer's second card is turned face down at once, while the others turn towards their
    // resting pose as they move.
    const bool isHole = !isMe && hand.size() == 1;
    if (isHole)
        node.SetLocalRotation(FaceDown(faceUp));
    else
        tween::LocalRotate(node, faceUp, turnSeconds);
    if (cardSound) {
        cardSound->SetPitch(looks.Range(.8f, 1.2f));
        cardSound->Play();
    }
    BlackjackCard& card = *node.Get<BlackjackCard>();
    card.Init(id, looks.Range(0, suits));
    hand.emplace_back(card);
    return card;
}

void BlackjackGame::StopPlay() {
    StopRoutines();
    // The reopening of the buttons in `PlayerCard` is a delayed call, not a routine, so stopping
    // the routines alone would leave it waiting.
    CancelDelayedCalls();
}

// Stops no routine itself: a deal still running would go on adding cards to the emptied hands, so
// `StopPlay` has to come first.
void BlackjackGame::Clear() {
    for (const std::vector<Ref<BlackjackCard>>* hand : {&weCards, &curpierCards})
        for (const Ref<BlackjackCard>& card : *hand)
            if (card) card->GetNode().Destroy();
    weCards.clear();
    curpierCards.clear();
    isStartGambling = turnMe = turnCurpier = false;
    weValue = curpierValue = 0;
    showingMeValue.clear();
    showingCurpierValue.clear();
}

void BlackjackGame::ExitGambling() {
    if (gameCam) gameCam->SetActive(false);
    if (closeObj) closeObj->SetActive(true);
    if (const Ref<Node>& player = EventManager::PlayerEvents().Player) player->SetActive(true);
}

}  // namespace forecourt
