/*
 * Builds the bank by probing which numbered text keys exist, then fills in the sentences. `Bank`
 * does this once per run and runs `Localize` again on each language change, which replaces the
 * sentences but keeps their number.
 */
#include "game/ui/Dialogues.h"

#include <array>

#include "engine/scene/Random.h"
#include "engine/system/PerRun.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

// Indexed by the value of `DialogueID`, so the order must match that enum. The names are also part
// of the text keys.
constexpr std::array<std::string_view, 25> kindNames = {
    "None",         "hi",        "think",          "buyDone",     "bargainPrice", "dontWantBargain", "startAngry",
    "want_buy_car", "hasKit",    "hasLowDamage",   "hasLowMil",   "carInfo",      "carPrice",        "negativeBargain",
    "sleep",        "un_sleep",  "lookExpertise",  "expertiseOK", "foundLie",     "apologize",       "newBuyPrice",
    "sellDirectOK", "priceDown", "upToStartPrice", "igoing"};

}  // namespace

std::string_view Dialogues::NameOf(DialogueID id) {
    const auto at = static_cast<std::size_t>(id);
    return at < kindNames.size() ? kindNames[at] : kindNames[0];
}

std::string Dialogues::KeyOf(DialogueID id, std::size_t n) {
    return "dialogue_" + std::string(NameOf(id)) + std::to_string(n);
}

Dialogues Dialogues::FromTexts() {
    Dialogues bank;
    for (std::size_t kind = 1; kind < kindNames.size(); ++kind) {
        DialogueContainer container{.dilaogueID = static_cast<DialogueID>(kind)};
        // The current size is the next number to try: "dialogue_hi0", then "dialogue_hi1". The
        // first missing number ends the kind, so texts 0, 1 and 3 give two sentences.
        while (Localization::Has(KeyOf(container.dilaogueID, container.dialogues.size())))
            container.dialogues.emplace_back();
        if (!container.dialogues.empty()) bank.allDialogues.push_back(std::move(container));
    }
    bank.Localize();
    return bank;
}

Dialogues& Dialogues::Bank() {
    if (Dialogues* bank = FindPerRun<Dialogues>()) return *bank;
    Dialogues& bank = Install(std::make_unique<Dialogues>(FromTexts()));
    // Subscribes after `Install`, so that the captured reference is to the bank that stays.
    bank.languageChange = Localization::LanguageChanged().Subscribe([&bank] { bank.Localize(); });
    return bank;
}

std::string Dialogues::GetRandomDilaogueByID(DialogueID id) const {
    for (const DialogueContainer& container : allDialogues)
        if (container.dilaogueID == id)
            return container.dialogues.empty() ? std::string() : Random().Pick(container.dialogues).sentece;
    return {};
}

void Dialogues::Localize() {
    for (DialogueContainer& container : allDialogues)
        for (std::size_t n = 0; n < container.dialogues.size(); ++n)
            container.dialogues[n].sentece = Localization::Get(KeyOf(container.dilaogueID, n));
}

}  // namespace forecourt
