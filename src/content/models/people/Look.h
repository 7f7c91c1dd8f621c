#pragma once

#include <span>
#include <string_view>

#include "engine/math/Color.h"

namespace forecourt {

/// What one person looks like.
struct Look {
    enum class Hair { Short, Quiff, Cropped, Balding, Afro, Shaggy, Bob, Long, Ponytail, Bun };
    enum class Beard { None, Stubble, Moustache, Full };
    enum class Hat { None, Cap, FlatCap, Beanie, Brimmed, Peaked };
    enum class Glasses { None, Clear, Dark };
    enum class Top { Tee, Striped, Shirt, Hoodie, Jacket, Suit, Coat, Waistcoat, Dungarees, Uniform, Blouse };
    enum class Sleeves { Short, Rolled, Long };
    enum class Legs { Trousers, Shorts, Skirt };

    /// Looks of the same name share their meshes.
    std::string_view name;
    bool isWoman = false, isOld = false;
    /// In metres, without a hat.
    float height = 1.78f;
    /// From 0, slight, to 1, stout.
    float build = 0.3f;
    Color skin;
    Color eyes = Rgb(0x4a2f20);

    Hair hair = Hair::Short;
    Color hairColor;
    Beard beard = Beard::None;
    Hat hat = Hat::None;
    Color hatColor;
    Glasses glasses = Glasses::None;

    Top top = Top::Tee;
    Sleeves sleeves = Sleeves::Long;
    /// The outermost garment, what shows under it or trims it, and a small bright thing such as a tie.
    Color topColor, underColor = Rgb(0xf4f0e6), accent = Rgb(0xd2452f);
    Legs legs = Legs::Trousers;
    Color legsColor, shoes = Rgb(0x3a2a22);
    /// A heavy belt low on the hips, with pouches and a rag hanging from it.
    bool toolBelt = false;
};

/// The town's seventeen: men up to 10, women from 11. The first and the last are never passers-by.
enum class Townsfolk {
    HomelessMan,
    Mechanic,
    Barman,
    Businessman,
    Student,
    Farmer,
    Grandfather,
    Tourist,
    Rocker,
    Teacher,
    Sailor,
    Runner,
    Businesswoman,
    Grandmother,
    Artist,
    Gardener,
    PoliceOfficer
};

/// In the order of `Townsfolk`.
std::span<const Look> Looks();
inline const Look& LookOf(Townsfolk who) { return Looks()[static_cast<std::size_t>(who)]; }

}  // namespace forecourt
