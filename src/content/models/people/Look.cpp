/*
 * Holds the fixed table of the townspeople's appearances and hands it out as a read-only span.
 * LookOf uses a Townsfolk value directly as an index into that span, so the rows must stay in the
 * order of the enum; nothing checks this when either is edited. A row names just the fields that
 * differ from the defaults in Look, so the runner, who gives no top, wears a tee, and whoever
 * gives no eye colour gets brown. The initializers must follow the order in which Look declares
 * its members, or the table will not compile.
 */
#include "content/models/people/Look.h"

namespace forecourt {
namespace {

using Hair = Look::Hair;
using Beard = Look::Beard;
using Hat = Look::Hat;
using Glasses = Look::Glasses;
using Top = Look::Top;
using Sleeves = Look::Sleeves;
using Legs = Look::Legs;

// Skin tones, from the lightest to the darkest. Several rows share each of the first four or so,
// therefore a change here recolours more than one person; `dark` is a skin tone too, not a cloth
// colour.
constexpr Color pale = Rgb(0xf6cfb4), fair = Rgb(0xefbd98), olive = Rgb(0xd9a476), tanned = Rgb(0xb9805a),
                brown = Rgb(0x96613f), dark = Rgb(0x7a4c33);
// Hair colours, which double as cloth where it suits: `black` is also the barman's accent and the
// colour of several pairs of shoes. `grey` belongs to the homeless man, and the hired man gets it
// as well, because his outfits start from that row.
constexpr Color black = Rgb(0x2a2326), chestnut = Rgb(0x5a3622), blond = Rgb(0xdcae5c), ginger = Rgb(0xbd5a28),
                grey = Rgb(0x8f8a84), silver = Rgb(0xdedcd8);
// Only the exceptions are named here. A row without .eyes keeps the default of Look, 0x4a2f20.
constexpr Color blueEyes = Rgb(0x35628f), greenEyes = Rgb(0x44703f);
// Cloth colours. A garment that covers both halves of the body needs its colour twice: the
// mechanic's and the farmer's dungarees and the businessman's suit repeat topColor in legsColor,
// and changing one alone would split the garment in two. `red` and `white` equal the default
// accent and underColor in Look, but are separate literals and do not follow them.
constexpr Color teal = Rgb(0x1f7f86), red = Rgb(0xd2452f), yellow = Rgb(0xf4bb3c), navy = Rgb(0x27405f),
                cream = Rgb(0xf2e4c6), white = Rgb(0xf4f0e6), denim = Rgb(0x41639a), charcoal = Rgb(0x3a3a44),
                khaki = Rgb(0xb39a6e), leather = Rgb(0x7a4a2a), straw = Rgb(0xe6c77a);

// clang-format off
constexpr Look looks[] = {
    {.name = "homeless man", .isOld = true, .height = 1.75f, .build = 0.2f, .skin = olive, .eyes = blueEyes,
     .hair = Hair::Shaggy, .hairColor = grey, .beard = Beard::Full, .hat = Hat::Beanie, .hatColor = Rgb(0x9c4a3a),
     .top = Top::Coat, .topColor = Rgb(0x6f6c48), .underColor = Rgb(0x8a8f98), .accent = Rgb(0xa88452),
     .legsColor = Rgb(0x5c5148)},
    {.name = "mechanic", .height = 1.78f, .build = 0.6f, .skin = tanned,
     .hairColor = black, .beard = Beard::Stubble, .hat = Hat::Cap, .hatColor = navy,
     .top = Top::Dungarees, .sleeves = Sleeves::Rolled, .topColor = Rgb(0xe0702a), .underColor = Rgb(0xc9ccd2),
     .accent = yellow, .legsColor = Rgb(0xe0702a)},
    {.name = "barman", .height = 1.8f, .build = 0.7f, .skin = fair, .eyes = greenEyes,
     .hair = Hair::Quiff, .hairColor = ginger, .beard = Beard::Full,
     .top = Top::Waistcoat, .sleeves = Sleeves::Rolled, .topColor = Rgb(0x7c2a34), .accent = black,
     .legsColor = charcoal, .shoes = black},
    {.name = "businessman", .height = 1.86f, .build = 0.35f, .skin = dark,
     .hair = Hair::Cropped, .hairColor = black,
     .top = Top::Suit, .topColor = Rgb(0x33507c), .legsColor = Rgb(0x33507c), .shoes = leather},
    {.name = "student", .height = 1.73f, .build = 0.05f, .skin = brown,
     .hair = Hair::Afro, .hairColor = black,
     .top = Top::Hoodie, .topColor = yellow, .legsColor = denim, .shoes = red},
    {.name = "farmer", .height = 1.77f, .build = 0.9f, .skin = fair, .eyes = blueEyes,
     .hairColor = chestnut, .beard = Beard::Moustache, .hat = Hat::Brimmed, .hatColor = straw,
     .top = Top::Dungarees, .topColor = Rgb(0x4c7a4a), .underColor = Rgb(0xc8553d), .accent = leather,
     .legsColor = Rgb(0x4c7a4a), .shoes = leather},
    {.name = "grandfather", .isOld = true, .height = 1.69f, .build = 0.5f, .skin = pale, .eyes = blueEyes,
     .hairColor = silver, .beard = Beard::Moustache, .hat = Hat::FlatCap, .hatColor = Rgb(0x77705f),
     .glasses = Glasses::Clear,
     .top = Top::Jacket, .topColor = Rgb(0xa8703c), .underColor = Rgb(0xb4d4d4), .legsColor = Rgb(0x66666e)},
    {.name = "tourist", .height = 1.76f, .build = 1, .skin = pale, .eyes = blueEyes,
     .hairColor = blond,
     .top = Top::Shirt, .sleeves = Sleeves::Short, .topColor = Rgb(0xee7f5a), .underColor = cream,
     .legs = Legs::Shorts, .legsColor = khaki, .shoes = teal},
    {.name = "rocker", .height = 1.83f, .build = 0.25f, .skin = olive,
     .hair = Hair::Quiff, .hairColor = black, .beard = Beard::Stubble, .glasses = Glasses::Dark,
     .top = Top::Jacket, .topColor = Rgb(0x34323a), .underColor = red, .legsColor = Rgb(0x6485b0), .shoes = black},
    {.name = "teacher", .isOld = true, .height = 1.75f, .build = 0.4f, .skin = tanned,
     .hair = Hair::Balding, .hairColor = Rgb(0x4a4442), .glasses = Glasses::Clear,
     .top = Top::Shirt, .topColor = Rgb(0x8fb6dc), .legsColor = Rgb(0x6b5440)},
    {.name = "sailor", .height = 1.81f, .build = 0.3f, .skin = fair, .eyes = greenEyes,
     .hair = Hair::Shaggy, .hairColor = chestnut,
     .top = Top::Striped, .sleeves = Sleeves::Rolled, .topColor = white, .underColor = navy,
     .legsColor = Rgb(0xb4563c), .shoes = navy},
    {.name = "runner", .isWoman = true, .height = 1.71f, .build = 0.1f, .skin = fair, .eyes = blueEyes,
     .hair = Hair::Ponytail, .hairColor = blond,
     .sleeves = Sleeves::Short, .topColor = Rgb(0xe2506e), .accent = teal, .legsColor = charcoal, .shoes = Rgb(0x59b0b5)},
    {.name = "businesswoman", .isWoman = true, .height = 1.68f, .build = 0.2f, .skin = olive,
     .hair = Hair::Bob, .hairColor = black,
     .top = Top::Jacket, .topColor = red, .legs = Legs::Skirt, .legsColor = charcoal, .shoes = black},
    {.name = "grandmother", .isWoman = true, .isOld = true, .height = 1.59f, .build = 0.8f, .skin = pale, .eyes = greenEyes,
     .hair = Hair::Bun, .hairColor = silver, .glasses = Glasses::Clear,
     .top = Top::Jacket, .topColor = Rgb(0x9a7cc0), .underColor = cream, .accent = Rgb(0x6a4c94),
     .legs = Legs::Skirt, .legsColor = Rgb(0x55607c)},
    {.name = "artist", .isWoman = true, .height = 1.72f, .build = 0.45f, .skin = brown,
     .hair = Hair::Bun, .hairColor = black,
     .top = Top::Blouse, .sleeves = Sleeves::Short, .topColor = yellow, .accent = red,
     .legs = Legs::Skirt, .legsColor = teal, .shoes = red},
    {.name = "gardener", .isWoman = true, .height = 1.67f, .build = 0.3f, .skin = pale, .eyes = greenEyes,
     .hair = Hair::Long, .hairColor = ginger,
     .top = Top::Blouse, .sleeves = Sleeves::Rolled, .topColor = Rgb(0x6fa443), .accent = cream,
     .legsColor = denim, .shoes = leather},
    {.name = "police officer", .isWoman = true, .height = 1.75f, .build = 0.4f, .skin = tanned,
     .hair = Hair::Ponytail, .hairColor = chestnut, .hat = Hat::Peaked, .hatColor = navy,
     .top = Top::Uniform, .sleeves = Sleeves::Short, .topColor = Rgb(0x7fa6d6), .underColor = navy, .accent = yellow,
     .legsColor = navy, .shoes = black},
};
// clang-format on

}  // namespace

// The span points into a constant array that lives as long as the program, so references from
// LookOf can be kept. The array is constant-initialized and may be read even while other globals
// are being set up. Townsfolk::Runner is 11, for example, and reads the twelfth row; an enumerator
// added without its row would read past the end or pick the wrong person.
std::span<const Look> Looks() { return looks; }

}  // namespace forecourt
