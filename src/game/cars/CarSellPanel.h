#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/cars/CarData.h"
#include "game/ui/Dialogues.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Car;
class CarDamagePanel;
class CarInformationPanel;
class Control;
class Customer;
class DialoguePanel;
class Label;
class TextField;
struct Skill;

/// The talk with a buyer at a car on sale: the car's sheet and damage, the buyer's offer in a chat, and the choice to
/// sell at it, send the buyer away, or haggle with a price of one's own.
class CarSellPanel final : public UI_PanelBase {
public:
    using DialogueID = Dialogues::DialogueID;

    /// How a buyer takes a counter-offer.
    enum class Answer {
        /// Not a price at all: nothing is said and no try is used up.
        Refused,
        /// More than the car is posted for.
        UpToStartPrice,
        /// More than the buyer will go to.
        Countered,
        Accepted
    };
    /// In per cent of the buyer's own offer, by the selling skills unlocked.
    static float BargainMargin(bool sellMargin1, bool sellMargin2);
    static Answer AnswerTo(float counterOffer, float buyersOffer, float askingPrice, float marginPercent);
    /// A counter-offer as typed: a finite number above nothing, or none.
    static std::optional<float> ReadOffer(std::string_view text);

    /// The price the sale will be made at.
    float currentTradePrice = 0;
    Ref<Car> car;
    CarData carData;
    Ref<Customer> customer;

    Ref<CarInformationPanel> infoPanel;
    Ref<CarDamagePanel> carDamagePanel;
    Ref<DialoguePanel> dialoguePanel;
    Dialogues* dialogues = nullptr;

    /// Sell, don't sell and haggle; and the counter-offer with its button.
    Ref<Node> mainPanel, tradePanel;
    Ref<TextField> tradeField;
    Ref<Control> offerButton, openBargainButton;
    /// The price on the sell button.
    Ref<Label> sellPriceText;
    bool isTradePanel = false;

    /// Haggling at all, and the two wider margins.
    const Skill* trade1Skill = nullptr;
    const Skill* trade2Skill = nullptr;
    const Skill* trade3Skill = nullptr;
    /// Covers what only a haggler is told; the first is used.
    std::vector<Ref<Node>> informationSlots;
    /// One badge for each haggling level.
    std::vector<Ref<Node>> bargainStates;
    Ref<Node> buyHighlite;

    /// Every line of the talk so far, and who said it.
    struct Line {
        DialogueID id;
        bool isPlayer;
    };
    std::vector<Line> lines;

    void Init(Customer& buyer);
    void OpenButtons();
    void Click_Sell() { OnSellCar(); }
    void Click_DontSell();
    void Click_OpenBargain(bool open);
    void Click_Offer();
    void UpdateField(const std::string& text);
    void OnSellCar();
    void Back() override;
    void Close() override;

    static constexpr float angryShare = .5f;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Routine AddFirstDialogue();
    Routine Think(float offer);
    Routine FollowUp();
    void ReopenTrade();
    void Say(DialogueID id, bool isPlayer, std::optional<float> money = {});
    void SayText(const std::string& text, bool isPlayer);
    static std::string Money(float amount);
    /// Still talking to a buyer at a car that is on sale, in this panel.
    bool IsTalking() const;
    void ReportSale() const;

    /// Whether the sale has been made, so that nothing makes it twice.
    bool isSold = false;
};

}  // namespace forecourt
