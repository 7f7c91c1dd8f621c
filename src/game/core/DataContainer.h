/*
 * Groups the tuning numbers by subject, with their defaults. A struct names its members to a
 * visitor in Fields, and the outer Fields hands the nested structs on in the same way. A number is
 * reached by its key there, so a new member needs both a declaration and a line in Fields.
 */
#pragma once

namespace forecourt {

/// The numbers that a designer tunes, from data/tuning.json. A key that the file leaves out keeps its value here.
struct DataContainer {
    // The file is read only while no instance is installed, so an edit to it does not reach
    // numbers that are already loaded. The result is const because its readers share it.
    static const DataContainer& Get();

    // By default the 13 hours from 7 to 20 take 750 seconds, about 58 seconds an hour. Bed
    // compares the clock with minimumSleepTime.
    struct TimeConfig {
        /// Hours on the clock.
        float startDay = 7, endDay = 20, minimumSleepTime = 12;
        /// Seconds from `startDay` to `endDay`.
        float oneDaySec = 750;

        // Being a template, it has to stay in the header, and works with whatever visitor takes a
        // key and a member.
        void Fields(auto& field) {
            field("startDay", startDay);
            field("endDay", endDay);
            field("oneDaySec", oneDaySec);
            field("minimumSleepTime", minimumSleepTime);
        }
    };

    // The ratio is in per cent, not a fraction: at 2, a car traded for 10,000 adds 200.
    struct TaxConfig {
        /// Per cent of each car bought and sold.
        float carTaxRatio = 2;
        void Fields(auto& field) { field("carTaxRatio", carTaxRatio); }
    };

    struct AuctionConfig {
        float rareCarRatio = .05f;
        void Fields(auto& field) { field("rareCarRatio", rareCarRatio); }
    };

    struct TopSpeedConfig {
        float entryPrice = 100;
        void Fields(auto& field) { field("entryPrice", entryPrice); }
    };

    struct EmployeeConfig {
        float defWalkSpeed = 1.2f, skillWalkSpeed = 1.7f, spongeSpeed = .02f, washMachineSpeed = .05f;

        void Fields(auto& field) {
            field("defWalkSpeed", defWalkSpeed);
            field("skillWalkSpeed", skillWalkSpeed);
            field("spongeSpeed", spongeSpeed);
            field("washMachineSpeed", washMachineSpeed);
        }
    };

    struct DragRaceConfig {
        float additionalTorque = 100, generalTimer = 20, raceLineWaitTime = 3, raceStartOffset = 2;
        float forgivenessLine = -.3f, eliminatePlayerTime = 5;
        float minimumDifficultyPercentage = .95f, minimumAiPower = .85f, maximumAiPower = 1;
        // Both ends are equal by default, so the range holds just 300 until the file sets them
        // apart.
        float minimumEndRaceLine = 300, maximumEndRaceLine = 300;
        /// How much market value and top speed weigh in a bet.
        float mvRatio = 300, speedRatio = 200;

        void Fields(auto& field) {
            field("additionalTorque", additionalTorque);
            field("generalTimer", generalTimer);
            field("raceLineWaitTime", raceLineWaitTime);
            field("raceStartOffset", raceStartOffset);
            field("forgivenessLine", forgivenessLine);
            field("eliminatePlayerTime", eliminatePlayerTime);
            field("minimumDifficultyPercentage", minimumDifficultyPercentage);
            field("minimumAiPower", minimumAiPower);
            field("maximumAiPower", maximumAiPower);
            field("minimumEndRaceLine", minimumEndRaceLine);
            field("maximumEndRaceLine", maximumEndRaceLine);
            field("mvRatio", mvRatio);
            field("speedRatio", speedRatio);
        }
    };

    // Despite its name, sellPricePercent is a fraction: at .8 a part priced 1,000 brings back 800.
    struct OfficeConfig {
        float partPriceMultipler = 1, officeLevelPrice2 = 500'000, officeLevelPrice3 = 1'000'000;
        /// The share of its price that a sold building part brings back.
        float sellPricePercent = .8f;

        void Fields(auto& field) {
            field("partPriceMultipler", partPriceMultipler);
            field("officeLevelPrice2", officeLevelPrice2);
            field("officeLevelPrice3", officeLevelPrice3);
            field("sellPricePercent", sellPricePercent);
        }
    };

    struct SocialEventsConfig {
        int openHalloween = 0;
        void Fields(auto& field) { field("openHalloween", openHalloween); }
    };

    // GameManager::Load gives this to a game whose cash was not set yet. A game saved with 0 stays
    // at 0.
    float startCash = 7500;
    float autoSaveSeconds = 120;
    TimeConfig timeConfig;
    TaxConfig taxConfig;
    AuctionConfig auctionConfig;
    TopSpeedConfig topSpeedConfig;
    EmployeeConfig employeeConfig;
    DragRaceConfig dragRaceConfig;
    OfficeConfig officeConfig;
    SocialEventsConfig socialEventsConfig;

    // Nested structs sit one level down in the file, as in timeConfig.endDay. A key renamed here
    // but not in the file is no longer found there, and the default applies.
    void Fields(auto& field) {
        field("startCash", startCash);
        field("autoSaveSeconds", autoSaveSeconds);
        field("timeConfig", timeConfig);
        field("taxConfig", taxConfig);
        field("auctionConfig", auctionConfig);
        field("topSpeedConfig", topSpeedConfig);
        field("employeeConfig", employeeConfig);
        field("dragRaceConfig", dragRaceConfig);
        field("officeConfig", officeConfig);
        field("socialEventsConfig", socialEventsConfig);
    }
};

}  // namespace forecourt
