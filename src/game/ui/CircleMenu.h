#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Element;
class Label;
class Picture;

/// One entry of a wheel: its texts come from "circleMenu_<id>" and "circleMenu_<id>Desc".
struct CircleMenuData {
    std::string id;
    std::string title, desc;
    /// An icon by its name in the icon font.
    std::string icon;

    void Localize();
    /// The two keys, a line apart.
    std::string GetCopyData() const;
};

/// What the one who opens a wheel hands it: a sector per slot, and what to call with the one chosen.
struct CircleMenuSlots {
    struct Slot {
        const CircleMenuData* data = nullptr;
        /// Shown greyed, and never acted on.
        bool isLock = false;
    };

    /// The hand-item wheel, which never asks for a towing fee. The wheel clears it on closing.
    bool playerToolActivated = false;
    std::function<void(int)> selectIndex;
    std::vector<Slot> slots;
};

/// A pie of sectors over the game for a short choice: the pointer's direction from the centre picks, releasing it
/// confirms. Sectors 4 and 5 of a car's wheel send the car to a repair bay and cost a towing fee first.
class CircleMenu final : public UI_PanelBase {
public:
    static constexpr float deadCentre = .05f;

    int buttonCount = 0;
    /// One of each per prepared sector. The sector's first child shows on a free one; the pivot's first child holds the
    /// icon, and a second, if there is one, shows on a locked one.
    std::vector<Ref<Picture>> buttonImages;
    std::vector<Ref<Element>> pivots;

    Vec2 mousePosition, toVector2M;
    Vec2 fromVector2M{.5f, 1}, centerCircle{.5f, .5f};
    float angle = 0;
    int CurMenuIndex = -1, OldMenuIndex = -1;

    Color selectedColor, defColor, lockColor, textDefColor, textLockColor;
    /// A locked sector's icon, which would vanish in the sector's own colour.
    Color lockIconColor;
    Ref<Label> descText, titleText;
    CircleMenuSlots* menu = nullptr;

    Ref<Node> toeRewardedPanel;
    float toeFee = 400;
    int currentToe = -1;

    void Init(CircleMenuSlots& request);
    void UpdateMenu();
    bool MouseInMiddle() const;
    /// The pointer is released over the wheel.
    void CheckClose();
    void ToeYes(bool rewarded);
    void ToeRewarded();
    void Back() override { Close(); }
    void Close() override;

    /// The sector that a pointer at `normalised` (0 to 1 across the screen, up positive) points into, or -1 in the dead
    /// centre round `centre`. `aspect` is the screen's width over its height, so that a direction is taken as it is
    /// seen.
    static int SectorAt(Vec2 normalised, int sectors, Vec2 from = {.5f, 1}, Vec2 centre = {.5f, .5f}, float aspect = 1);

private:
    void OnUpdate() override;
    void UpdateMousePosition();
    /// One sector in use: turned, filled and coloured, with its icon upright, named after its entry.
    void LayOut(Picture& image, Element& pivot, int index) const;
    /// Puts `centerCircle` where the wheel is drawn.
    void FindCentre();
    /// Lights a sector up and names it in the middle, or puts it back.
    void Hover(int index, bool on);

    bool isFresh = false;
};

}  // namespace forecourt
