/*
 * Checks the car catalogue in two ways. The first tests read the one that the game ships, through
 * CarsData::Get, and hold it to rules about prices, speeds, names, looks and sounds, so an edit to
 * the content can break them without any change to code. The later ones parse a tiny catalogue
 * from text, break one thing at a time to see the error, and move entries between tiers. The lists
 * hold pointers to the entries in cars, so an entry is compared by address.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "game/cars/CarNames.h"
#include "game/cars/CarSaveDatas.h"
#include "game/cars/CarsData.h"
#include "game/core/KellHelper.h"
#include "game/core/SkillData.h"
#include "kits/vehicle/CarEngineSoundLibrary.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using Level = CarData::CarLevel;
using ::testing::HasSubstr;

bool Holds(const std::vector<CarData*>& list, const CarData* entry) { return KellHelper::IsInList(list, entry); }

TEST(Catalogue, EveryTierKeepsToItsMarketValueAndTopSpeed) {
    Rig rig;
    const CarsData& catalogue = CarsData::Get();
    EXPECT_GE(catalogue.cars.size(), 40u);
    // Both ends of a range are allowed. The market values of neighbouring tiers leave a gap, as
    // between 6'000 and 7'000, while top speeds may overlap.
    const struct {
        Level level;
        const std::vector<CarData*>& list;
        float leastValue, mostValue, leastSpeed, mostSpeed;
    } tiers[] = {{Level::VeryLow, catalogue.veryLowCars, 2'500, 6'000, 130, 165},
                 {Level::Low, catalogue.lowCars, 7'000, 18'000, 160, 195},
                 {Level::Mid, catalogue.midCars, 20'000, 60'000, 195, 250},
                 {Level::High, catalogue.highCars, 70'000, 250'000, 250, 320}};
    for (const auto& tier : tiers) {
        EXPECT_GE(tier.list.size(), 3u) << NameOf(tier.level);
        for (const CarData* entry : tier.list) {
            EXPECT_EQ(entry->level, tier.level) << entry->GetName();
            EXPECT_GE(entry->marketValue, tier.leastValue) << entry->GetName();
            EXPECT_LE(entry->marketValue, tier.mostValue) << entry->GetName();
            EXPECT_GE(entry->maxSpeed, tier.leastSpeed) << entry->GetName();
            EXPECT_LE(entry->maxSpeed, tier.mostSpeed) << entry->GetName();
        }
    }
    // Auction cars carry the level High but must not appear in highCars, or other places that
    // offer high cars could hand them out.
    for (const CarData* entry : catalogue.auctionHighCars) {
        EXPECT_EQ(entry->level, Level::High) << entry->GetName();
        EXPECT_GE(entry->marketValue, 70'000) << entry->GetName();
        EXPECT_FALSE(Holds(catalogue.highCars, entry)) << "only the auction offers " << entry->GetName();
    }

    std::set<CarData::CarBrand> brands;
    for (const CarData* entry : catalogue.cars) {
        brands.insert(entry->brand);
        // A rule of the shipped content, not of the parser: the small catalogue further down uses
        // addresses that differ from the names.
        EXPECT_EQ(entry->prefabAddress, entry->GetName());
        EXPECT_EQ(entry->carCreator, &catalogue.carCreator);
        // The engine speeds must rise in this order: lowRPM, gearShiftDown, gearShiftUp, maxRPM.
        // Shifting down at or above the point for shifting up would leave no range in which a gear
        // can stay.
        EXPECT_LT(entry->lowRPM, entry->gearShiftDown) << entry->GetName();
        EXPECT_LT(entry->gearShiftDown, entry->gearShiftUp) << entry->GetName();
        EXPECT_LT(entry->gearShiftUp, entry->maxRPM) << entry->GetName();
        EXPECT_LE(entry->maxEngineTorqueRPM, entry->maxRPM) << entry->GetName();
        // A kit that a car is listed with must also be one that tuning can add to it.
        for (const CarData::CarKit kit : entry->exactlyKits) EXPECT_TRUE(entry->AddableKitForTuning(kit));
    }
    EXPECT_EQ(brands.size(), 31u) << "every brand has a model";
}

TEST(Catalogue, HoldsTheCarsThatTheGameAsksForByName) {
    Rig rig;
    const CarsData& catalogue = CarsData::Get();
    const CarData* first = catalogue.GetCarByName("Honrda Viciv");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level, Level::VeryLow);
    EXPECT_LE(first->marketValue, 4'000) << "a new player can always afford one";
    EXPECT_EQ(catalogue.GetLook("Honrda Viciv")->style, "hatchback");
    // The lookup takes the exact full name: the brand alone finds nothing, and neither does a
    // trailing space.
    EXPECT_EQ(catalogue.GetCarByName("Honrda"), nullptr);
    EXPECT_EQ(catalogue.GetCarByName("Honrda Viciv "), nullptr);

    // The order counts, because the saved CarID is used as the place in this list.
    const char* daily[] = {"Naklaram", "Avaron", "Pickup", "koeegg"};
    // Stops the test here if the number is wrong, before the loop reads four entries by index.
    ASSERT_EQ(catalogue.dailyRewardCars.size(), 4u);
    for (int at = 0; at < 4; ++at) EXPECT_THAT(catalogue.dailyRewardCars[at]->GetName(), HasSubstr(daily[at]));
    EXPECT_EQ(catalogue.GetJunkYardRewardCar().brand, CarData::CarBrand::Bagtati);
    EXPECT_THAT(catalogue.GetCarrierTruckReward().GetName(), HasSubstr("CarrierTruck"));
    EXPECT_EQ(catalogue.GetLook(catalogue.GetCarrierTruckReward().GetName())->style, "carrierTruck");
    EXPECT_EQ(catalogue.LuxuryCars.at(0)->brand, CarData::CarBrand::Rool);

    for (const std::vector<CarData*>* list :
         {&catalogue.highCars, &catalogue.midCars, &catalogue.lowCars, &catalogue.veryLowCars,
          &catalogue.auctionHighCars, &catalogue.halloweenCars, &catalogue.dailyRewardCars,
          &catalogue.JunkYardRewardCars, &catalogue.dragRaceCars, &catalogue.LuxuryCars}) {
        EXPECT_FALSE(list->empty());
        for (const CarData* entry : *list) {
            // The special lists may only name cars that the catalogue holds. The lookup must also
            // lead back to the same entry, which fails if two cars share a name.
            EXPECT_TRUE(Holds(catalogue.cars, entry)) << entry->GetName();
            EXPECT_EQ(catalogue.GetCarByName(entry->GetName()), entry);
        }
    }
    for (const std::string& fake : catalogue.fakeCars) EXPECT_NE(catalogue.GetCarByName(fake), nullptr) << fake;

    Preferences::SetInt("CarID", 2);
    EXPECT_THAT(catalogue.GetDailyCar().GetName(), HasSubstr("Pickup"));
    // There are four daily cars, so 9 lies past the end and gives the first one. It does not wrap
    // round, as 9 modulo 4 would give the second.
    Preferences::SetInt("CarID", 9);
    EXPECT_EQ(&catalogue.GetDailyCar(), catalogue.dailyRewardCars[0]);
}

TEST(Catalogue, GivesTheGeneratorWhatItNeeds) {
    Rig rig;
    const CarCreator& creator = CarsData::Get().carCreator;
    // Parsing also insists on this number of panels, as the broken catalogues below show.
    EXPECT_GE(creator.carDamagableParts.size(), 11u);
    EXPECT_FALSE(creator.requiredPartsToStartCar.empty());
    EXPECT_GE(creator.wheelModelCount, 4) << "the luxury car shows the fourth wheel";
    EXPECT_EQ(SkillData::Find(creator.damageCarSkill).skillID, "softCrash");
    std::set<std::string> colours;
    for (const Color colour : creator.colors) colours.insert(KellHelper::GetHexByColor(colour));
    for (const char* paint : {"D0342C", "2A64B0", "F0B429", "3B7A57", "E8E6DF", "59B0B5", "E0702A"})
        EXPECT_TRUE(colours.contains(paint)) << paint;
    // The seven paints above must be there, and at least one more.
    EXPECT_GT(colours.size(), 7u);
    EXPECT_EQ(creator.carsData, &CarsData::Get());
    EXPECT_FALSE(CarsData::Get().skinDataBase.GetRandomSkinID().empty());
}

/// The shape's fields that a look may change, and the names its enumerations take.
const std::map<std::string, std::set<std::string>> shapeFields{{"length", {}},
                                                               {"width", {}},
                                                               {"height", {}},
                                                               {"wheelbase", {}},
                                                               {"wheelRadius", {}},
                                                               {"clearance", {}},
                                                               {"nose", {}},
                                                               {"belt", {}},
                                                               {"tail", {}},
                                                               {"cowl", {}},
                                                               {"roofFront", {}},
                                                               {"roofBack", {}},
                                                               {"deck", {}},
                                                               {"windowsPerSide", {}},
                                                               {"hasBackDoors", {}},
                                                               {"hasWing", {}},
                                                               {"hasRoofRails", {}},
                                                               {"back", {"Windows", "Blind", "OpenBed"}},
                                                               {"bumpers", {"Painted", "Black", "Chrome"}},
                                                               {"lamps", {"Square", "Round", "Slit"}}};

// Each override is checked against shapeFields by its key and its kind: a key with names listed,
// such as "back", must hold one of them as text, and a key with an empty set must hold something
// other than text.
TEST(Catalogue, EveryModelLooksAndSoundsLikeItself) {
    Rig rig;
    const CarsData& catalogue = CarsData::Get();
    std::set<std::string> looks;
    for (const CarData* entry : catalogue.cars) {
        const std::string name = entry->GetName();
        const CarsData::Look* look = catalogue.GetLook(name);
        ASSERT_NE(look, nullptr) << name;
        for (const auto& [key, value] : look->overrides.AsObject()) {
            const auto field = shapeFields.find(key);
            // Stops at an unknown key, since the lines below read through the iterator.
            ASSERT_NE(field, shapeFields.end()) << name << " changes " << key;
            if (!field->second.empty())
                EXPECT_TRUE(field->second.contains(value.AsText())) << name << " " << key;
            else
                EXPECT_FALSE(value.IsText()) << name << " " << key;
        }
        // Style and overrides together make up the look, so two cars of one style must differ in
        // at least one override. The insert fails on a repeat.
        EXPECT_TRUE(looks.insert(look->style + look->overrides.Write()).second) << name << " looks like another";
        const std::set<std::string> engines{"small4", "inline6", "v8", "diesel", "super", "electric"};
        EXPECT_TRUE(engines.contains(look->engineSounds)) << name;
        EXPECT_TRUE((std::set<std::string>{"small", "twin", "truck"}.contains(look->hornClip))) << name;
    }
}

TEST(Catalogue, HandsOutTheSoundsThatContentGives) {
    {
        // The inner block ends this rig before the next is made. No sound source has been set
        // here, so the car has no engine sounds.
        Rig rig;
        EXPECT_EQ(CarsData::Get().GetCarByName("Honrda Viciv")->engineSounds, nullptr);
    }
    Rig rig;
    // Set before the catalogue is first asked for in this rig. The source returns a library with
    // the id it was asked for, so the test can tell which sounds a car requested.
    CarsData::SetSoundSource({.engineSounds = [](std::string_view id) {
        return std::make_shared<const CarEngineSoundLibrary>(CarEngineSoundLibrary{.id = std::string(id)});
    }});
    const CarData& truck = CarsData::Get().GetCarrierTruckReward();
    ASSERT_NE(truck.engineSounds, nullptr);
    EXPECT_EQ(truck.engineSounds->id, "diesel");
    EXPECT_EQ(truck.hornClip, nullptr) << "no horns were given";

    const std::optional<CarData::CarDataLoadItem> item = CarsData::Get().carCreator.GetLoadItem(truck.GetName());
    ASSERT_TRUE(item);
    // The same library object is passed on, not one of equal content.
    EXPECT_EQ(item->engineSounds, truck.engineSounds);
    EXPECT_EQ(item->carPrefabAddress, truck.prefabAddress);
    // An unknown address gives an empty optional.
    EXPECT_FALSE(CarsData::Get().carCreator.GetLoadItem("Delivery"));
}

/// A catalogue of the fewest cars that every list needs, to break one thing at a time in.
constexpr std::string_view smallCatalogue = R"({
  "creator": {"carDamagableParts": ["Body", "FrontBumper", "BackBumper", "FrontLeftFender", "FrontRightFender",
    "BackLeftFender", "BackRightFender", "FrontLeftDoor", "FrontRightDoor", "BackLeftDoor", "BackRightDoor"],
    "colors": ["#D0342C"]},
  "cars": [
    {"brand": "Rada", "model": "A", "level": "VeryLow", "prefabAddress": "a", "look": {"style": "saloon"}},
    {"brand": "Rada", "model": "B", "level": "Low", "prefabAddress": "b", "look": {"style": "van"}},
    {"brand": "Rada", "model": "C", "level": "Mid", "prefabAddress": "c", "look": {"style": "coupe"}},
    {"brand": "Rada", "model": "D", "level": "High", "prefabAddress": "d", "look": {"style": "suv"}},
    {"brand": "Rada", "model": "E", "level": "High", "prefabAddress": "e", "look": {"style": "superCar"}}
  ],
  "auctionHighCars": ["Rada E"], "halloweenCars": ["Rada A"], "dailyRewardCars": ["Rada A", "Rada B", "Rada C", "Rada D"],
  "JunkYardRewardCars": ["Rada D", "Rada B"], "dragRaceCars": ["Rada C"], "LuxuryCars": ["Rada D"],
  "fakeCars": ["a"]
})";

// Swaps the first place where from occurs in the small catalogue and parses the result; an empty
// from leaves the text as it is. The text must occur in the catalogue, since replace throws when
// find comes back with npos.
Result<std::unique_ptr<CarsData>> ParseChanged(std::string_view from, std::string_view to) {
    std::string text(smallCatalogue);
    if (!from.empty()) text.replace(text.find(from), from.size(), to);
    // The JSON result is used unchecked, so a change must leave valid JSON and break only the
    // rules of the catalogue.
    return CarsData::Parse(*Json::Parse(text));
}

TEST(Catalogue, AFileThatTheGameCannotUseSaysWhy) {
    Rig rig;
    // The unchanged text has to parse, or the cases below could fail for a reason other than their
    // own change.
    ASSERT_TRUE(ParseChanged("", "")) << ParseChanged("", "").Error();
    // The small catalogue has one car in each tier but High, so a single edit empties a list.
    // Turning the only Low car into a Mid one leaves Low without cars, and renaming model B to A
    // gives two cars called Rada A. Each cause is a part of the expected message.
    const struct {
        std::string_view from, to, cause;
    } cases[] = {
        {R"("Rada", "model": "B")", R"("Raad", "model": "B")", "no such brand"},
        {R"("level": "Mid")", R"("level": "Middle")", "no level called Middle"},
        {R"("model": "C")", R"("model": "C", "addableKits": ["Nitro"])", "no kit called Nitro"},
        {R"({"style": "van"})", R"({"length": 4})", "styles"},
        {R"({"style": "van"})", R"({"style": "bus"})", "styles"},
        {R"("dragRaceCars": ["Rada C"])", R"("dragRaceCars": ["Rada Z"])", "no Rada Z"},
        {R"("Rada C", "Rada D"])", R"("Rada C"])", "needs 4 cars"},
        {R"("model": "B")", R"("model": "A")", "twice"},
        {R"(, "BackRightDoor")", "", "11 damageable panels"},
        {R"("level": "Low")", R"("level": "Mid")", "Low: the tier has no cars"},
        {R"("fakeCars": ["a"])", R"("fakeCars": [])", "templates"},
    };
    for (const auto& [from, to, cause] : cases) {
        const Result<std::unique_ptr<CarsData>> parsed = ParseChanged(from, to);
        ASSERT_FALSE(parsed) << to;
        EXPECT_THAT(parsed.Error(), HasSubstr(cause));
    }
}

TEST(Catalogue, RegroupingKeepsAuctionCarsOutOfTheTiers) {
    Rig rig;
    std::unique_ptr<CarsData> catalogue = std::move(*ParseChanged("", ""));
    // Rada E is marked High in the text like Rada D, but being named in auctionHighCars keeps it
    // out of highCars.
    CarData* auction = catalogue->auctionHighCars.at(0);
    EXPECT_TRUE(Holds(catalogue->cars, auction));
    EXPECT_FALSE(Holds(catalogue->highCars, auction));

    CarData* moved = catalogue->lowCars.at(0);
    // Adding to a tier is a move: the entry leaves its old list and takes on the new level.
    catalogue->AddToList(moved, Level::Mid);
    EXPECT_EQ(moved->level, Level::Mid);
    EXPECT_TRUE(catalogue->lowCars.empty());
    EXPECT_TRUE(Holds(catalogue->midCars, moved));
    // Level None takes the car out of its tier but not out of the catalogue.
    catalogue->AddToList(moved, Level::None);
    EXPECT_FALSE(Holds(catalogue->midCars, moved));
    EXPECT_TRUE(Holds(catalogue->cars, moved));

    // Changing the level directly leaves the lists as they were until UpdateList builds them
    // again.
    moved->level = Level::High;
    catalogue->UpdateList();
    // Rada D and the moved car; the auction car stays out after regrouping too.
    EXPECT_EQ(catalogue->highCars.size(), 2u);
    EXPECT_EQ(catalogue->cars.size(), 5u);
    // A null entry is ignored and adds nothing.
    catalogue->AddToList(nullptr, Level::Low);
    EXPECT_EQ(catalogue->cars.size(), 5u);
}

}  // namespace
}  // namespace forecourt
