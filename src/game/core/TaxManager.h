#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/ISaveable.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

enum class TaxType { None, Car, Bank, Office };

/// What is due.
struct Tax {
    double carTax = 0, officeTax = 0, bankTax = 0;
    int employeeTax = 0;

    bool HaveTax() const { return carTax > 0 || officeTax > 0 || bankTax > 0 || employeeTax > 0; }
    double GetTotalValue() const { return carTax + officeTax + bankTax + employeeTax; }
};

/// Makes the week's taxes due on Mondays. They stay due until the player pays them.
class TaxManager final : public Behaviour, public ISaveable, public ITimeControl {
public:
    static constexpr int weeklyWage = 500;

    /// For a car, `amount` is its price.
    void AddTax(TaxType type, float amount);
    const Tax& GetTax() const { return tax; }
    void PayToAllText();

    Checks TimeChecks() const override { return {.CheckDay = true, .InitMe = true}; }
    void TimeControl(const DayInfo& info) override;

    std::string_view DataID() const override { return "Tax"; }
    void Save(GameData& game) override;
    void Load(const GameData& game) override;

private:
    void OnEnable() override;
    void ShowIndicator() const;

    Tax tax;
    /// This week's car tax, not yet due.
    double noAddedCarTax = 0;
    bool haveEmployee = false;
};

}  // namespace forecourt
