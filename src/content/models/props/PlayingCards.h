#pragma once

#include "engine/render/Mesh.h"

/// The blackjack table's cards. A card lies flat on its origin, face up, its top towards -z, so that it reads from +z.
namespace forecourt::props {

inline constexpr Vec2 cardSize{.1f, .145f};
inline constexpr float cardThickness = .002f;
inline constexpr int suitCount = 4;

/// The face of a rank, 1 the ace to 13 the king, in a suit: 0 hearts, 1 diamonds, 2 clubs, 3 spades.
SharedMesh CardFace(int rank, int suit);
/// The back and edges that every card shares.
SharedMesh CardBack();
/// A squared pack lying face down, its top at the origin.
SharedMesh CardDeck();
/// A few cards fanned out face down, waiting for a game.
SharedMesh CardFan();

}  // namespace forecourt::props
