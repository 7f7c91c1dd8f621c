#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Label;

/// A playing card dealt on the blackjack table. It carries every face it can show, and shows one.
class BlackjackCard final : public Behaviour {
public:
    /// The faces of one rank, one per suit.
    struct cardbodys {
        std::vector<Ref<Node>> objs;
    };

    /// 1 the ace, 2 to 10, 11 to 13 the jack, queen and king.
    int cardRealID = 0;
    /// What it adds to a hand: 2 to 10, the face cards 10, the ace 0 (a hand counts its aces apart).
    int cardValueID = 0;
    bool isA = false;
    /// One entry per rank, in rank order.
    std::vector<cardbodys> cardbodysList;
    Ref<Label> cardText;

    /// What the card of that rank counts, the ace aside.
    static int ValueOf(int id) { return id == 1 ? 0 : id > 10 ? 10 : id; }

    /// Becomes the card of that rank, in the suit of that number, and shows only that face.
    void Init(int id, int suit);
};

}  // namespace forecourt
