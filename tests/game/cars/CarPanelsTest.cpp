/*
 * Mounts the car information screen on a test canvas, feeds it car records and reads back its
 * labels, bars and colours. Records go in through the panel's Show, which fills both the
 * information sheet and the damage map, or through InitAuction on one of these. What is revealed
 * depends on the record's prices and on the showDamage skill, so the order in which a test unlocks
 * and shows matters.
 */
#include <gmock/gmock.h>

#include "content/screens/CarScreens.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarInformationPanel.h"
#include "game/cars/CarNames.h"
#include "game/cars/CarPanel.h"
#include "game/core/SkillData.h"
#include "kits/localization/Localization.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

struct CarPanels : CanvasRig {
    // This body runs after the members below are initialised, so the screen is already mounted
    // when the language is set. The English texts compared in the tests come from later calls to
    // Show.
    CarPanels() { Localization::SetLanguage("English"); }

    // The buying price is left alone, so the car counts as not yet bought. The four condition
    // values all differ, so two swapped labels or bars would be noticed.
    static CarData SellersCar() {
        CarData car;
        car.brand = CarData::CarBrand::Mizda;
        car.model = "Swift";
        car.year = 2014;
        car.mileage = 88'410;
        car.damageValue = 24, car.paintValue = 12, car.dirtyValue = 46, car.fuelValue = 71;
        car.damagedParts = {{CarPartID::Hood, CarPartState::Changed}};
        return car;
    }
    std::vector<std::string> Conditions() const {
        std::vector<std::string> texts;
        // Damage, paint, dirt, fuel: Bars uses the same order, and so do the lists the tests
        // compare with.
        for (const Ref<Label>& text : {sheet.damageText, sheet.paintText, sheet.dirtText, sheet.fuelText})
            texts.push_back(text->GetText());
        return texts;
    }
    std::vector<float> Bars() const {
        std::vector<float> fills;
        for (const Ref<Picture>& bar :
             {sheet.damageFillAmount, sheet.paintFillAmount, sheet.dirtyFillAmount, sheet.fuelFillAmount})
            fills.push_back(bar->GetFill());
        return fills;
    }
    /// A drawing of bare panels with those weights, for the hood, the roof and the boot lid.
    CarDamagePanel& Map(std::vector<float> weights) {
        const auto declare = [weights](CarDamagePanel& map) {
            // Three ids, so pass at most three weights; a fourth would read past the end.
            const CarPartID ids[] = {CarPartID::Hood, CarPartID::Roof, CarPartID::Trunk};
            // Room is made first because the fields of each item are handed to Bind. A vector that
            // grew would move its items and leave those bindings pointing at old memory.
            map.parts.reserve(weights.size());
            Widgets pieces;
            for (std::size_t i = 0; i < weights.size(); ++i) {
                CarDamagePanel::PartItem& item = map.parts.emplace_back();
                item.part.id = ids[i];
                item.damageMultiplier = weights[i];
                pieces.push_back(Stack({Text().Bind(item.damageText)}).Size(80).Bind(item.carPartImage));
            }
            return Row(std::move(pieces));
        };
        return *Mount(canvas, Widget::RuledBy<CarDamagePanel>(declare)).GetNode().Get<CarDamagePanel>();
    }

    // Must stay above the two references below: members are initialised in order of declaration,
    // and both are reached through the panel.
    CarPanel& panel = MountRuled(canvas.GetNode(), CarInfoScreen);
    CarInformationPanel& sheet = *panel.carInformationPanel;
    CarDamagePanel& map = *panel.carDamagePanel;
};

TEST_F(CarPanels, ASellersConditionIsHiddenUntilTheSkillOrTheSaleAndThenFillsBarByBar) {
    CarData car = SellersCar();
    panel.Show(car);
    Run(1.5f);
    EXPECT_EQ(Conditions(), std::vector<std::string>(4, "?"));
    EXPECT_EQ(Bars(), std::vector<float>(4, 0));
    EXPECT_TRUE(map.lockPanel->IsActive());
    // The hood is dented in this record, so its plain colour shows that the map hides dents too,
    // not just the numbers.
    EXPECT_EQ(map.parts[3].carPartImage->GetColor(), map.originalColor);  // the hood

    const std::vector<std::string> shown{"%24", "%12", "%46", "%71"};
    // Bought comes first, while the skill is still locked, so the sale alone must reveal the
    // values. The second round sets the price back to 0 and leaves the skill as the sole reason.
    for (const bool isBought : {true, false}) {
        car.buyPrice = isBought ? 9'000 : 0;
        if (!isBought) SkillData::Find("showDamage").Unlock();
        panel.Show(car);
        EXPECT_EQ(Conditions(), shown);
        EXPECT_FALSE(map.lockPanel->IsActive());
        EXPECT_EQ(map.parts[3].carPartImage->GetColor(), map.changedColor);
        // One bar's time and a little more: the first bar is full, the second has just begun and
        // the last two are still empty. In the second round this also shows that Show starts the
        // bars again from nothing.
        Run(CarInformationPanel::barSeconds + .05f);
        const std::vector<float> early = Bars();
        EXPECT_FLOAT_EQ(early[0], .24f);
        EXPECT_LT(early[1], .12f);
        EXPECT_EQ(early[2] + early[3], 0);
        Run(3 * CarInformationPanel::barSeconds);
        EXPECT_EQ(Bars(), (std::vector<float>{.24f, .12f, .46f, .71f}));
    }
}

