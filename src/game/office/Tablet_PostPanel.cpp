/*
 * Shows the posting form of one car and writes the player's choices back to that car. Init has to
 * come first: it stores the car that Data() dereferences, then fills the texts, the photos, the
 * post settings and the gauge. The ad name and the photos go straight into the car's data, while
 * the asking price reaches the car's sellable state only through AddPostButton. Choosing a photo
 * takes two steps: SelectPhotoSlot remembers the place and shows the gallery, then SelectPhoto
 * stores the picture and brings the strip back.
 */
#include "game/office/Tablet_PostPanel.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/TextField.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarInformationPanel.h"
#include "game/cars/CarNames.h"
#include "game/cars/CarSellableState.h"
#include "game/cars/ShowCarPrice.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/office/PanelOpener.h"
#include "game/office/Tablet_CarSaleSite.h"
#include "game/player/GetPhotosPanel.h"
#include "game/ui/Feedback.h"

namespace forecourt {
namespace {

// Takes a percentage: 45.7 is cut to the text "%45", while the fill gets the unrounded 0.457.
void ShowShare(Label& text, Picture& fill, float value) {
    text.SetPlainText("%" + std::to_string(static_cast<int>(value)));
    fill.SetFill(value / 100);
}

}  // namespace

void Tablet_PostPhotoSlot::OnPointerDown(int button) {
    if (!postPanel) return;
    if (button == Choose) postPanel->SelectPhotoSlot(id);
    if (button == Remove) postPanel->RemovePhotoSlot(id);
}

void Tablet_PostPanel::OnEnable() {
    if (gallery) Listen(gallery->selectPhoto, &Tablet_PostPanel::SelectPhoto);
}

// Needs a car; methods that can run before Init has given one test `car` first.
CarData& Tablet_PostPanel::Data() const { return car->carData; }

// The whole text has to be one number: "1500" gives 1500, but "1,500" and "1500 " stop the parser
// before the end and give nothing. The finite test is needed because from_chars also accepts "inf"
// and "nan".
std::optional<float> Tablet_PostPanel::AskingPrice(const std::string& typed) {
    float price = 0;
    const char* end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, price);
    // Nothing else can be sold for: a price of nothing or less would cost the player at the sale.
    if (typed.empty() || error != std::errc{} || stop != end || !std::isfinite(price) || price <= 0)
        return std::nullopt;
    return price;
}

void Tablet_PostPanel::Init(Car& shown) {
    car = shown;
    const CarData& data = Data();
    if (damagePanel) damagePanel->Init(data);
    postNameField->SetText(data.postName);

    brandText->SetPlainText(std::string(NameOf(data.brand)));
    modelText->SetPlainText(data.model);
    yearText->SetPlainText(std::to_string(data.year));
    milText->SetPlainText(data.GetMileage());
    gearsText->SetKey(CarInformationPanel::GearKey(data.gearType));
    buyPriceText->SetText(KellHelper::GetFormatWithDollar(data.buyPrice));
    masrafPriceText->SetText(KellHelper::GetFormatWithDollar(data.expenseIncurred));
    ShowShare(*damageText, *damageFillAmount, data.damageValue);
    ShowShare(*paintText, *paintFillAmount, data.paintValue);
    ShowShare(*dirtText, *dirtyFillAmount, data.dirtyValue);
    ShowShare(*fuelText, *fuelFillAmount, data.fuelValue);

    ShowPhotoStrip(true);
    if (tutorialText) tutorialText->SetActive(IsTutorial());
    for (const CarInformationPanel::CarInventoryItem& item : items)
        if (item.kitSlot) item.kitSlot->SetActive(data.CheckHaveKit(item.kit));

    // These two read the car stored above, so they cannot move ahead of that assignment.
    UpdateIcons();
    UpdatePostSettings();
    showCarPrice->Init(data, data.sellPrice);
}

void Tablet_PostPanel::UpdatePostSettings() {
    const CarData& data = Data();
    const CarStates& states = car->carStates;
    // A car not on sale has no price yet: its field starts empty rather than at a price nobody could sell at.
    postSellPriceField->SetText(!states.isSelling ? "" : fmt::format("{:.0f}", data.sellPrice));
    postNameField->SetText(data.postName);

    // Everything is hidden and locked first, so each branch below only has to switch on what its
    // state needs, and nothing lingers from the state before.
    for (const Ref<Node>& part : {removePostBttn, addPostButton, sellPricePanel, namePanel, parkText})
        part->SetActive(false);
    postSellPriceField->SetInteractable(false);
    postNameField->SetInteractable(false);

    if (states.isSelling) {
        // During the tutorial a posted car cannot be taken off sale from here.
        removePostBttn->SetActive(!IsTutorial());
        sellPricePanel->SetActive(true);
        namePanel->SetActive(true);
    } else if (!states.inGarage) {
        parkText->SetActive(true);
    } else {
        namePanel->SetActive(true);
        sellPricePanel->SetActive(true);
        addPostButton->SetActive(true);
        postSellPriceField->SetInteractable(true);
        postNameField->SetInteractable(true);
    }
}

