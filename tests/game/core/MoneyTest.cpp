/*
 * Checks number formatting, colours, cash, weekly taxes, bank loans and skill awards. Tests on the
 * Money fixture share the one balance in CashManager, set to 10,000 before each of them, and a
 * TaxManager and a BankManager under the rig's root. A loan's instalment reaches the player
 * through the tax bill, so the loan test asks the bank, lets a Monday pass and pays at the tax
 * manager. Page tests type and click, then read the results.
 */
#include <gtest/gtest.h>

#include "content/screens/MoneyPages.h"
#include "engine/canvas/Label.h"
#include "engine/system/Preferences.h"
#include "game/core/BankManager.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameData.h"
#include "game/core/KellHelper.h"
#include "game/core/SkillManager.h"
#include "game/core/TaxManager.h"
#include "game/ui/MoneyPanels.h"
#include "kits/localization/Localization.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

TEST(MoneyText, GroupsThousandsAndKnowsFewerSymbolsForDecimals) {
    Rig rig;
    const struct {
        const char *language, *whole, *decimal;
    } cases[] = {{"English", "-1,234,567 $", "1,000 $"},
                 {"French", "-1,234,567 €", "1,000 €"},
                 {"Czech", "-1,234,567 Kč", "1,000 $"},
                 {"Polish", "-1,234,567 $", "1,000 $"}};
    // Whole and decimal amounts take their symbol by separate rules: Czech has Kč for -1,234,567
    // but $ for 999.5, which is also rounded up to 1,000.
    for (const auto& [language, whole, decimal] : cases) {
        Localization::SetLanguage(language);
        EXPECT_EQ(KellHelper::GetFormatWithDollar(-1'234'567), whole);
        EXPECT_EQ(KellHelper::GetFormatWithDollar(999.5), decimal);
    }
}

TEST(HexColours, GoThereAndBackAndRubbishIsTransparent) {
    EXPECT_EQ(KellHelper::GetHexByColor(KellHelper::GetColorByHex("0a7fE0")), "0A7FE0");
    EXPECT_EQ(KellHelper::GetColorByHex("f00"), Rgb(0xFF0000));
    for (const char* rubbish : {"", "12345", "GG0000", "#FF0000", "-12345"})
        EXPECT_EQ(KellHelper::GetColorByHex(rubbish), (Color{0, 0, 0, 0})) << rubbish;
}