TEST_F(CarPanels, TheShareOfTheWholePanelsIsSpreadOverTheDentedOnesAndShowsUnderThePointer) {
    const struct {
        std::vector<float> weights;
        std::vector<CarPartID> dented;
        float damage;
        std::vector<std::string> texts;
    } cases[] = {
        {{.1f, .9f}, {CarPartID::Hood}, 40, {"%40", ""}},
        {{.1f, .3f, .6f}, {CarPartID::Hood, CarPartID::Roof}, 50, {"%20", "%30", ""}},
        {{.1f, .3f, .6f}, {}, 50, {"", "", ""}},
    };
    for (const auto& [weights, dented, damage, texts] : cases) {
        CarDamagePanel& bare = Map(weights);
        CarData car;
        car.damageValue = damage;
        for (CarPartID id : dented) car.damagedParts.push_back({id, CarPartState::Changed});
        bare.InitAuction(car);
        std::vector<std::string> shares;
        for (const CarDamagePanel::PartItem& item : bare.parts) shares.push_back(item.damageText->GetText());
        EXPECT_EQ(shares, texts) << damage;
        bare.GetNode().Destroy();
    }

    // A panel both repainted and dented shows its dent.
    SkillData::Find("showDamage").Unlock();
    // The hood is the one dented panel here, so it carries the whole damage of 24.
    CarData car = SellersCar();
    car.paintedParts = {{CarPartID::Hood, CarPartState::Painted}, {CarPartID::Roof, CarPartState::Painted}};
    panel.Show(car);
    EXPECT_EQ(map.parts[3].carPartImage->GetColor(), map.changedColor);
    EXPECT_EQ(map.parts[6].carPartImage->GetColor(), map.paintedColor);
    const Label& hoodShare = *map.parts[3].damageText;
    EXPECT_EQ(hoodShare.GetText(), "%24");
    // Off, on and off again: the share must be hidden before the pointer first arrives and vanish
    // when it leaves. The roof is merely painted, so its text stays hidden even under the pointer.
    for (const bool isOver : {false, true, false}) {
        PointAt(isOver ? RectOf("damage map").Centre() : Vec2(960, 20));
        EXPECT_EQ(hoodShare.IsVisible(), isOver);
        EXPECT_FALSE(map.parts[6].damageText->IsVisible());
    }
}

// A buying price of 0 means not bought, and then the expense is a dash too although 750 is on
// record. A rare car shows a word in place of its price, and a selling price above 0 opens the
// sale panel.
TEST_F(CarPanels, PricesSayWhatIsKnownAndOnlyTheKitsTheCarHasShow) {
    CarData car = SellersCar();
    car.currentKits = {CarData::CarKit::ABS, CarData::CarKit::Turbo};
    const struct {
        float buyPrice, sellPrice;
        bool isRare;
        const char *bought, *spent;
        bool isOnSale;
    } cases[] = {
        {0, 0, false, "-", "-", false},
        {5'000, 0, false, "5,000 $", "750 $", false},
        {5'000, 7'200, true, "Priceless", "750 $", true},
    };
    for (const auto& [buyPrice, sellPrice, isRare, bought, spent, isOnSale] : cases) {
        car.buyPrice = buyPrice, car.sellPrice = sellPrice, car.rareCar = isRare, car.expenseIncurred = 750;
        panel.Show(car);
        EXPECT_EQ(sheet.buyPriceText->GetText(), bought);
        EXPECT_EQ(sheet.expenseIncurredText->GetText(), spent);
        EXPECT_EQ(sheet.sellPricePanel->IsActive(), isOnSale) << buyPrice;
    }
    // Still the state left by the last row, the one with a selling price.
    EXPECT_EQ(sheet.sellPriceText->GetText(), "7,200 $");
    EXPECT_EQ(sheet.gearTypeText->GetText(), "Manual");
    EXPECT_EQ(sheet.carNameText->GetText(), "Mizda Swift");
    for (const auto& [kit, slot] : sheet.items)
        EXPECT_EQ(slot->IsActive(), kit == CarData::CarKit::ABS || kit == CarData::CarKit::Turbo) << NameOf(kit);

    // The record still holds both prices, so the auction view has to hide them by itself.
    sheet.InitAuction(car);
    EXPECT_EQ(sheet.buyPriceText->GetText(), "-");
    EXPECT_FALSE(sheet.sellPricePanel->IsActive());
}

}  // namespace
}  // namespace forecourt
