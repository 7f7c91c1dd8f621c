/*
 * Plays the card table at two levels. The scoring, comparison and bonus functions are static and
 * are checked against tables of hands. Whole hands run through CardTable, which hands a
 * BlackjackGame to the real GamblingPanel, presses the panel's buttons by calling its methods and
 * runs frames until the view changes. A hand goes from GoStartMenu over the slider and StartButton
 * to the player's hits or stand, and ends in the panel's end view. The tests do not choose the
 * cards dealt, so they loop over several hands and check what must hold for each. Cash sits in the
 * static CashManager, which they set again with InitCash.
 */
#include <gtest/gtest.h>

#include "content/screens/BarGamesScreens.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Node.h"
#include "game/bar/BlackjackCard.h"
#include "game/bar/BlackjackGame.h"
#include "game/bar/GamblingPanel.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using Result = BlackjackGame::Result;

// One ace at most is raised by ten, and only while the total stays within 21. An ace and a six
// make 7 or 17, and the text shows both. Two aces and a ten would make 12 or 22, so only 12 is
// left and the text has a single number. Four aces give 4 + 10 = 14. Ranks 11 to 13 count ten
// each.
TEST(Blackjack, AHandCountsOneAceAsElevenWhileItStaysWithin21) {
    const struct {
        std::vector<int> ranks;
        int value;
        const char* text;
    } hands[] = {
        {{1, 6}, 17, "7/17"},   {{1, 1, 9}, 21, "11/21"},   {{1, 1, 10}, 12, "12"},
        {{1, 5, 13}, 16, "16"}, {{11, 12}, 20, "20"},       {{1, 13}, 21, "11/21"},
        {{10, 9, 5}, 24, "24"}, {{1, 1, 1, 1}, 14, "4/14"}, {{2, 3}, 5, "5"},
    };
    for (const auto& [ranks, value, text] : hands) {
        const BlackjackGame::Score score = BlackjackGame::ScoreOf(ranks);
        EXPECT_EQ(score.value, value) << text;
        EXPECT_EQ(score.text, text);
    }
    EXPECT_EQ(BlackjackGame::FirstCardText(1), "1/11") << "the dealer's ace while the hole card lies face down";
    EXPECT_EQ(BlackjackGame::FirstCardText(12), "10");
}

// The order of the checks shows where two conditions hold at once: at 22 against 23 both are over,
// and the player still wins because the dealer's bust is looked at first. Totals are compared only
// on the dealer's turn and from 17 up, so 18 against 15 goes on before that turn, and 16 against
// 20 goes on during it.
TEST(Blackjack, TheDealersBustComesFirstThenThePlayersThenTheDealerStandsFrom17) {
    const struct {
        int dealer, player;
        bool isDealersTurn;
        Result result;
    } cases[] = {
        {22, 23, true, Result::Win},  {22, 23, false, Result::Win},  {12, 22, false, Result::Lost},
        {16, 20, true, Result::GoOn}, {18, 15, false, Result::GoOn}, {17, 16, true, Result::Lost},
        {17, 17, true, Result::Draw}, {21, 21, true, Result::Draw},  {17, 18, true, Result::Win},
        {20, 19, true, Result::Lost},
    };
    for (const auto& [dealer, player, isDealersTurn, result] : cases)
        EXPECT_EQ(BlackjackGame::CheckWinLost(dealer, player, isDealersTurn), result)
            << "dealer " << dealer << ", player " << player << (isDealersTurn ? ", dealer's turn" : "");
}

// The fifth is cut down, not rounded: 99 gives 19 although a fifth is 19.8, and a bet below five
// dollars gives nothing.
TEST(Blackjack, TheDoubleUpAddsAFifthOfTheBetInWholeDollars) {
    const std::pair<int, int> bets[] = {{1, 0}, {4, 0}, {5, 1}, {99, 19}, {100, 20}, {20'000, 4'000}};
    for (const auto [bet, bonus] : bets) EXPECT_EQ(GamblingPanel::DoubleUpBonus(bet), bonus) << bet;
}

