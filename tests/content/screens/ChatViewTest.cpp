/*
 * Covers the chat between player and seller: the bank that supplies its lines and the panel that
 * shows them. The bank picks a random line for a kind of remark, and the panel adds a slot per
 * line, on the side of whoever speaks. The two are tested apart, so the panel gets fixed texts and
 * no check depends on a random choice.
 */
#include "content/screens/ChatView.h"
#include "engine/canvas/Label.h"
#include "game/ui/DialoguePanel.h"
#include "game/ui/DialogueSlot.h"
#include "game/ui/Dialogues.h"
#include "kits/localization/Localization.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using DialogueID = Dialogues::DialogueID;

struct ChatView : CanvasRig {
    ChatView() { Localization::SetLanguage("English"); }

    // Mounted in a column of 600 by 700, which gives the layout a fixed size to place the slots
    // in. The canvas belongs to the base class, so it exists by the time this initialiser runs.
    DialoguePanel& chat =
        *Mount(canvas.GetNode(), Column({Widget::RuledBy<DialoguePanel>(forecourt::ChatView)}).Size(600, 700))
             .GetNode()
             .GetInChildren<DialoguePanel>();
};

TEST_F(ChatView, EveryKindOfLineHasSeveralWaysOfBeingSaid) {
    const Dialogues& bank = Dialogues::Bank();
    // Kinds are walked by number from 1 up to igoing, so 0 is left out, and a kind added after
    // igoing would not be checked.
    for (int kind = 1; kind <= static_cast<int>(DialogueID::igoing); ++kind) {
        const auto id = static_cast<DialogueID>(kind);
        const auto container = std::ranges::find(bank.allDialogues, id, &Dialogues::DialogueContainer::dilaogueID);
        ASSERT_NE(container, bank.allDialogues.end()) << Dialogues::NameOf(id);
        EXPECT_GE(container->dialogues.size(), 3u) << Dialogues::NameOf(id);
        EXPECT_FALSE(bank.GetRandomDilaogueByID(id).empty()) << Dialogues::NameOf(id);
    }
}

TEST_F(ChatView, AKindTheBankLacksSaysNothing) {
    // A bank of its own with a single line leaves the random choice one possible result. A kind
    // that it lacks gives an empty string.
    Dialogues bank;
    bank.allDialogues.push_back({.dilaogueID = DialogueID::hi, .dialogues = {{"Hello"}}});
    EXPECT_EQ(bank.GetRandomDilaogueByID(DialogueID::hi), "Hello");
    EXPECT_EQ(bank.GetRandomDilaogueByID(DialogueID::carInfo), "");
    // The key is "dialogue_", the kind's name and the line's index, run together.
    EXPECT_EQ(Dialogues::KeyOf(DialogueID::want_buy_car, 0), "dialogue_want_buy_car0");
}

TEST_F(ChatView, LinesStackInTheOrderSaidEachOnItsSpeakersSide) {
    chat.AddDialogue("Morning. Nice car.", true);
    chat.AddDialogue("It's yours for <b>11,900 $</b>.", false);
    // An empty line still gets a slot of its own, so the count below is 3.
    chat.AddDialogue("", false);
    Run(.3f);
    ASSERT_EQ(chat.lastSlots.size(), 3u);
    EXPECT_EQ(chat.lastSlots[0]->text->GetShownText(), "Morning. Nice car.");
    // The bold tags style the text and do not appear in what is shown.
    EXPECT_EQ(chat.lastSlots[1]->text->GetShownText(), "It's yours for 11,900 $.");
    EXPECT_EQ(chat.lastSlots[2]->text->GetShownText(), "");
    const Rect first = chat.lastSlots[0]->text->RectOnCanvas(), second = chat.lastSlots[1]->text->RectOnCanvas();
    // Along y the first line ends before the second begins, so they are in order and do not
    // overlap.
    EXPECT_LT(first.max.y, second.min.y);
    const Rect column = chat.parent->RectOnCanvas();
    // Compares the gaps left on either side of the text within the column: the smaller gap tells
    // which side the line keeps to.
    EXPECT_LT(first.min.x - column.min.x, column.max.x - first.max.x) << "the player speaks from the left";
    EXPECT_GT(second.min.x - column.min.x, column.max.x - second.max.x) << "the seller from the right";

    // Both the list of slots and the nodes under the parent have to be empty once a frame has
    // passed.
    chat.RemoveAllDialogue();
    Frame();
    EXPECT_TRUE(chat.lastSlots.empty());
    EXPECT_TRUE(chat.parent->Children().empty());
}

}  // namespace
}  // namespace forecourt