class Money : public CanvasRig {
protected:
    Money() {
        Localization::SetLanguage("English");
        CashManager::InitCash(10'000);
    }
    void Monday(int totalDay = 8) { taxes.TimeControl({Day::Monday, totalDay, 7, DayInfo::InfoType::Day}); }
    // Passes the loan through its save record, whose amounts are whole numbers, so fractions of an
    // instalment are at risk every week.
    void SaveAndLoad() {
        GameData game;
        bank.Save(game);
        bank.Load(game);
    }
    static double Cash() { return CashManager::cash()->cash; }

    TaxManager& taxes = Root().Add<TaxManager>();
    BankManager& bank = Root().Add<BankManager>();
};

TEST_F(Money, SmallPaymentsFromAFortuneCountAndNobodyGoesBelowNothing) {
    CashManager::InitCash(1e9);
    EXPECT_TRUE(TryPay(20));
    // A 32-bit float near 1e9 moves in steps of 64 and would lose a payment of 20, so the balance
    // needs the precision of a double.
    EXPECT_EQ(Cash(), 999'999'980);
    EXPECT_FALSE(TryPay(1e9));
    CashManager::AddCash(-2e9);
    EXPECT_EQ(Cash(), 0);
}

TEST_F(Money, ALoanEndsWithItsFifthInstalmentHoweverOftenItIsSaved) {
    for (const double lent : {5000., 5001., 5004., 999'999.}) {
        bank.Request(lent, loan::ToRepay(lent));
        double repaid = 0;
        for (int week = 1; week <= 5; ++week) {
            SaveAndLoad();
            Monday();
            EXPECT_FALSE(bank.Requestable());
            repaid += taxes.GetTax().bankTax;
            taxes.PayToAllText();
            EXPECT_EQ(bank.Requestable(), week == 5) << lent << " in week " << week;
        }
        // Lending 5,001 means repaying 5,501.1, or 1,100.22 a week; rounding may shift the sum by
        // 1 at most and must not leave a debt for a sixth week.
        EXPECT_NEAR(repaid, lent * 1.1, 1);
    }
}

TEST_F(Money, TaxesFallDueFromTheSecondMondayWithTheWageOfWhoeverIsHired) {
    GameData game;
    game.officeData.haveEmployee = 1;
    taxes.Load(game);
    for (const float price : {10'000.f, 15'000.f}) EventManager::TaxEvents().AddTax(TaxType::Car, price);
    Monday(1);
    EXPECT_FALSE(taxes.GetTax().HaveTax());
    Monday(8);
    Monday(15);
    const Tax& due = taxes.GetTax();
    EXPECT_EQ(due.carTax, 500);
    EXPECT_EQ(due.employeeTax, 1000);
    EXPECT_TRUE(due.officeTax >= 200 && due.officeTax <= 498);

    // Copied before the click, since due refers to the manager's live bill, which paying empties.
    const double total = due.GetTotalValue();
    MountRuled(canvas.GetNode(), TaxPage);
    Click("pay");
    EXPECT_EQ(Cash(), 10'000 - total);
    EXPECT_EQ(Preferences::GetFloat("DailySpend"), total);
    EXPECT_FALSE(due.HaveTax());
}

TEST_F(Money, TheBankLendsUpToThreeTimesTheCash) {
    EXPECT_EQ(loan::MostFor(2000), 5000);
    EXPECT_EQ(loan::MostFor(500'000), 1'000'000);
    const BankPanel& page = MountRuled(canvas.GetNode(), BankPage);
    Run(2.5f);
    Click("amount");
    Send(input::TextTyped{"3000"});
    EXPECT_EQ(page.weekCashText->GetText(), "-");
    // Makes 30001, just above the limit of 30,000 for 10,000 in cash. Replacing the last digit
    // gives 30,000, repaid as 33,000 in five weeks of 6,600.
    Send(input::TextTyped{"1"});
    EXPECT_FALSE(page.requestButton->IsUsable());
    Key("backspace");
    Send(input::TextTyped{"0"});
    EXPECT_EQ(page.weekCashText->GetText(), "6,600 $");
    Click("apply");
    Run(2.1f);
    EXPECT_EQ(Cash(), 40'000);
    Click("ok");
    EXPECT_TRUE(page.haveBillPanel->IsActive());
}

TEST(Skills, AnAwardBringsOneLevelAtMostAndLevelsGoOnPastTheList) {
    Rig rig;
    SkillData::Get().levels = {100, 250};
    auto& skills = rig.Root().Add<SkillManager>();
    // A level takes its cost and the rest waits for the next award, even one of 0: 99 + 400 = 499
    // pays 100 for level 1, then 399 pays 250 and leaves 149. The third level, beyond the list,
    // costs 300, so 299 is one short.
    const struct {
        int award, level, left;
    } steps[] = {{99, 0, 99}, {400, 1, 399}, {0, 2, 149}, {150, 2, 299}, {1, 3, 0}};
    for (const auto [award, level, left] : steps) {
        skills.AddExpFull(award);
        EXPECT_EQ(std::tuple(skills.Level(), skills.SkillPoints(), skills.Exp()), std::tuple(level, level, left));
    }
}

TEST(Skills, AreStoredNegatedAndThoseNotYetStoredStartLocked) {
    Rig rig;
    auto& manager = rig.Root().Add<SkillManager>();
    GameData game;
    // A stored 1 stands for false and 0 for true: {1, 1} loads as unlocked, {0, 0} as locked but
    // open to unlocking. The third skill has no entry and stays locked and closed.
    game.skillSave = {.haveData = 1, .skills = {{1, 1}, {0, 0}}};
    manager.Load(game);
    const std::vector<Skill>& skills = SkillData::Get().skills;
    EXPECT_FALSE(skills[0].isLock);
    EXPECT_TRUE(skills[1].CanUnlock());
    EXPECT_TRUE(skills[2].isLock && !skills[2].isOpenable);
    EXPECT_TRUE(SkillData::Find("sponge").CanUnlock());
    EXPECT_FALSE(SkillData::Find("employeeWash").CanUnlock());
}

TEST(Skills, EveryOneCanBeReachedAndHasItsTexts) {
    Rig rig;
    auto& manager = rig.Root().Add<SkillManager>();
    GameData game;
    game.officeData.haveEmployee = 1;
    manager.Load(game);
    // Unlocks in list order, so a skill placed before the one that opens it fails here.
    for (Skill& skill : SkillData::Get().skills) {
        EXPECT_TRUE(skill.CanUnlock()) << skill.skillID;
        EXPECT_NE(skill.skillName(), skill.skillDesc());
        skill.Unlock();
    }
    for (const ExpData& award : SkillData::Get().expDatas) EventManager::SkillEvents().AddExp(award.expType);
    EXPECT_GT(manager.Level(), 0);
}

}  // namespace
}  // namespace forecourt
