/*
 * Gives a card its rank and value and switches on the one face that matches.
 */
#include "game/bar/BlackjackCard.h"

#include "engine/scene/Node.h"

namespace forecourt {

void BlackjackCard::Init(int id, int suit) {
    cardRealID = id;
    isA = id == 1;
    cardValueID = ValueOf(id);
    for (std::size_t rank = 0; rank < cardbodysList.size(); ++rank) {
        const std::vector<Ref<Node>>& faces = cardbodysList[rank].objs;
        // The suit wraps around the number of faces: suit 3 with two faces shows face 1.
        for (std::size_t face = 0; face < faces.size(); ++face)
            if (faces[face])
                faces[face]->SetActive(static_cast<int>(rank) == id - 1 &&
                                       static_cast<int>(face) == suit % static_cast<int>(faces.size()));
    }
}

}  // namespace forecourt
