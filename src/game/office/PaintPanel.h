#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Car;
class ColorPicker;
class ColorSlot;
class Control;
class Label;
class PaintArea;
class Selector;
class Slider;

/// The paint booth's screen: the whole car in a new colour, the patched panels repainted, or a polish. Whatever is
/// chosen shows on the car at once, and closing puts back the look that the car's record has.
class PaintPanel final : public UI_PanelBase {
public:
    /// A job's pay button with its price, and the video that does it for free.
    struct JobButtons {
        Ref<Control> pay, video;
        Ref<Label> price;
    };
    /// A line of the list of repainted panels.
    struct PartSlot {
        Ref<Node> row;
        Ref<Label> name;
    };

    Ref<Car> car;
    Ref<PaintArea> area;
    /// Whole car, parts and polish, each with its tab.
    std::vector<Ref<Node>> panels;
    Ref<Selector> tabs;
    /// [0] tells how to pay less, while the price skill is locked.
    std::vector<Ref<Node>> informationSlots;
    /// The car's current and factory colours, and the booth's own.
    Ref<ColorSlot> defColorSlot, factorySlot;
    std::vector<Ref<ColorSlot>> librarySlots;
    Ref<Control> paintCarRestoreBttn;
    /// The colour that painting the whole car would give it.
    Color selectedPaintColor;
    Ref<ColorPicker> colorPicker;
    std::vector<PartSlot> parts;
    /// Shown when there is nothing to repaint.
    Ref<Node> noPaintablePartsObj;
    Ref<Slider> smoothesSlider, metallicSlider;
    Ref<Control> polishRestoreBttn;
    /// What repainting the patched panels costs.
    float partPrice = 0;
    JobButtons rcbtns_carPaint, rcbtns_partsPaint, rcbtns_polishCar;

    void Init(PaintArea& booth);
    void SelectPanel(int id);
    /// From a swatch.
    void SelectColor(Color color);
    /// From the picker.
    void UpdateColorPalette(Color color);
    /// Either slider moved.
    void UpdateMetallicSliders();

    void ClickPaint();
    void RestorePaint();
    void ClickPaintParts();
    void ClickPolish();
    void RestorePolish();
    void WatchVideo_PaintCar();
    void GiveReward_PaintCar();
    void WatchVideo_PaintParts();
    void GiveReward_PaintParts();
    void WatchVideo_Polish();
    void GiveReward_Polish();

    void Back() override { Close(); }
    void Close() override;

private:
    void OnDisable() override;
    void OnUpdate() override;

    void RestoreAll();
    void UpdatePaintPanel();
    void UpdateParts();
    void UpdatePolishPanel();
    void ShowColor(Color color);
    // The jobs themselves, however they were paid for.
    void PaintAllCar();
    void PaintParts();
    void Polish();
    bool IsColorChanged() const;
    bool IsPolishChanged() const;
    Vec2 SliderPolish() const;
    /// The job's price goes on the car's expenses.
    void AddExpense(float price) const;
    /// Plays the video, and does the job only if the panel still serves the same car when it has been watched.
    void WatchVideo(std::string_view placement, void (PaintPanel::*reward)());
};

}  // namespace forecourt
