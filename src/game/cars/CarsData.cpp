/*
 * Turns cars.json into the run's catalogue of car models and answers draws and lookups from it.
 * Parse reads the file into plain records with enumerations as text, then resolves the generator,
 * the entries, the named groups and last the tier lists, and fails with a message instead of
 * returning a partial catalogue. The private entries own the models, while the lists that Parse
 * fills hold bare pointers to them, good for as long as the catalogue lives. Sounds come from a
 * separate source, which may be set before or after the catalogue is loaded.
 */
#include "game/cars/CarsData.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/core.h>

#include "engine/system/Json.h"
#include "engine/system/PerRun.h"
#include "engine/system/Preferences.h"
#include "game/cars/CarNames.h"
#include "game/core/KellHelper.h"

namespace forecourt {
namespace {

constexpr std::string_view dataFile = "cars.json";
/// The generator never draws the first panel and may draw ten.
constexpr std::size_t leastDamageableParts = 11;
// GetJunkYardRewardCar and GetCarrierTruckReward read places 0 and 1 without looking at the
// length, so the junkyard list needs two. Both numbers are lower bounds; longer lists pass.
constexpr std::size_t dailyRewardCount = 4, junkYardRewardCount = 2;
/// The warm white of a model whose entry names no headlight colour: without one its lamps would shine black.
constexpr std::string_view defaultHeadLightColor = "FFF6E0";

// In the order of the WheelDrive values, because DriveNamed casts the position it finds: "AWD"
// stands third and becomes value 2.
constexpr std::array<std::string_view, 4> wheelDrives{"FWD", "RWD", "AWD", "BIASED"};

// Tries the values from 0 to count - 1, so the enumeration has to run from 0 without gaps, and a
// value added at its end is found only once the caller's count grows too.
template <class Enum>
std::optional<Enum> Named(std::string_view name, int count) {
    for (int value = 0; value < count; ++value)
        if (NameOf(static_cast<Enum>(value)) == name) return static_cast<Enum>(value);
    return std::nullopt;
}

std::optional<WheelDrive> DriveNamed(std::string_view name) {
    const auto found = std::ranges::find(wheelDrives, name);
    if (found == wheelDrives.end()) return std::nullopt;
    return static_cast<WheelDrive>(found - wheelDrives.begin());
}

/// One model as the file writes it: the record's own fields, with enumerations by name.
struct EntryRecord {
    // ReadEntry moves this part out whole and resolves the text fields below one by one, so that a
    // bad name can be reported together with its car.
    CarData data;
    std::string brand, level = "None", wheelType = "RWD";
    std::vector<std::string> exactlyKits, addableKits;
    std::string engineSounds, hornClip;
    Json look;

    // The keys are the file's own names: changing one changes the format of cars.json, while the
    // member behind it can be renamed freely.
    void Fields(auto& field) {
        field("brand", brand);
        field("model", data.model);
        field("level", level);
        field("marketValue", data.marketValue);
        field("modifiedIncurred", data.modifiedIncurred);
        field("gearCount", data.gearCount);
        field("maxSpeed", data.maxSpeed);
        field("brakeTorque", data.brakeTorque);
        field("gearShiftUp", data.gearShiftUp);
        field("gearShiftDown", data.gearShiftDown);
        field("maxEngineTorque", data.maxEngineTorque);
        field("maxEngineTorqueRPM", data.maxEngineTorqueRPM);
        field("lowRPM", data.lowRPM);
        field("maxRPM", data.maxRPM);
        field("fuelConsumptionRate", data.fuelConsumptionRate);
        field("wheelType", wheelType);
        field("useExhaustFlame", data.useExhaustFlame);
        field("exactlyKits", exactlyKits);
        field("addableKits", addableKits);
        field("headLightColorHex", data.headLightColorHex);
        field("minYear", data.minYear);
        field("maxYear", data.maxYear);
        field("prefabAddress", data.prefabAddress);
        field("engineSounds", engineSounds);
        field("hornClip", hornClip);
        field("look", look);
    }
};

/// The generator's settings as the file writes them.
struct CreatorRecord {
    // Read straight from the file except for its two lists of parts, whose names ReadCreator turns
    // into values.
    CarCreator creator;
    std::vector<std::string> carDamagableParts, requiredPartsToStartCar;

