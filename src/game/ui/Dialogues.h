#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"

namespace forecourt {

/// The sentence bank of the trade talks: for each kind of line, a few ways of saying it, from which a talk draws one.
/// A sentence may hold "{0}" for the caller to fill, such as a price. `Bank()` is the run's one, in the language of
/// the moment.
class Dialogues {
public:
    struct DialogueContainer {
        /// The kinds of line. The text of sentence n of a kind has the key "dialogue_" + its name + n.
        enum class DialogueID {
            None,
            hi,
            think,
            buyDone,
            bargainPrice,
            dontWantBargain,
            startAngry,
            want_buy_car,
            hasKit,
            hasLowDamage,
            hasLowMil,
            carInfo,
            carPrice,
            negativeBargain,
            sleep,
            un_sleep,
            lookExpertise,
            expertiseOK,
            foundLie,
            apologize,
            newBuyPrice,
            sellDirectOK,
            priceDown,
            upToStartPrice,
            igoing
        };
        struct Senteces {
            std::string sentece;
        };

        DialogueID dilaogueID = DialogueID::None;
        std::vector<Senteces> dialogues;
    };
    using DialogueID = DialogueContainer::DialogueID;

    std::vector<DialogueContainer> allDialogues;

    /// A container for every kind that the texts have at least one sentence of, each as long as its texts run.
    static Dialogues FromTexts();
    /// The run's bank, which follows the language.
    static Dialogues& Bank();

    /// One sentence of the first container of that kind, at random; empty when there is none.
    std::string GetRandomDilaogueByID(DialogueID id) const;
    /// Reads every sentence again in the current language.
    void Localize();

    static std::string_view NameOf(DialogueID id);
    static std::string KeyOf(DialogueID id, std::size_t n);

private:
    Subscription languageChange;
};

}  // namespace forecourt
