/*
 * Defines the colours shared by scenery and cars as compile-time constants, which Rgb makes from
 * hex literals. Single colours are used by name, while the arrays are lists to choose from, as
 * Site::Pick does with the luck of a spot. Each array deduces its length from its initialisers, so
 * no count has to be kept in step.
 */
#pragma once

#include <array>

#include "engine/math/Color.h"

/// The colours the world is painted in.
namespace forecourt::palette {

inline constexpr Color asphalt = Rgb(0x74747a), tarmac = Rgb(0x8b8888), concrete = Rgb(0xb3aea4);
inline constexpr Color paving = Rgb(0xc9bca8), kerb = Rgb(0xddd6c8), marking = Rgb(0xf0eadb);
inline constexpr Color grass = Rgb(0x82a850), gravel = Rgb(0xcbb58c), soil = Rgb(0x8a6a4a), water = Rgb(0x58a9c9);

inline constexpr Color teal = Rgb(0x1f7f86), red = Rgb(0xd2452f), yellow = Rgb(0xf4bb3c), navy = Rgb(0x27405f);
inline constexpr Color cream = Rgb(0xf2e4c6), green = Rgb(0x3b7a57), plum = Rgb(0x7a4a72);

/// Frames, sills and fascias.
inline constexpr Color trim = Rgb(0xf7f1e3);
inline constexpr Color iron = Rgb(0x2f3d42), steel = Rgb(0x9aa4ab), rust = Rgb(0x96502e), rubber = Rgb(0x2a2a2e);
inline constexpr Color wood = Rgb(0x7a553b), plank = Rgb(0xb98b58), stone = Rgb(0x9a9088), sandstone = Rgb(0xdcc9a4);
inline constexpr Color brick = Rgb(0xa8604a), terracotta = Rgb(0xb9694a);
/// A window seen from outside, and glass that one sees through.
inline constexpr Color pane = Rgb(0x4f7390), glass = Rgb(0x6f9fb0);
/// A bulb, lit lettering, and the light that they throw.
inline constexpr Color bulb = Rgb(0xffe9b8), neon = Rgb(0xfff6e0), lampLight = Rgb(0xffa852);

// When such a list goes to Site::Pick, its length and order decide the outcome. Luck .9 takes
// index 5 of these six but would take index 6 of seven, so adding or moving an entry can repaint
// existing spots.
inline constexpr std::array walls{Rgb(0xb4d4d4), Rgb(0xcf7458), Rgb(0xf0c06c),
                                  Rgb(0xf0dfc0), Rgb(0x8faac6), Rgb(0xe3a491)};
inline constexpr std::array roofs{Rgb(0xb4563c), Rgb(0x566070), Rgb(0x8f4c3c)};
inline constexpr std::array leaves{Rgb(0x6fa443), Rgb(0x8db548), Rgb(0x54904a), Rgb(0xd9a23a)};
inline constexpr Color needles = Rgb(0x3f7448), blossom = Rgb(0xf2b3c0);
inline constexpr std::array flowers{Rgb(0xf07a8c), Rgb(0xfff6e0), Rgb(0xf4bb3c), Rgb(0xe2533c), Rgb(0xa688d8)};
// Takes its values from the constants above, so editing one of those changes this list too.
inline constexpr std::array accents{teal, red, navy, green};
inline constexpr std::array paints{Rgb(0xd0342c), Rgb(0x2a64b0), Rgb(0xf0b429), Rgb(0x3b7a57),
                                   Rgb(0xe8e6df), Rgb(0x59b0b5), Rgb(0xe0702a)};

}  // namespace forecourt::palette
