#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/cars/CarInformationPanel.h"

namespace forecourt {

class Car;
class CarDamagePanel;
class GetPhotosPanel;
class Label;
class PanelOpener;
class Picture;
class ShowCarPrice;
class TextField;
class Texture;
class Tablet_PostPanel;

/// One photo place of a posting form: a press fills it from the gallery, the other button empties it.
class Tablet_PostPhotoSlot final : public Behaviour {
public:
    enum Button { Choose = 0, Remove = 1 };

    Ref<Tablet_PostPanel> postPanel;
    int id = 0;
    Ref<Picture> photo;
    /// Shown while the place is empty.
    Ref<Node> addPhotoIcon, removeButton;

    void OnPointerDown(int button);
};

/// The posting form of one car: what the car is and what it cost, its damage and kits, its photos, the price gauge, an
/// ad name and an asking price. A car in the garage can be posted; one on sale can be taken off; any other is to be
/// parked in the garage first.
class Tablet_PostPanel final : public Behaviour {
public:
    /// The tutorial's car must be offered for less than this above its purchase price.
    static constexpr float tutorialMargin = 10'000;

    Ref<Car> car;
    std::vector<Ref<Tablet_PostPhotoSlot>> carIcons;
    /// The gallery to choose a photo from, in place of the photo strip.
    Ref<Node> photoPanel, icons;
    Ref<GetPhotosPanel> gallery;
    int _selectedPhotoIndex = 0;

    Ref<TextField> postSellPriceField, postNameField;
    Ref<Node> sellPricePanel, namePanel;
    Ref<Label> brandText, modelText, yearText, milText, gearsText, buyPriceText, masrafPriceText;
    Ref<Label> damageText, paintText, dirtText, fuelText;
    Ref<Picture> damageFillAmount, paintFillAmount, dirtyFillAmount, fuelFillAmount;
    Ref<CarDamagePanel> damagePanel;
    std::vector<CarInformationPanel::CarInventoryItem> items;
    Ref<ShowCarPrice> showCarPrice;
    Ref<Node> addPostButton, removePostBttn, parkText;
    Ref<PanelOpener> panelOpener;
    Ref<Node> tutorialText;

    void Init(Car& shown);
    void AddPostButton();
    void RemovePostButton();
    void UpdatePostName(const std::string& name);
    /// The gauge follows the price as it is typed.
    void UpdateSellPrice();
    void SelectPhotoSlot(int id);
    void RemovePhotoSlot(int id);
    void BackToPostPanel();
    void SelectPhoto(std::shared_ptr<Texture> picture);
    void UpdateIcons();
    void UpdatePostSettings();

    /// The asking price that the field holds, if it is one a car can be sold at.
    static std::optional<float> AskingPrice(const std::string& typed);

private:
    void OnEnable() override;
    void OnUpdate() override;
    CarData& Data() const;
    void ShowPhotoStrip(bool shown);
};

}  // namespace forecourt
