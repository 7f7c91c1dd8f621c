#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/ISaveable.h"

namespace forecourt {

/// The bank's terms.
namespace loan {
inline constexpr double least = 5000, most = 1'000'000;
inline constexpr int instalments = 5;

constexpr double MostFor(double cash) { return cash < least ? least : 3 * cash < most ? 3 * cash : most; }
constexpr double ToRepay(double lent) { return lent + lent / 10; }
}  // namespace loan

/// Gives one loan at a time, and collects it as a weekly tax.
class BankManager final : public Behaviour, public ISaveable {
public:
    /// Whether nothing is owed to the bank.
    bool Requestable() const;
    void Request(double lent, double toRepay);
    /// Makes the next instalment due.
    void CheckTax();

    std::string_view DataID() const override { return "Bank"; }
    void Save(GameData& game) override;
    void Load(const GameData& game) override;

private:
    void OnEnable() override;

    /// The whole loan, what is left of it, and a week's share.
    double requestTotalPayment = 0, totalPayment = 0, nextPayment = 0;
};

}  // namespace forecourt
