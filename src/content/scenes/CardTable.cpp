#include <fmt/format.h>

#include "content/models/props/PlayingCards.h"
#include "content/scenes/Bar.h"
#include "content/screens/BarGamesScreens.h"
#include "content/sounds/Cards.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/bar/BlackjackCard.h"
#include "game/bar/BlackjackGame.h"
#include "game/bar/GamblingPanel.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// Over the walker's view and the HUD's.
constexpr float tableCameraFieldOfView = 40, cardsSeenFrom = 12;
/// On the felt, from its centre: the player's hand on the near side, the dealer's across, the pack to their left as
/// the player sees them, whose right is the table's -x.
constexpr Vec3 playerHand{.24f, .002f, .34f}, dealerHand{.24f, .002f, -.3f}, pack{.5f, .037f, .02f};
/// Each card along a hand goes this far to the player's right, and a hair higher than the one before.
constexpr Vec3 handStep{-.12f, .0025f, 0};

Node::Builder Card() {
    return [](Node& node) {
        auto& card = node.Add<BlackjackCard>();
        node.Add<MeshRenderer>(props::CardBack()).viewDistance = cardsSeenFrom;
        for (int rank = 1; rank <= 13; ++rank) {
            BlackjackCard::cardbodys& faces = card.cardbodysList.emplace_back();
            for (int suit = 0; suit < props::suitCount; ++suit) {
                Node& face = node.AddChild(fmt::format("face {} {}", rank, suit));
                face.Add<MeshRenderer>(props::CardFace(rank, suit)).viewDistance = cardsSeenFrom;
                face.SetActive(false);
                faces.objs.emplace_back(face);
            }
        }
    };
}

}  // namespace

void AddCardTable(Node& town, UI_Manager& ui) {
    Node* felt = town.Find("card table");
    if (!felt) return;
    Node& table = felt->AddChild("blackjack table").SetLayer(layer::interaction);
    table.Add<Collider>(BoxShape{{2, .5f, 2}}, Vec3(0, -.1f, 0)).SetTrigger(true);
    auto& game = table.Add<BlackjackGame>();
    game.cardTemplate = Card();
    game.cardParent = *felt;
    game.weCardPos = felt->AddChild("player's hand", playerHand);
    game.curpierCardPos = felt->AddChild("dealer's hand", dealerHand);
    game.offest = handStep;

    Node& deck = felt->AddChild("card pack", pack, -8);
    deck.Add<MeshRenderer>(props::CardDeck()).viewDistance = cardsSeenFrom;
    Node& drawn = deck.AddChild("card spawn", {0, .001f, 0});
    drawn.SetLocalEuler({0, 0, 180});
    game.cardSPPos = drawn;
    game.cardSound = deck.Add<AudioSource>(Sound{.clip = sounds::CardFlick(),
                                                 .volume = .8f,
                                                 .spatialBlend = .7f,
                                                 .minDistance = 2,
                                                 .maxDistance = 12,
                                                 .group = audioGroup::effects});

    Node& waiting = felt->AddChild("cards waiting", {0, 0, .3f}, 15);
    waiting.Add<MeshRenderer>(props::CardFan()).viewDistance = cardsSeenFrom;
    game.closeObj = waiting;
    game.gameCam = AddGameView(town, "card table camera", tableCameraFieldOfView, ui);

    auto& panel = MountRuled(ui.GetNode(), GamblingScreen);
    ui.Serve(EventManager::UIEvents().OpenGamblingPanel, UI_Manager::State::BlackJack, panel);
}

}  // namespace forecourt
