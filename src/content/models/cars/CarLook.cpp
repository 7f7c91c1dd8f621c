/*
 * Turns a car's look, written as JSON, into a `CarShape`. A preset is copied from the table of
 * styles first; then each other key is offered to the shape's own fields, and the one of that name
 * reads the value, an enum through its list of names. A bad style, key or value does not stop the
 * reading: it is logged and leaves the shape as it stood.
 */
#include "content/models/cars/CarLook.h"

#include <array>
#include <set>
#include <string>
#include <utility>

#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "game/cars/CarsData.h"

namespace forecourt {
namespace {

// A name's place in its list is cast to the enum, so a list must keep the order of the
// enumerators: "Slit" stands at 2 and gives the value 2. An enum without a list does not compile
// in `ReadField`, as a null has no `size`.
template <class Enum>
constexpr auto namesOf = nullptr;
template <>
constexpr std::array namesOf<CarShape::Back>{"Windows", "Blind", "OpenBed"};
template <>
constexpr std::array namesOf<CarShape::Bumpers>{"Painted", "Black", "Chrome"};
template <>
constexpr std::array namesOf<CarShape::Lamps>{"Square", "Round", "Slit", "Twin"};
template <>
constexpr std::array namesOf<CarShape::TailLamps>{"Band", "Tall", "Round"};
template <>
constexpr std::array namesOf<CarShape::Grille>{"Bars", "Mesh", "Slats", "Slot"};

constexpr std::pair<std::string_view, const CarShape*> styles[] = {
    {"hatchback", &carStyle::hatchback}, {"saloon", &carStyle::saloon},
    {"estate", &carStyle::estate},       {"suv", &carStyle::suv},
    {"pickup", &carStyle::pickup},       {"van", &carStyle::van},
    {"coupe", &carStyle::coupe},         {"superCar", &carStyle::superCar},
    {"limousine", &carStyle::limousine}, {"carrierTruck", &carStyle::carrierTruck},
};

/// The catalogue is read whenever a car is built, so each fault is told only the first time.
struct ToldFaults {
    std::set<std::string> told;
};

template <class... Args>
void TellOnce(fmt::format_string<Args...> format, Args&&... args) {
    std::string fault = fmt::format(format, std::forward<Args>(args)...);
    // The finished text is the key, so the same fault with another value in it is told again.
    if (PerRun<ToldFaults>().told.insert(fault).second) Log::Error("{}", fault);
}

template <class Field>
void ReadField(std::string_view key, const Json& value, Field& field) {
    if constexpr (std::is_enum_v<Field>) {
        constexpr auto& names = namesOf<Field>;
        if (value.IsText())
            for (std::size_t at = 0; at < names.size(); ++at)
                if (value.AsText() == names[at]) return void(field = static_cast<Field>(at));
        // Reached by a value that is no text as well as by an unknown name; the field is still
        // untouched.
        TellOnce("A car's \"{}\" is none of its names: {}", key, value.Write());
    } else if (const Result<> read = ReadJson(value, field); !read) {
        TellOnce("A car's \"{}\" cannot be read: {}", key, read.Error());
    }
}

}  // namespace

std::optional<CarShape> CarStyleNamed(std::string_view name) {
    for (const auto& [styleName, shape] : styles)
        if (styleName == name) return *shape;
    return std::nullopt;
}

CarShape ReadCarLook(const Json& look) {
    CarShape shape = carStyle::saloon;
    if (!look.IsObject()) {
        TellOnce("A car's look is not an object: {}", look.Write());
        return shape;
    }
    // The style is taken before the other keys, wherever it stands in the object, since a preset
    // overwrites the whole shape.
    if (const Json& style = look["style"]; !style.IsNull()) {
        const std::optional<CarShape> preset = style.IsText() ? CarStyleNamed(style.AsText()) : std::nullopt;
        if (preset)
            shape = *preset;
        else
            TellOnce("A car has an unknown style: {}", style.Write());
    }
    for (const auto& [key, value] : look.AsObject()) {
        if (key == "style") continue;
        bool isKnown = false;
        // `Fields` calls this with the shape's fields in turn, and all but the one named by the
        // key return at once. If none matches, `isKnown` stays false.
        const auto take = [&](std::string_view name, auto& field) {
            if (name != key) return;
            isKnown = true;
            ReadField(name, value, field);
        };
        shape.Fields(take);
        if (!isKnown) TellOnce("A car's look has an unknown key, which is left out: \"{}\"", key);
    }
    return shape;
}

CarShape CatalogueShape(std::string_view name) {
    const CarsData::Look* look = CarsData::Get().GetLook(name);
    if (!look) return carStyle::saloon;
    Json json = look->overrides;
    json.Set("style", Json(look->style));
    return ReadCarLook(json);
}

}  // namespace forecourt