    void Fields(auto& field) {
        field("multiplier", creator.multiplier);
        field("minFuel", creator.minFuel);
        field("maxFuel", creator.maxFuel);
        field("minSuspension", creator.minSuspension);
        field("maxSuspension", creator.maxSuspension);
        field("minMileage", creator.minMileage);
        field("maxMileage", creator.maxMileage);
        field("clearDirtRange", creator.clearDirtRange);
        field("goodDirtyRange", creator.goodDirtyRange);
        field("minDirty", creator.minDirty);
        field("maxDirty", creator.maxDirty);
        field("carDamagableParts", carDamagableParts);
        field("colors", creator.colors);
        field("paintedColor", creator.paintedColor);
        field("damageCarSkill", creator.damageCarSkill);
        field("randomSmoothes", creator.randomSmoothes);
        field("randomMetallic", creator.randomMetallic);
        field("wheelModelCount", creator.wheelModelCount);
        field("requiredPartsToStartCar", requiredPartsToStartCar);
    }
};

/// An entry of the car's radial menu: the stem of its text keys and its icon.
struct MenuEntryRecord {
    std::string id, icon;

    void Fields(auto& field) {
        field("id", id);
        field("icon", icon);
    }
};

// The whole file before its names are checked. Parse moves parts out of it as it goes, so it
// serves for one pass only.
struct CatalogueFile {
    CreatorRecord creator;
    std::vector<CarSkinDataBase::Skin> skins;
    std::vector<EntryRecord> cars;
    std::vector<std::string> auctionHighCars, halloweenCars, dailyRewardCars, JunkYardRewardCars, dragRaceCars,
        LuxuryCars, fakeCars;
    std::vector<MenuEntryRecord> circleMenu;

