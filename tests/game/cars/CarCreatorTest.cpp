/*
 * Draws cars from the generator by the hundred and holds each one to ranges, since a single random
 * car proves little. The fixture sets up a creator and one catalogue entry; Make copies the entry
 * and runs one of the creator's filling methods on the copy, and ExpectSound then checks the rules
 * shared by the ways of making a car. Tests about kits and lying sellers narrow or change the
 * entry first. The price and offset tests need no fixture, because their results follow from the
 * input and can be compared with worked figures.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/cars/CarCreator.h"
#include "game/cars/CarNames.h"
#include "game/core/KellHelper.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using Kit = CarData::CarKit;

// Serves both as the list a model can carry and as a fully fitted car, which leaves a lying seller
// no kit to claim.
const std::vector<Kit> everyKit{Kit::DefaultKit, Kit::DriftKit, Kit::RacingKit, Kit::ABS,     Kit::TCS,
                                Kit::ESP,        Kit::Nos,      Kit::Turbo,     Kit::MusicSet};
// Searched only for membership, so the order and the second S make no difference. E and H are not
// in it, while both 0 and O are.
constexpr std::string_view plateCharacters = "1234567890QWRTYUIOPASDFGJKLSZXCVBNM";

// Tests change the creator or a copy of the entry freely, as each test gets a fixture of its own.
class Generator : public ::testing::Test {
protected:
    Generator() {
        // Part 0 is left out, so part 1 becomes the front of the list, the one panel that must
        // stay unmarked.
        for (int part = 1; part < carPartCount; ++part) creator.carDamagableParts.push_back(CarPartID(part));
        creator.colors = {Rgb(0xD0342C), Rgb(0x2A64B0), Rgb(0xF0B429)};
        // The entry only points to the creator. The creator is declared before it and so is
        // destroyed after it.
        entry.carCreator = &creator;
        entry.marketValue = 10'000;
        // No kit is ruled out by the model here. Tests that need a limit set a shorter list on
        // their own copy.
        entry.addableKits = everyKit;
    }

    /// A fresh copy of the entry, made into a car by `make`.
    CarData Make(void (CarCreator::*make)(CarData&) const, const CarData& from) const {
        // The filling methods change the car in place, so each draw needs its own copy. Otherwise
        // the panels and kits of one draw would carry over into the next.
        CarData car = CarData::CreateCopyData(from);
        (creator.*make)(car);
        return car;
    }
    CarData Make(void (CarCreator::*make)(CarData&) const) const { return Make(make, entry); }

    Rig rig{7};
    CarCreator creator;
    CarData entry;
};

/// What every generated car holds to, whichever way it was made.
void ExpectSound(const CarCreator& creator, const CarData& car) {
    // One set serves both loops below, so a panel that is both damaged and painted fails just like
    // one listed twice.
    std::set<CarPartID> seen;
    for (const CarPart& part : car.damagedParts) {
        EXPECT_EQ(part.state, CarPartState::Changed);
        EXPECT_TRUE(seen.insert(part.id).second) << "twice: " << NameOf(part.id);
    }
    for (const CarPart& part : car.paintedParts) {
        EXPECT_EQ(part.state, CarPartState::Painted);
        EXPECT_TRUE(seen.insert(part.id).second) << "twice: " << NameOf(part.id);
    }
    EXPECT_FALSE(seen.contains(creator.carDamagableParts.front())) << "the first panel is never drawn";
    // The total must be exactly the sum of the two sides: 24 of damage and 13 of paint give 37.
    EXPECT_EQ(car.totalDamageValue, car.damageValue + car.paintValue);

    EXPECT_TRUE(car.CheckHaveKit(Kit::DefaultKit));
    for (const Kit kit : car.currentKits) EXPECT_TRUE(car.AddableKitForTuning(kit)) << NameOf(kit);
    // Wheel type and kit must agree in both directions. A car with both kits cannot pass, as its
    // type would have to be 1 and 2 at once; the test with fitted kits makes such cars and does
    // not call this function.
    EXPECT_EQ(car.currentWheelType == 1, car.CheckHaveKit(Kit::RacingKit));
    EXPECT_EQ(car.currentWheelType == 2, car.CheckHaveKit(Kit::DriftKit));

    EXPECT_GE(car.year, car.minYear);
    EXPECT_LE(car.year, car.maxYear);
    // Front and rear are drawn as one height, so checking the front against the limits covers the
    // rear too.
    EXPECT_EQ(car.frontSuspension, car.rearSuspension);
    EXPECT_GE(car.frontSuspension, creator.minSuspension);
    EXPECT_LE(car.frontSuspension, creator.maxSuspension);
    // Dirt is either exactly none or at least the minimum; a value between the two is an error.
    EXPECT_TRUE(car.dirtyValue == 0 || (car.dirtyValue >= creator.minDirty && car.dirtyValue <= creator.maxDirty));
    EXPECT_GE(car.plateType, 0);
    EXPECT_LT(car.plateType, 14);
    // A failed ASSERT leaves only this function. The checks below are then skipped, but the
    // calling test goes on with its next draw.
    ASSERT_EQ(car.plateNumber.size(), 7u);
    ASSERT_EQ(car.specialID.size(), 3u);
    for (const char c : car.plateNumber + car.specialID)
        EXPECT_NE(plateCharacters.find(c), std::string_view::npos) << car.plateNumber << " " << car.specialID;
    EXPECT_EQ(car.currentColorHex, car.factoryColorHex);
    // The price is worked out again from the finished car. A generator that set it before the
    // year, mileage or damage were final would fail here.
    EXPECT_FLOAT_EQ(car.customerSellPrice, creator.GetAskingPrice(car.marketValue, car.minYear, car.maxYear, car.year,
                                                                  car.mileage, car.totalDamageValue));
}

// Follows the largest number of marked panels, the share of unmarked cars and the colours over the
// whole run, because no single draw can show that the full spread is reached.
TEST_F(Generator, OrdinaryCarsStayInsideEveryRange) {
    std::size_t most = 0, unmarked = 0;
    std::set<std::string> colours;
    // With 2000 draws the share of unmarked cars has a standard deviation of about .01, so the .04
    // allowed at the end is roughly four of them.
    for (int draw = 0; draw < 2000; ++draw) {
        const CarData car = Make(&CarCreator::CreateData);
        ExpectSound(creator, car);
        const std::size_t parts = car.damagedParts.size() + car.paintedParts.size();
        most = std::max(most, parts);
        if (parts == 0) {
            ++unmarked;
            // The extra points must not reach a car without a mark, or it would lose value for
            // nothing.
            EXPECT_EQ(car.totalDamageValue, 0);
        } else {
            // Ten a panel, and up to six more on each side, even when no panel of that side was drawn.
            EXPECT_GE(car.damageValue, 10.f * car.damagedParts.size());
            // Three damaged panels, for example, give 30 to 36.
            EXPECT_LE(car.damageValue, 10.f * car.damagedParts.size() + 6);
            EXPECT_GE(car.paintValue, 10.f * car.paintedParts.size());
            EXPECT_LE(car.paintValue, 10.f * car.paintedParts.size() + 6);
        }
        EXPECT_GE(car.mileage, 5'000);
        EXPECT_LE(car.mileage, 150'000);
        EXPECT_GE(car.fuelValue, 30);
        EXPECT_LE(car.fuelValue, 100);
        EXPECT_GE(car.smoothes, .4f);
        EXPECT_LE(car.smoothes, .9f);
        EXPECT_GE(car.metallic, .2f);
        EXPECT_LE(car.metallic, .5f);
        EXPECT_GE(car.wheelModelType, 0);
        EXPECT_LT(car.wheelModelType, creator.wheelModelCount);
        // From the oldest, most driven car with ten panels and six more points on each side to the best.
        EXPECT_GE(car.customerSellPrice, 10'000 + 1'000 * 1.5f * (-2 - (112 - 50) / 50.f) - .5f);
        // The best year, the lowest mileage and no damage add 1,500 each: 10,000 + 3 * 1,500 =
        // 14,500. The half leaves room for rounding.
        EXPECT_LE(car.customerSellPrice, 14'500.5f);
        EXPECT_FALSE(car.rareCar);
        colours.insert(car.currentColorHex);
    }
    // Both sides together stop at ten panels, and that limit has to be reached, not just kept.
    EXPECT_EQ(most, 10u);
    // Counts of -3 to 0 leave a car unmarked: four in fourteen.
    EXPECT_NEAR(unmarked / 2000., 4 / 14., .04);
    // Equality asks for two things: each of the three colours turns up at least once, and no other
    // does. The hex text has six capital digits and no leading sign.
    EXPECT_EQ(colours, (std::set<std::string>{"D0342C", "2A64B0", "F0B429"}));
}

// Year, mileage and damage each give an offset from the middle of their range, -1 to 1 inside it,
// worth 1,500 a point here; mileage and damage count against the price. In the last row the year
// gives -1, the mileage +1 and the damage of 120 gives -1.4, so the price is 10,000 - 2,100 =
// 7,900.
TEST(AskingPrice, WeighsYearMileageAndDamageAroundTheMiddle) {
    const CarCreator creator;
    const struct {
        int year;
        float mileage, damage, price;
    } cases[] = {
        {2023, 5'000, 0, 14'500},     // the newest, least driven and unmarked
        {2004, 150'000, 100, 5'500},  // the oldest, most driven and wrecked
        {2023, 77'500, 50, 11'500},   // only the year counts
        {2004, 5'000, 120, 7'900},    // damage beyond the range lowers it further
    };
    for (const auto& [year, mileage, damage, price] : cases)
        EXPECT_FLOAT_EQ(creator.GetAskingPrice(10'000, 2004, 2023, year, mileage, damage), price) << year;
}

// Each variant passes the common checks first, then the narrower limits of its own kind.
TEST_F(Generator, VariantsDifferOnlyWhereTheyShould) {
    for (int draw = 0; draw < 300; ++draw) {
        const CarData auction = Make(&CarCreator::CreateAuctionData);
        ExpectSound(creator, auction);
        // The limit of two covers damaged and painted panels together, not two of each.
        EXPECT_LE(auction.damagedParts.size() + auction.paintedParts.size(), 2u);
        EXPECT_GE(auction.mileage, 5'000);
        EXPECT_LE(auction.mileage, 5'750);
        EXPECT_GE(auction.fuelValue, 30);

        const CarData racer = Make(&CarCreator::CreateDragRaceData);
        ExpectSound(creator, racer);
        EXPECT_LE(racer.damagedParts.size() + racer.paintedParts.size(), 2u);
        EXPECT_LE(racer.mileage, 5'750);
        EXPECT_GE(racer.fuelValue, 90);
        EXPECT_LE(racer.fuelValue, 100);

        const CarData rust = Make(&CarCreator::CreateRustData);
        ExpectSound(creator, rust);
        // Every panel except the first is marked, so the count is fixed although the split between
        // damage and paint is not.
        EXPECT_EQ(rust.damagedParts.size() + rust.paintedParts.size(), creator.carDamagableParts.size() - 1);
        EXPECT_GE(rust.mileage, 120'000);
        EXPECT_LE(rust.mileage, 150'000);
        EXPECT_GE(rust.fuelValue, 3);
        EXPECT_LE(rust.fuelValue, 30);
        EXPECT_EQ(rust.smoothes, 0);
        EXPECT_EQ(rust.metallic, 0);

        const CarData luxury = Make(&CarCreator::CreateLuxuryCarData);
        ExpectSound(creator, luxury);
        // With no marked panel the total must be exactly 0, as for an unmarked ordinary car.
        EXPECT_TRUE(luxury.damagedParts.empty() && luxury.paintedParts.empty());
        EXPECT_EQ(luxury.totalDamageValue, 0);
        EXPECT_EQ(luxury.fuelValue, 100);
        EXPECT_EQ(luxury.gearType, CarData::GearType::Manuel);
        EXPECT_EQ(luxury.dirtyValue, 0);
        EXPECT_EQ(luxury.GetPolishData(), (Vec2{1, 0}));
        EXPECT_EQ(luxury.wheelModelType, 3);
        // White is not among the fixture's three colours, so a luxury car cannot have taken its
        // colour from that list.
        EXPECT_EQ(luxury.currentColorHex, "FFFFFF");
        EXPECT_TRUE(luxury.rareCar);
        for (const Kit kit : {Kit::DefaultKit, Kit::ABS, Kit::Turbo}) EXPECT_TRUE(luxury.CheckHaveKit(kit));
        // Together with the line above this settles six kits. The drift and racing kits are left
        // to ExpectSound, which ties them to the wheel type.
        for (const Kit kit : {Kit::Nos, Kit::TCS, Kit::ESP}) EXPECT_FALSE(luxury.CheckHaveKit(kit));
    }
}

// Uses three changed entries: one with kits already fitted, one that can take a single kit, and
// one that can take none but brings its own.
TEST_F(Generator, KitsComeOnlyFromWhatTheModelCanCarry) {
    CarData fitted = entry;
    // DefaultKit is missing on purpose of the count below: seven kits go in and eight come out, so
    // the generator adds that one and nothing else, not even the addable MusicSet.
    fitted.currentKits = {Kit::DriftKit, Kit::RacingKit, Kit::ABS, Kit::TCS, Kit::ESP, Kit::Nos, Kit::Turbo};
    CarData onlyNos = entry;
    onlyNos.addableKits = {Kit::Nos};
    CarData bare = entry;
    bare.addableKits = {};
    // The model's own kit has to appear on the car and in its addable list, though that list
    // starts empty.
    bare.exactlyKits = {Kit::MusicSet};

    // Nos is fitted by chance, so one car without it is no failure; a single hit in 500 draws is
    // enough.
    bool nos = false;
    for (int draw = 0; draw < 500; ++draw) {
        CarData car = Make(&CarCreator::CreateData, fitted);
        EXPECT_EQ(car.currentKits.size(), fitted.currentKits.size() + 1);
        EXPECT_EQ(car.currentWheelType, 0) << "a fitted wheel kit is not rolled again";

        car = Make(&CarCreator::CreateData, onlyNos);
        EXPECT_FALSE(car.CheckHaveKit(Kit::Turbo));
        nos = nos || car.CheckHaveKit(Kit::Nos);

        car = Make(&CarCreator::CreateData, bare);
        // The comparison includes order: the model's own kit comes first and DefaultKit is added
        // after it.
        EXPECT_EQ(car.currentKits, (std::vector{Kit::MusicSet, Kit::DefaultKit}));
        EXPECT_EQ(car.addableKits, std::vector{Kit::MusicSet}) << "a model's own kits become addable";
    }
    EXPECT_TRUE(nos);
}

// Compares the true record with the one shown to the buyer, first for a car that leaves nothing to
// lie about and then for one open to all three lies.
TEST_F(Generator, ALyingSellerClaimsOneThingAndAlwaysAsksMore) {
    CarData honest = Make(&CarCreator::CreateData);
    // From here on every lie is closed off: the mileage is too low to be worth turning back, no
    // damage is left to hide and no kit is left to claim. Only the price may then differ.
    honest.mileage = 50'000;
    honest.damagedParts.clear();
    honest.currentKits = everyKit;
    honest.customerSellPrice = 10'000;
    for (int draw = 0; draw < 100; ++draw) {
        CarData shown = CarData::CreateCopyData(honest);
        creator.CreateLieData(honest, shown);
        // The asking price rises by 8 to 12 percent, 10,800 to 11,200 here, with a tenth allowed
        // for rounding.
        EXPECT_GE(shown.customerSellPrice, 10'799.9f);
        EXPECT_LE(shown.customerSellPrice, 11'200.1f);
        EXPECT_EQ(shown.mileage, honest.mileage);
        EXPECT_EQ(shown.currentKits, honest.currentKits);
    }

    CarData worn = honest;
    worn.mileage = 140'000;
    worn.damagedParts = {{CarPartID::Hood, CarPartState::Changed}, {CarPartID::Roof, CarPartState::Changed}};
    // Two panels at ten points each and four extra points. Hiding one panel leaves 14, hiding both
    // leaves 4.
    worn.damageValue = 24;
    worn.currentKits = {Kit::DefaultKit, Kit::ABS};
    std::set<std::string> lies;
    for (int draw = 0; draw < 300; ++draw) {
        CarData shown = CarData::CreateCopyData(worn);
        creator.CreateLieData(worn, shown);
        // The sizes are unsigned, so a shown car with more damage than the true one would wrap to
        // a huge number and fail the limit of two below.
        const std::size_t hidden = worn.damagedParts.size() - shown.damagedParts.size();
        const std::size_t claimed = shown.currentKits.size() - worn.currentKits.size();
        const bool lowered = shown.mileage != worn.mileage;
        // Each comparison counts as 0 or 1, so the sum is the number of kinds of lie told, however
        // many panels or kits one lie covers.
        EXPECT_EQ((hidden > 0) + (claimed > 0) + lowered, 1) << "one lie at a time";
        EXPECT_LE(hidden, 2u);
        EXPECT_EQ(shown.damageValue, worn.damageValue - 10.f * hidden);
        EXPECT_LE(claimed, 2u);
        if (lowered) {
            // Five to fifteen percent is taken off: 140,000 becomes 119,000 to 133,000, give or
            // take one for rounding.
            EXPECT_GE(shown.mileage, 140'000 * .85f - 1);
            EXPECT_LE(shown.mileage, 140'000 * .95f + 1);
            lies.insert("mileage");
        }
        if (hidden) lies.insert("damage");
        if (claimed) lies.insert("kits");
        EXPECT_EQ(worn.damagedParts.size(), 2u) << "the seller's own record stays true";
    }
    // All three kinds must have come up, or the choice between them would be stuck on some.
    EXPECT_EQ(lies.size(), 3u);
}

// The bands are shares of one base price, here 1.4 * 10,000 = 14,000, with edges at .7, .85, .93,
// 1.07, 1.15 and 1.3. Each band starts where the one before it ends, so no price falls between
// two.
TEST(SalePriceBands, FollowMarketValueModificationsAndDamage) {
    const CarCreator creator;
    CarData car;
    car.marketValue = 10'000;
    CarCreator::SellPriceInformation bands = creator.CreateSellPriceInformation(car, 0);
    EXPECT_FLOAT_EQ(bands.veryLowPrice.x, 9'800);
    EXPECT_FLOAT_EQ(bands.veryLowPrice.y, 11'900);
    EXPECT_FLOAT_EQ(bands.lowPrice.x, 11'900);
    EXPECT_FLOAT_EQ(bands.lowPrice.y, 13'020);
    EXPECT_FLOAT_EQ(bands.averagePrice.x, 13'020);
    EXPECT_FLOAT_EQ(bands.averagePrice.y, 14'980);
    EXPECT_FLOAT_EQ(bands.highPrice.x, 14'980);
    EXPECT_FLOAT_EQ(bands.highPrice.y, 16'100);
    EXPECT_FLOAT_EQ(bands.veryHighPrice.x, 16'100);
    EXPECT_FLOAT_EQ(bands.veryHighPrice.y, 18'200);

    car.modifiedIncurred = 2'000;
    car.damageValue = 20;
    car.paintValue = 40;
    // The second argument goes from 0 to 99,999, yet the expected base takes nothing from it.
    bands = creator.CreateSellPriceInformation(car, 99'999);
    // 2,100 + 14,000 - 855 = 15,245
    EXPECT_FLOAT_EQ(bands.averagePrice.x, .93f * 15'245);
    EXPECT_FLOAT_EQ(bands.veryHighPrice.y, 1.3f * 15'245);
}

// Damage is measured here on a range of 0 to 200. At 200 it gives -1, which cancels the mileage's
// +1 and leaves the year's: 10,000 + 1,500 = 11,500. On the asking price's range of 0 to 100 the
// same damage would give 8,500.
TEST(BestSellPrice, CountsDamageOverTwiceTheRange) {
    const CarCreator creator;
    CarData car;
    car.marketValue = 10'000;
    car.mileage = 5'000;
    car.year = car.maxYear;
    EXPECT_FLOAT_EQ(creator.CreateBestSellPrice(car), 14'500);
    car.totalDamageValue = 200;
    EXPECT_FLOAT_EQ(creator.CreateBestSellPrice(car), 11'500);
}

// The offset is the distance from the middle divided by half the width: 75 in 0 to 100 is 25 / 50
// = .5. It is not cut off outside the range, and a range without width gives 0 where the division
// would have no result.
TEST(RangeOffsets, AreSignedFromTheMiddle) {
    EXPECT_EQ(OffsetInRange(0, 0, 100), -1);
    EXPECT_EQ(OffsetInRange(50, 0, 100), 0);
    EXPECT_EQ(OffsetInRange(75, 0, 100), .5f);
    EXPECT_EQ(OffsetInRange(150, 0, 100), 2);
    EXPECT_EQ(OffsetInRange(2010, 2010, 2010), 0) << "a range of one year";
    // A value at the top of its range has offset 1, which the weight turns into 1.5.
    EXPECT_EQ(GetMultiplier(0, 100, 100, 1.5f), 1.5f);
    // Unlike the offset above, this one runs from the low end: 15 lies halfway from 10 to 20,
    // while from the middle it would be 0.
    EXPECT_EQ(GetOffest(10, 20, 15), .5f);
}

// Both settings are chances, so 1 and 0 make the outcome certain and each branch can be tested
// alone. The two dirty branches meet at 65.
TEST_F(Generator, DirtFollowsItsChances) {
    creator.clearDirtRange = 1;
    EXPECT_EQ(creator.GetRandomDirty(), 0);
    creator.clearDirtRange = 0;
    for (const auto& [good, least, most] : {std::tuple{1.f, 30.f, 65.f}, {0.f, 65.f, 100.f}}) {
        creator.goodDirtyRange = good;
        for (int draw = 0; draw < 50; ++draw) {
            const float dirt = creator.GetRandomDirty();
            EXPECT_GE(dirt, least);
            EXPECT_LE(dirt, most);
        }
    }
}

}  // namespace
}  // namespace forecourt