/// A table with its spots and pack, whose cards are bare, and the real panel.
struct CardTable : CanvasRig {
    // The members game and panel are declared further down but are initialised before this body
    // runs, so both can be used here.
    CardTable() {
        Node& felt = Root().AddChild("felt");
        game.cardParent = felt;
        game.weCardPos = felt.AddChild("player's hand", {0, 0, .3f});
        game.curpierCardPos = felt.AddChild("dealer's hand", {0, 0, -.3f});
        game.cardSPPos = felt.AddChild("pack", {.5f, 0, 0});
        game.cardTemplate = [](Node& card) { card.Add<BlackjackCard>(); };
        CashManager::InitCash(1000);
        Frame();
        panel.Init(game);
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failure here
    // ends only Deal, not the test that called it. A hand may already be over when the deal ends,
    // so callers have to look at IsOver before they act.
    void Deal(float bet) {
        panel.betSlider->SetValue(bet);
        panel.StartButton();
        ASSERT_TRUE(RunUntil([&] { return CanAct() || IsOver(); }, 10));
    }
    bool IsOver() const { return panel.endGameStatus->IsActive(); }
    /// Hit and stand show.
    bool CanAct() const { return panel.buttonPanels->IsActive(); }
    double Cash() const { return CashManager::cash()->cash; }
    // Turns the card's own up axis into world space and compares it with the world's. A negative
    // dot product means that it points downwards.
    static bool IsFaceDown(const Ref<BlackjackCard>& card) {
        return glm::dot(card->GetNode().Rotation() * axis::up, axis::up) < 0;
    }

    BlackjackGame& game = Root().AddChild("table").Add<BlackjackGame>();
    GamblingPanel& panel = MountRuled(canvas.GetNode(), GamblingScreen);
};

TEST_F(CardTable, TheSliderRunsFromOneToTheCashOr20000AndStartsHalfWay) {
    const struct {
        double cash;
        float most;
        const char* shown;
    } cases[] = {{50'000, 20'000, "20,000"}, {20'000, 20'000, "20,000"}, {7, 7, "7"}};
    for (const auto& [cash, most, shown] : cases) {
        // The top of the range is the smaller of the cash and 20,000, and it is worked out anew by
        // GoStartMenu. The cash must therefore be set first.
        CashManager::InitCash(cash);
        panel.GoStartMenu();
        // With seven dollars the start value is 3.5, so the slider itself holds fractions. The cut
        // to whole dollars comes when the hand starts.
        EXPECT_EQ(panel.betSlider->GetValue(), most / 2) << cash;
        panel.betSlider->SetValue(1e9f);
        EXPECT_EQ(panel.betSlider->GetValue(), most) << cash;
        panel.betSlider->SetValue(0);
        EXPECT_EQ(panel.betSlider->GetValue(), 1) << cash;
        EXPECT_NE(panel.maxBetText->GetText().find(shown), std::string::npos) << panel.maxBetText->GetText();
    }
    // The last case left seven dollars. A slider at 3.5 bets 3, and 7 - 3 = 4 remain, as the bet
    // is taken at the start of the hand.
    panel.betSlider->SetValue(3.5f);
    panel.StartButton();
    EXPECT_EQ(panel.bet, 3) << "the slider's whole dollars";
    EXPECT_EQ(Cash(), 4);
}

TEST_F(CardTable, WithoutADollarTheStartViewOffersTheVideoInPlaceOfTheBet) {
    CashManager::InitCash(.5);
    panel.GoStartMenu();
    EXPECT_TRUE(panel.nocashPanel->IsActive());
    EXPECT_TRUE(panel._10kAdBtn->IsActive());
    // IsActiveSelf reads the button's own switch, so a hidden parent could not make this pass.
    EXPECT_FALSE(panel.startButton->IsActiveSelf());
    // Calling the handler directly goes past the hidden button, and the state must still not leave
    // Start.
    panel.StartButton();
    EXPECT_EQ(panel.state, GamblingPanel::GamlingState::Start);
}

TEST_F(CardTable, AWinPaysTwiceTheBetADrawRefundsItAndALossKeepsIt) {
    const struct {
        // 0 is a win, 1 a loss and 2 a draw. The bet of 100 leaves 900 at the start; a win then
        // adds 200 for 1100, a draw gives 100 back for 1000, and a loss adds nothing.
        int result;
        double after;
        bool backAtTheStart;
    } cases[] = {{0, 1100, false}, {1, 900, true}, {2, 1000, true}};
    for (const auto& [result, after, backAtTheStart] : cases) {
        CashManager::InitCash(1000);
        panel.GoStartMenu();
        panel.betSlider->SetValue(100);
        panel.StartButton();
        // The dealt hand is stopped first, so that the result handed to the panel below is the one
        // being settled.
        game.StopPlay();
        panel.DoneGame(result);
        EXPECT_EQ(Cash(), after) << result;
        if (result == 0) {
            EXPECT_NE(panel.winBetText->GetText().find("200"), std::string::npos);
            EXPECT_TRUE(panel.doubleAdBtn->IsActive());
        }
        // After a loss or a draw the panel is back at the start within this time. After a win it
        // stays, and the button for doubling remains on offer.
        Run(2.1f);
        EXPECT_EQ(panel.state == GamblingPanel::GamlingState::Start, backAtTheStart) << result;
    }
}

TEST_F(CardTable, TheHoleCardLiesFaceDownUntilThePlayerStandsAndTheDealerDrawsTo17) {
    int dealerTurns = 0;
    // Twelve hands at ten dollars cost at most 120 of the 1000, so the cash cannot run out on the
    // way.
    for (int hand = 0; hand < 12; ++hand) {
        panel.GoStartMenu();
        Deal(10);
        if (IsOver()) continue;
        ASSERT_EQ(game.curpierCards.size(), 2u);
        EXPECT_TRUE(IsFaceDown(game.curpierCards[1]));
        EXPECT_FALSE(IsFaceDown(game.curpierCards[0]));
        // The status gives away only the open card, with an ace as "1/11", and says nothing of the
        // hole card's value.
        EXPECT_EQ(panel.curpierStatus->GetText(), BlackjackGame::FirstCardText(game.curpierCards[0]->cardRealID));
        // The highest such hand is 11, and 11 + 10 is still 21.
        if (game.weValue < 12) {
            // A hit can never bust this hand: the dealer stays out of it.
            panel.AddCard();
            ASSERT_TRUE(RunUntil([&] { return CanAct(); }, 5));
            EXPECT_EQ(game.curpierCards.size(), 2u);
            EXPECT_TRUE(IsFaceDown(game.curpierCards[1]));
        }
        panel.StopCard();
        ASSERT_TRUE(RunUntil([&] { return IsOver(); }, 20));
        ++dealerTurns;
        EXPECT_FALSE(IsFaceDown(game.curpierCards[1])) << "turned over at the stand";
        const std::vector<int> ranks = BlackjackGame::Ranks(game.curpierCards);
        EXPECT_GE(BlackjackGame::ScoreOf(ranks).value, 17);
        // Without its last card the dealer's hand must be below 17, or that card should not have
        // been drawn. The check needs more than two cards, since the first two are dealt whatever
        // they add up to.
        const std::vector<int> beforeLast(ranks.begin(), ranks.end() - 1);
        if (ranks.size() > 2) EXPECT_LT(BlackjackGame::ScoreOf(beforeLast).value, 17) << "one card too many";
        Run(2.5f);
    }
    // Hands that end at the deal are skipped above, so this makes sure that enough of them reached
    // the dealer for the checks to mean something.
    EXPECT_GT(dealerTurns, 4);
}

TEST_F(CardTable, APlayerWhoBustsLosesAtOnceWithoutTheDealersTurn) {
    for (int hand = 0; hand < 20; ++hand) {
        CashManager::InitCash(1000);
        panel.GoStartMenu();
        Deal(10);
        // Hits on every total, even 20, to force a bust. The loop also stops when the turn has
        // passed from the player.
        while (game.turnMe && game.weValue <= 21) {
            panel.AddCard();
            ASSERT_TRUE(RunUntil([&] { return CanAct() || IsOver(); }, 5));
        }
        // This hand ended without a bust, so another is dealt. The first bust is checked and ends
        // the test; twenty hands without one are a failure.
        if (game.weValue <= 21) continue;
        EXPECT_TRUE(panel.lostText->IsActive());
        EXPECT_EQ(game.curpierCards.size(), 2u);
        EXPECT_TRUE(IsFaceDown(game.curpierCards[1])) << "the dealer never played";
        EXPECT_EQ(Cash(), 990);
        return;
    }
    FAIL() << "no hand went bust";
}

}  // namespace
}  // namespace forecourt