    void Fields(auto& field) {
        field("creator", creator);
        field("skins", skins);
        field("cars", cars);
        field("auctionHighCars", auctionHighCars);
        field("halloweenCars", halloweenCars);
        field("dailyRewardCars", dailyRewardCars);
        field("JunkYardRewardCars", JunkYardRewardCars);
        field("dragRaceCars", dragRaceCars);
        field("LuxuryCars", LuxuryCars);
        field("fakeCars", fakeCars);
        field("circleMenu", circleMenu);
    }
};

Failure Wrong(std::string_view where, std::string_view what) { return {fmt::format("{}: {}", where, what)}; }

// Appends the kits in the order of their names and stops at the first bad one. None is refused
// even where KitNamed knows it, since an entry without kits has an empty list instead.
Result<> ReadKits(std::string_view where, const std::vector<std::string>& names, std::vector<CarData::CarKit>& kits) {
    for (const std::string& name : names) {
        const std::optional<CarData::CarKit> kit = KitNamed(name);
        if (!kit || *kit == CarData::CarKit::None) return Wrong(where, "there is no kit called " + name);
        kits.push_back(*kit);
    }
    return {};
}

// Needs an object whose style is a text out of CarsData::styles. The sound ids are taken as they
// stand, and HearSounds gives no sound for an empty one.
Result<CarsData::Look> ReadLook(std::string_view where, EntryRecord& record) {
    const Json* style = record.look.IsObject() ? record.look.Find("style") : nullptr;
    if (!style || !style->IsText() ||
        std::ranges::find(CarsData::styles, style->AsText()) == std::end(CarsData::styles))
        return Wrong(where, "its look needs one of the styles");
    CarsData::Look look{.style = style->AsText(), .engineSounds = record.engineSounds, .hornClip = record.hornClip};
    // Style has its own field in Look, so it is left out here: a look with "style" and two other
    // members yields two overrides, and one with "style" alone yields none.
    Json::Members overrides;
    for (const auto& member : record.look.AsObject())
        if (member.key != "style") overrides.push_back(member);
    look.overrides = std::move(overrides);
    return look;
}

// On failure the entry stays half filled, and Parse drops it along with the whole catalogue. The
// creator's address is kept in the entry, so it must be the one that lives in the same catalogue.
Result<> ReadEntry(EntryRecord& record, const CarCreator& creator, CarData& entry) {
    entry = std::move(record.data);
    const std::optional<CarData::CarBrand> brand = BrandNamed(record.brand);
    // Built after the move, which is why the model comes from the entry and no longer from the
    // record. The brand is still the file's text, so an unknown one can be shown in the message.
    const std::string where = fmt::format("the car {} {}", record.brand, entry.model);
    if (!brand) return Wrong(where, "there is no such brand");
    entry.brand = *brand;
    // The count covers the four tiers and None, the values that AddToList tells apart.
    const auto level = Named<CarData::CarLevel>(record.level, 5);
    if (!level) return Wrong(where, "there is no level called " + record.level);
    entry.level = *level;
    const std::optional<WheelDrive> drive = DriveNamed(record.wheelType);
    if (!drive) return Wrong(where, "there is no wheel drive called " + record.wheelType);
    entry.wheelType = *drive;
    if (Result<> kits = ReadKits(where, record.exactlyKits, entry.exactlyKits); !kits) return kits;
    if (Result<> kits = ReadKits(where, record.addableKits, entry.addableKits); !kits) return kits;
    // Equal years pass: such a model is of a single year.
    if (entry.minYear > entry.maxYear) return Wrong(where, "its years run backwards");
    if (entry.model.empty() || entry.prefabAddress.empty()) return Wrong(where, "it needs a model and a template");
    if (entry.headLightColorHex.empty()) entry.headLightColorHex = defaultHeadLightColor;
    entry.carCreator = &creator;
    return {};
}

Result<> ReadCreator(CreatorRecord& record, CarCreator& creator) {
    // Replaces the creator whole, so Parse sets its pointers to the catalogue and the skins only
    // after this method; set earlier, they would be overwritten.
    creator = std::move(record.creator);
    for (const std::string& name : record.carDamagableParts) {
        const std::optional<CarPartID> part = PartNamed(name);
        if (!part) return Wrong("the generator", "there is no panel called " + name);
        creator.carDamagableParts.push_back(*part);
    }
    // Eleven panels pass and ten fail. It comes after the loop, so an unknown name is reported
    // before a list that is too short.
    if (creator.carDamagableParts.size() < leastDamageableParts)
        return Wrong("the generator", fmt::format("it needs {} damageable panels", leastDamageableParts));
    for (const std::string& name : record.requiredPartsToStartCar) {
        const auto part = Named<CarData::CarPart>(name, 6);
        if (!part) return Wrong("the generator", "there is no start part called " + name);
        creator.requiredPartsToStartCar.push_back(*part);
    }
    if (creator.colors.empty()) return Wrong("the generator", "it needs colours");
    if (creator.wheelModelCount < 1) return Wrong("the generator", "it needs wheel models");
    return {};
}

}  // namespace

// The order of steps counts: the generator comes before the entries that point at it, the entries
// before the groups that look them up by name, and the groups before the tiers. Nothing is
// installed here, so a failure leaves the run's catalogue as it was.
Result<std::unique_ptr<CarsData>> CarsData::Parse(const Json& json) {
    Result<CatalogueFile> file = FromJson<CatalogueFile>(json);
    if (!file) return Failure{file.Error()};
    // On the heap from the start, so the addresses of the catalogue, its generator and its skins
    // that are taken below still hold after the pointer is handed to the caller.
    auto catalogue = std::make_unique<CarsData>();
    CarsData& self = *catalogue;

    if (Result<> read = ReadCreator(file->creator, self.carCreator); !read) return Failure{read.Error()};
    self.carCreator.carsData = &self;
    self.carCreator.skinDataBase = &self.skinDataBase;
    self.skinDataBase.skinList = std::move(file->skins);

    // GetCarByName and GetLook stop at the first match, so a second entry of the same name could
    // never be reached through them.
    std::set<std::string> names;
    for (EntryRecord& record : file->cars) {
        auto entry = std::make_unique<CarData>();
        if (Result<> read = ReadEntry(record, self.carCreator, *entry); !read) return Failure{read.Error()};
        const std::string name = entry->GetName();
        if (!names.insert(name).second) return Wrong(name, "it is in the catalogue twice");
        // The record's data has been moved out by now, but its look and sound ids are still in
        // place.
        Result<Look> look = ReadLook(name, record);
        if (!look) return Failure{look.Error()};
        // The size before the entry is added, so ids count from 0 and match the places in entries
        // and looks: the third car gets 2.
        entry->id = static_cast<int>(self.entries.size());
        // Taken before the unique_ptr is moved in the next step and left empty; the CarData itself
        // stays where it is, so the pointer remains good, also when the vector grows.
        self.cars.push_back(entry.get());
        self.entries.push_back(std::move(entry));
        // HearSounds and GetLook pair a look with its entry by index alone, so the two lists have
        // to grow together.
        self.looks.push_back(std::move(*look));
    }

    // Turns the names of one group into pointers to entries, keeping the file's order, on which
    // the daily and junkyard rewards depend. A name listed twice is kept twice and counts twice
    // towards the least.
    const auto group = [&](std::string_view what, const std::vector<std::string>& listed, std::vector<CarData*>& list,
                           std::size_t least) -> Result<> {
        for (const std::string& name : listed) {
            const auto entry =
                std::ranges::find_if(self.cars, [&](const CarData* car) { return car->GetName() == name; });
            if (entry == self.cars.end()) return Wrong(what, "the catalogue has no " + name);
            list.push_back(*entry);
        }
        if (list.size() < least) return Wrong(what, fmt::format("it needs {} cars", least));
        return {};
    };
    // The braces run all six groups before the loop looks at the first result, so with several bad
    // groups the one that stands first here is reported.
    for (Result<> grouped :
         {group("auctionHighCars", file->auctionHighCars, self.auctionHighCars, 1),
          group("halloweenCars", file->halloweenCars, self.halloweenCars, 1),
          group("dailyRewardCars", file->dailyRewardCars, self.dailyRewardCars, dailyRewardCount),
          group("JunkYardRewardCars", file->JunkYardRewardCars, self.JunkYardRewardCars, junkYardRewardCount),
          group("dragRaceCars", file->dragRaceCars, self.dragRaceCars, 1),
          group("LuxuryCars", file->LuxuryCars, self.LuxuryCars, 1)})
        if (!grouped) return Failure{grouped.Error()};
    self.fakeCars = std::move(file->fakeCars);
    if (self.fakeCars.empty()) return Wrong("fakeCars", "it needs templates");

    for (MenuEntryRecord& entry : file->circleMenu)
        self.circleMenu.push_back({.id = std::move(entry.id), .icon = std::move(entry.icon)});

    // Has to follow the groups, because AddToList keeps whatever stands in auctionHighCars out of
    // the tiers.
    self.UpdateList();
    // A tier can be empty even though the file has cars of its level, namely when all of them are
    // auction cars. The draws from the tiers rely on this check.
    for (const auto& [tier, list] : {std::pair{"High", &self.highCars},
                                     {"Mid", &self.midCars},
                                     {"Low", &self.lowCars},
                                     {"VeryLow", &self.veryLowCars}})
        if (list->empty()) return Wrong(tier, "the tier has no cars");

    // Serves a source that was set before the catalogue was read; a later one reaches the
    // installed catalogue through SetSoundSource.
    if (const SoundSource* source = FindPerRun<SoundSource>()) self.HearSounds(*source);
    return catalogue;
}

// Loads on first use and finds the installed catalogue afterwards. Bad data ends in FailData with
// the message from Parse, as the game has no other catalogue to fall back on.
CarsData& CarsData::Get() {
    if (CarsData* loaded = FindPerRun<CarsData>()) return *loaded;
    Result<std::unique_ptr<CarsData>> catalogue = Parse(LoadDataJson(dataFile));
    if (!catalogue) detail::FailData(dataFile, catalogue.Error());
    return Install(std::move(*catalogue));
}

void CarsData::LocalizeCircleMenu() {
    for (CircleMenuData& entry : circleMenu) entry.Localize();
}

// Keeps the source for a catalogue that is still to be read, and passes it on at once to one that
// is already there, so the two can come in either order.
void CarsData::SetSoundSource(SoundSource source) {
    SoundSource& kept = PerRun<SoundSource>() = std::move(source);
    if (CarsData* loaded = FindPerRun<CarsData>()) loaded->HearSounds(kept);
}

// Sets both sounds of each entry anew, so with a second source nothing of the first remains: an id
// that is empty, or a source without the function for it, gives null.
void CarsData::HearSounds(const SoundSource& source) {
    for (std::size_t at = 0; at < entries.size(); ++at) {
        CarData& entry = *entries[at];
        const Look& look = looks[at];
        entry.engineSounds =
            source.engineSounds && !look.engineSounds.empty() ? source.engineSounds(look.engineSounds) : nullptr;
        entry.hornClip = source.hornClip && !look.hornClip.empty() ? source.hornClip(look.hornClip) : nullptr;
    }
}

// This draw and those below dereference the pick without asking whether the list has one. Parse
// makes sure of that at the start, and code that moves entries with AddToList has to leave each
// tier at least one.
const CarData& CarsData::GetRandomHighCar() const { return *KellHelper::GetRandomItemToList(highCars); }
const CarData& CarsData::GetRandomMidCar() const { return *KellHelper::GetRandomItemToList(midCars); }
const CarData& CarsData::GetRandomLowCar() const { return *KellHelper::GetRandomItemToList(lowCars); }
const CarData& CarsData::GetRandomVeryLowCar() const { return *KellHelper::GetRandomItemToList(veryLowCars); }
const CarData& CarsData::GetRandomCar() const { return *KellHelper::GetRandomItemToList(cars); }
const CarData& CarsData::GetAuctionHighCar() const { return *KellHelper::GetRandomItemToList(auctionHighCars); }
const CarData& CarsData::GetHalloweenCar() const { return *KellHelper::GetRandomItemToList(halloweenCars); }
const CarData& CarsData::GetRandomCarForDragRce() const { return *KellHelper::GetRandomItemToList(dragRaceCars); }
const std::string& CarsData::GetRandomFakeCar() const { return KellHelper::GetRandomItemToList(fakeCars); }
// Draws from the same tier as GetRandomVeryLowCar, so a change to that tier changes the junkyard
// as well.
const CarData& CarsData::GetJunkyardCar() const { return *KellHelper::GetRandomItemToList(veryLowCars); }

const CarData& CarsData::GetDailyCar() const {
    // With four cars in the list, a stored 3 gives the last one, while 4 or -1 gives the first; so
    // does a player with nothing stored.
    const int chosen = Preferences::GetInt("CarID", 0);
    // A stored index that this catalogue does not have is taken as the first.
    return *dailyRewardCars[chosen >= 0 && chosen < static_cast<int>(dailyRewardCars.size()) ? chosen : 0];
}

// The places are fixed by the order in the file: swapping the two names there would swap the
// junkyard's reward with the carrier truck.
const CarData& CarsData::GetJunkYardRewardCar() const { return *JunkYardRewardCars[0]; }
const CarData& CarsData::GetCarrierTruckReward() const { return *JunkYardRewardCars[1]; }

// Compares against the full GetName and not the model alone. The pointer is null for an unknown
// name, so callers have to check it.
const CarData* CarsData::GetCarByName(std::string_view name) const {
    const auto found = std::ranges::find_if(cars, [&](const CarData* entry) { return entry->GetName() == name; });
    return found == cars.end() ? nullptr : *found;
}

// Searches entries and not cars, because only entries run parallel to looks; cars is public and
// AddToList can lengthen it. The distance from the start is then the index of the look.
const CarsData::Look* CarsData::GetLook(std::string_view name) const {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry->GetName() == name; });
    return found == entries.end() ? nullptr : &looks[found - entries.begin()];
}

