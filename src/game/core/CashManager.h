#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

struct Cash {
    double cash = 0;
    /// Makes every amount affordable.
    bool infinity = false;
};

/// Keeps the label on its node showing the player's cash.
class CashDisplayer final : public Behaviour {
private:
    friend class CashManager;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

/// The only way money changes. Until a game is loaded there is none, and nothing changes.
class CashManager {
public:
    static std::optional<Cash>& cash();
    /// Starts with that much.
    static void InitCash(double amount);

    static bool CheckCash(double amount);
    /// Earns, or with a negative amount pays, down to nothing. Whoever pays checks first: see `TryPay`.
    static void AddCash(double amount);
    /// The same without sound or analytics, for the office editor.
    static void AddCashInOffice(double amount);

    static std::string GetCash();
    static void AddCashDisplayer(CashDisplayer& displayer);
    static void RemoveCashDisplayer(CashDisplayer& displayer);
    static void UpdateDisplayers();

private:
    std::optional<Cash> record;
    std::vector<Ref<CashDisplayer>> displayers;
};

/// Pays, or tells the player that cash is short.
bool TryPay(double price);

}  // namespace forecourt
