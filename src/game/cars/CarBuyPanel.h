#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/cars/CarData.h"
#include "game/ui/Dialogues.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Car;
class CarBuyingArea;
class CarDamagePanel;
class CarInformationPanel;
class DialoguePanel;
class Element;
class ExpertiseRaport;
class Label;
class TextField;
struct Skill;

/// The talk with a seller about the car beside them: the car's sheet and damage, the chat, and buying at the asking
/// price, haggling with an offer, having the car inspected, or looking at the car. A lie stands until an inspection.
class CarBuyPanel final : public UI_PanelBase {
public:
    /// How far below the asking price a seller gives way, in per cent, by the haggling skills unlocked.
    static float Margin(bool trade1, bool trade2);
    /// Whether a seller asking `price` takes `offer`, with that margin.
    static bool Accepts(float price, float offer, float margin);
    /// What an inspection costs for a car shown at that asking price.
    static float ExpertisePrice(float askingPrice) { return askingPrice * 10 / 100; }
    /// An offer as typed: nothing unless it is a finite number above nothing.
    static std::optional<float> ReadOffer(const std::string& typed);

    Ref<CarBuyingArea> customer;
    Ref<Car> car;
    /// The record shown: the seller's while a lie stands, else the real one.
    CarData carData;
    float price = 0, currentTradePrice = 0, expertisePrice = 0;
    bool isOpenTradePanel = false, isCarCam = false;
    /// The car is away at the bay, or its first report is open.
    bool isExpertise = false;
    /// The report was opened again from the talk.
    bool expertise2 = false;
    /// A purchase is under way: nothing else may start.
    bool isBuying = false;
    /// From `Init` until the talk is left, the car bought, or the panel closed by something else.
    bool isTalkOpen = false;

    const Skill* tradeSkill = nullptr;
    const Skill* trade1Skill = nullptr;
    const Skill* trade2Skill = nullptr;
    const Skill* showDamageSkill = nullptr;

    Ref<CarInformationPanel> infoPanel;
    Ref<CarDamagePanel> damagePanel;
    Ref<DialoguePanel> dialoguePanel;
    Dialogues* dialogueContainer = nullptr;
    Ref<ExpertiseRaport> expertiseRaport;
    /// The whole talk; hidden while the report or the car's camera shows.
    Ref<Element> body;
    /// Buy, haggle, inspect, and the car's camera.
    Ref<Element> mainPanel;
    Ref<Element> bargainPanel;
    Ref<TextField> tradeField;
    Ref<Element> offerButton, openBargainButton, openBargainVideoButton;
    Ref<Label> buyPriceText;
    Ref<Element> expertisePanel;
    Ref<TextField> specialField;
    Ref<Element> requestExpertisePanel, requestExpertiseButton;
    Ref<Label> expertiseText;
    Ref<Element> expertiseTextCanvas, openExpertiseRaportBttn;
    Ref<Element> specialIDPanel;
    Ref<Label> specialIDText;
    /// The marks of an inspection passed and failed.
    Ref<Element> acceptForm, notAcceptForm;
    /// Shown with the car's camera.
    Ref<Element> rightInformaation;
    /// What covers the haggling and the damage while their skills are locked.
    std::vector<Ref<Element>> informationSlots;
    /// How far the seller gives way: one badge for each haggling level.
    std::vector<Ref<Element>> bargainStates;
    Ref<Element> buyHighlite;
    /// The offers of a video: to haggle without the skill, and for cash.
    Ref<Element> watchVideoToGetBarginOffer, watchVideoPanel100Cash;
    Ref<Node> customerCam, carCam;

    void Init(Car& offered);
    void Click_Buy();
    void Click_OpenBargainPanel(bool v);
    void Click_Bargain();
    void OpenWatchVideoPanel();
    void WatchVideo();
    void WatchVideo1000();
    void Click_RequestNo();
    void Click_Expertise();
    void Click_LookExpertise();
    void GoBackToExpertise();
    void Click_CarCam();
    void SetUIShow(bool v);
    void UpdateField(const std::string&) {}
    void UpdateAllPanel();
    void OpenSpecialIDPanel(bool v);
    void OpenButtons();
    void OpenCarCam(bool v);
    void OnWatchVideoComplete(bool v) { Click_OpenBargainPanel(v); }
    void BuySpecialID();
    void GiveReward();
    void GiveReward1000();
    /// The inspected car is back in place.
    void OnBackExpertise();
    void Back() override;
    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine AddFirstDialogue();
    Routine Think();
    Routine BuyingCar(float v);
    Routine Expertise();
    Routine ExpertiseBackDialogue(bool isOK);

    void Say(const std::string& line, bool isPlayer);
    /// A line of that kind, with `{0}` filled when given.
    std::string Line(Dialogues::DialogueID id, const std::string& value = {}) const;
    void SetOfferable(bool on);
    void ShowCams(bool on);
    static std::string Money(float amount);
};

}  // namespace forecourt