// Takes the entry out of all four tiers before adding it to one, so it never stands in two tiers
// or twice in the same. Moving a Low entry to High erases it from lowCars, appends it to highCars
// and leaves cars as it is. A null entry is ignored.
void CarsData::AddToList(CarData* data, CarData::CarLevel level) {
    if (!data) return;
    if (!KellHelper::IsInList(cars, data)) cars.push_back(data);
    for (std::vector<CarData*>* tier : {&highCars, &midCars, &lowCars, &veryLowCars}) std::erase(*tier, data);
    // An auction car has just left the tiers and is not put back, whatever its level; None does
    // the same for other cars.
    if (!KellHelper::IsInList(auctionHighCars, data)) {
        switch (level) {
            case CarData::CarLevel::High: highCars.push_back(data); break;
            case CarData::CarLevel::Mid: midCars.push_back(data); break;
            case CarData::CarLevel::Low: lowCars.push_back(data); break;
            case CarData::CarLevel::VeryLow: veryLowCars.push_back(data); break;
            case CarData::CarLevel::None: break;
        }
    }
    // Stored for auction cars as well, and it is what UpdateList goes by, so a later sorting keeps
    // the entry where this call put it.
    data->level = level;
}

// Running it again does no harm: each entry is taken out and appended once more.
void CarsData::UpdateList() {
    // Copies, since adding may grow the lists being walked.
    for (CarData* entry : std::vector(cars)) AddToList(entry, entry ? entry->level : CarData::CarLevel::None);
    // Brings auction cars that are missing from cars into that list, and clears from the tiers
    // those that were sorted there before they became auction cars.
    for (CarData* entry : std::vector(auctionHighCars))
        AddToList(entry, entry ? entry->level : CarData::CarLevel::None);
}

}  // namespace forecourt
