/*
 * Turns the car record's enum values into names, and some names back into values. The tables are
 * indexed by the enum's number, so a lookup is one bounds check and a search gives back the index
 * where the name was found. An unknown number reads as "None", while an unknown name gives an
 * empty optional, which callers can tell apart from a real None. The returned views point at
 * string literals, so they stay valid for the whole run.
 */
#include "game/cars/CarNames.h"

#include <array>

namespace forecourt {
namespace {

// The position is the enum's number, so a name inserted in the middle renames every value after
// it. One name too few still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, 32> brands{
    "None", "Pejot",    "Delivery", "Rissan",  "Saz",      "Ctroaen", "Rada",  "Tesra",    "Yotaya",  "Rongqi", "Lord",
    "Doge", "Nercedes", "NG5",      "BMM",     "Volksgan", "Koda",    "Aoudi", "Honrda",   "Kiya",    "Unday",  "Fiyat",
    "Buck", "Lamrgoni", "Lerrari",  "Chevlet", "Porch",    "Tofask",  "Mizda", "Naklaram", "Bagtati", "Rool"};
constexpr std::array<std::string_view, 10> kits{"None", "DefaultKit", "DriftKit", "RacingKit", "ABS",
                                                "TCS",  "ESP",        "Nos",      "Turbo",     "MusicSet"};
// Follows the order of `CarPartID`: Hood is 12 in both.
constexpr std::array<std::string_view, 15> parts{"None",
                                                 "Body",
                                                 "FrontBumper",
                                                 "BackBumper",
                                                 "FrontLeftFender",
                                                 "FrontRightFender",
                                                 "BackLeftFender",
                                                 "BackRightFender",
                                                 "FrontLeftDoor",
                                                 "FrontRightDoor",
                                                 "BackLeftDoor",
                                                 "BackRightDoor",
                                                 "Hood",
                                                 "Roof",
                                                 "Trunk"};

template <class Enum, std::size_t count>
std::string_view Lookup(const std::array<std::string_view, count>& names, Enum value) {
    // A negative value becomes a huge index, so the one comparison below covers both ends: for
    // panels, 14 gives "Trunk", while 15 and -1 give "None".
    const auto index = static_cast<std::size_t>(value);
    return index < count ? names[index] : "None";
}

// The match is exact, case included: "Hood" gives 12, "hood" gives nothing. "None" is in the
// tables too, so it gives a filled optional holding 0.
template <class Enum, std::size_t count>
std::optional<Enum> Find(const std::array<std::string_view, count>& names, std::string_view name) {
    for (std::size_t index = 0; index < count; ++index)
        if (names[index] == name) return static_cast<Enum>(index);
    return std::nullopt;
}

}  // namespace

std::string_view NameOf(CarData::CarBrand brand) { return Lookup(brands, brand); }
// Whatever is not Manuel reads as Automatic, even a number outside the enum.
std::string_view NameOf(CarData::GearType gear) { return gear == CarData::GearType::Manuel ? "Manuel" : "Automatic"; }
std::string_view NameOf(CarData::CarKit kit) { return Lookup(kits, kit); }
std::string_view NameOf(CarData::CarLevel level) {
    constexpr std::array<std::string_view, 5> levels{"None", "High", "Mid", "Low", "VeryLow"};
    return Lookup(levels, level);
}
std::string_view NameOf(CarData::CarPart part) {
    constexpr std::array<std::string_view, 6> names{"Bla0", "Bla1", "Bla2", "Bla3", "Bla4", "Bla5"};
    return Lookup(names, part);
}
std::string_view NameOf(CarPartID part) { return Lookup(parts, part); }

std::optional<CarData::CarBrand> BrandNamed(std::string_view name) { return Find<CarData::CarBrand>(brands, name); }
std::optional<CarData::CarKit> KitNamed(std::string_view name) { return Find<CarData::CarKit>(kits, name); }
std::optional<CarPartID> PartNamed(std::string_view name) { return Find<CarPartID>(parts, name); }

}  // namespace forecourt
