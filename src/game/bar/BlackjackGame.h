#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class AudioSource;
class BlackjackCard;
class GamblingPanel;

/// The card table in the bar, where the player plays blackjack against the dealer for cash: the deal, the player's
/// hits, the dealer's draw to 17 and the result, which the panel shows and pays.
class BlackjackGame final : public Behaviour, public IInteractable {
public:
    /// How a hand ends for the player, in the order the panel is told of it.
    enum class Result { Win, Lost, Draw, GoOn };
    struct Score {
        int value = 0;
        /// "7/17" while an ace counts 11, else the value alone.
        std::string text;
    };

    BlackjackGame() : IInteractable(InteractID::Play) {}

    /// The player's hand and the dealer's, in dealing order; the dealer's second card is the hole card.
    std::vector<Ref<BlackjackCard>> weCards, curpierCards;
    /// Builds one card, whose node has a `BlackjackCard`, lying face up.
    Node::Builder cardTemplate;
    /// Where each hand's first card lies, beside `cardSPPos` (the deck) under `cardParent`.
    Ref<Node> weCardPos, curpierCardPos, cardSPPos, cardParent;
    /// Each card already in a hand moves the next by x along the spot's right and y along its up.
    Vec3 offest{.11f, .002f, 0};

    bool isStartGambling = false;
    /// The player may hit or stand.
    bool turnMe = false;
    /// The dealer draws.
    bool turnCurpier = false;
    std::string showingMeValue, showingCurpierValue;
    int weValue = 0, curpierValue = 0;

    Ref<GamblingPanel> panel;
    /// What stands on the table while nobody plays, and the camera that looks down on it while one does.
    Ref<Node> closeObj, gameCam;
    Ref<AudioSource> cardSound;

    /// A hand of those ranks (1 the ace, 11 to 13 the face cards): one ace counts 11 where that stays within 21.
    static Score ScoreOf(std::span<const int> ranks);
    /// What the dealer shows of a hand while its hole card lies face down.
    static std::string FirstCardText(int rank);
    /// The result test, with the dealer's value first.
    static Result CheckWinLost(int curpier, int we, bool isCurpiersTurn);

    void OnInteract() override;
    void StartGambling();
    /// The player's hit.
    void AddCard();
    /// The player stands: the hole card turns over and the dealer plays.
    void WantEnd();
    /// Takes every card off the table.
    void Clear();
    void ExitGambling();
    /// Stops the deal and the dealer, and every call that was waiting.
    void StopPlay();

    static std::vector<int> Ranks(std::span<const Ref<BlackjackCard>> hand);

private:
    Routine Deal();
    Routine PlayerCard();
    Routine CurpierCardInDeal();
    Routine TurnHoleCard();
    Routine CurpierDraw();
    void StartCurpier();
    void OpenButtons();
    BlackjackCard& GetCard(bool isMe);
    /// Runs the result test on the hands as they are, and settles the hand when it is over.
    Result CheckWinLost();
    void ScoreWe();
    void ScoreCurpier();

    /// The suit of each card and the pitch of its sound, which are only seen and heard.
    RandomStream looks{0x5eed};
};

}  // namespace forecourt