void Tablet_PostPanel::AddPostButton() {
    const std::optional<float> price = AskingPrice(postSellPriceField->GetText());
    // A refused price leaves the form open with the car unposted, so the player can correct it.
    if (!price) return Notify("ui_post_price_invalid");
    // The state changes before the list page opens, so a list read on opening already finds the
    // car on sale.
    car->StateOf<CarSellableState>(Car::ID::Sellable).ToSell(*price);
    panelOpener->OpenPanel(Tablet_CarSaleSite::listPage);
    Report("Put_it_on_sale", "Tutrial_Put_it_on_sale");
}

void Tablet_PostPanel::RemovePostButton() {
    car->StateOf<CarSellableState>(Car::ID::Sellable).UnSell();
    panelOpener->OpenPanel(Tablet_CarSaleSite::listPage);
}

void Tablet_PostPanel::UpdatePostName(const std::string& name) {
    if (car) Data().postName = name;
}

void Tablet_PostPanel::UpdateSellPrice() {
    if (!car) return;
    // Text that gives no number leaves the gauge at its last reading.
    if (const std::optional<float> typed = postSellPriceField->GetNumber()) showCarPrice->Init(Data(), *typed);
}

void Tablet_PostPanel::OnUpdate() {
    if (!car || !IsTutorial() || car->carStates.isSelling) return;
    // Checked on each update so that the button follows the typing. With a purchase price of
    // 20000, 29999 shows the button and 30000 hides it; a field without a number leaves it as it
    // was.
    if (const std::optional<float> typed = postSellPriceField->GetNumber())
        addPostButton->SetActive(*typed < Data().buyPrice + tutorialMargin);
}

// The strip and the gallery share one switch, so that one hides whenever the other shows.
void Tablet_PostPanel::ShowPhotoStrip(bool shown) {
    if (photoPanel) photoPanel->SetActive(!shown);
    if (icons) icons->SetActive(shown);
}

void Tablet_PostPanel::UpdateIcons() {
    const std::vector<std::shared_ptr<Texture>>& photos = Data().icons;
    // Photos fill the places from the front: with two photos, places 0 and 1 show them and the
    // rest offer the add icon. Photos beyond the last place stay in the data but are not drawn.
    for (int i = 0; i < std::ssize(carIcons); ++i) {
        Tablet_PostPhotoSlot& slot = *carIcons[i];
        const bool filled = i < std::ssize(photos);
        slot.photo->SetActive(filled);
        slot.photo->SetTexture(filled ? photos[i] : nullptr);
        slot.addPhotoIcon->SetActive(!filled);
        if (slot.removeButton) slot.removeButton->SetActive(filled);
    }
}

void Tablet_PostPanel::SelectPhotoSlot(int id) {
    _selectedPhotoIndex = id;
    ShowPhotoStrip(false);
}

void Tablet_PostPanel::SelectPhoto(std::shared_ptr<Texture> picture) {
    std::vector<std::shared_ptr<Texture>>& photos = Data().icons;
    // A filled place has its photo replaced; an empty one appends. With two photos, choosing for
    // place 4 stores the new one at index 2, so the list never gets gaps.
    if (_selectedPhotoIndex < std::ssize(photos))
        photos[_selectedPhotoIndex] = std::move(picture);
    else
        photos.push_back(std::move(picture));
    // The car's data refreshes first, then the form's own places are redrawn.
    Data().UpdateIcons();
    UpdateIcons();
    ShowPhotoStrip(true);
}

void Tablet_PostPanel::RemovePhotoSlot(int id) {
    std::vector<std::shared_ptr<Texture>>& photos = Data().icons;
    // The range test covers a remove press on an empty place. Erasing closes the gap: removing
    // photo 0 of three moves the others to places 0 and 1.
    if (id >= 0 && id < std::ssize(photos)) photos.erase(photos.begin() + id);
    Data().UpdateIcons();
    UpdateIcons();
}

void Tablet_PostPanel::BackToPostPanel() { ShowPhotoStrip(true); }

}  // namespace forecourt
