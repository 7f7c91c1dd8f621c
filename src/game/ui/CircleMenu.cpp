/*
 * Runs a wheel of choices that can be steered by pointer, touch, stick or keys. Init takes the
 * caller's slots, lays out the sectors and finds the wheel's centre on the screen. Each frame the
 * input becomes a normalised point, the point becomes a clockwise angle, and the angle becomes a
 * sector index, which is lit up when it changes. A release goes to CheckClose, which either closes
 * the wheel and calls the caller's selectIndex or first opens the towing question. The slots stay
 * with the caller and are held by pointer, so they must outlive the wheel's use of them.
 */
#include "game/ui/CircleMenu.h"

#include <algorithm>

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Symbol.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/system/PerRun.h"
#include "engine/system/Screen.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

constexpr float hoveredScale = 1.1f, sectorGap = .01f;
/// How far a stick or the arrows must lean before they choose.
constexpr float leanToChoose = .5f;
/// The sectors that send a car to a repair bay.
constexpr int firstTowSector = 4, lastTowSector = 5;

// The dead centre is a box in screen fractions, not a circle: with .05 it reaches 5% of the width
// to either side and 5% of the height up and down.
bool IsInMiddle(Vec2 normalised, Vec2 centre) {
    const Vec2 away = glm::abs(normalised - centre);
    return away.x < CircleMenu::deadCentre && away.y < CircleMenu::deadCentre;
}

Vec2 Normalised(Vec2 pixel) {
    const Vec2 screen(PerRun<Screen>().size);
    // The screen's y runs down, and the wheel's up.
    return {pixel.x / screen.x, 1 - pixel.y / screen.y};
}

/// Shown or not: the wheel is laid out before it opens.
std::vector<Element*> AllChildren(const Element& parent) {
    std::vector<Element*> all;
    for (const Node* child : parent.GetNode().Children())
        if (Element* element = child->Get<Element>()) all.push_back(element);
    return all;
}

/// Degrees clockwise from the reference direction, 0 to below 360. x is scaled by the screen's width over its height,
/// so that directions are measured as they are seen.
float ClockwiseDegrees(Vec2 normalised, Vec2 from, Vec2 centre, float aspect) {
    const Vec2 up = (from - centre) * Vec2(aspect, 1), towards = (normalised - centre) * Vec2(aspect, 1);
    // atan2 grows counter-clockwise, so subtracting the pointer's angle from the reference gives
    // clockwise degrees. With the reference straight up at 90, a pointer to the right (0) gives
    // 90, and one to the left (180) gives -90, which becomes 270.
    const float degrees = glm::degrees(std::atan2(up.y, up.x) - std::atan2(towards.y, towards.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

float Aspect() {
    const Vec2 screen(PerRun<Screen>().size);
    return screen.y > 0 ? screen.x / screen.y : 1;
}

/// The pointer chooses only when it moves, so that it does not undo what a stick or the arrows chose, and so that
/// where it rested when the wheel opened chooses nothing.
bool HasPointerMoved() {
    return std::ranges::any_of(Input::Events(), [](const InputEvent& event) {
        return std::holds_alternative<input::PointerMovedTo>(event) ||
               std::holds_alternative<input::PointerMovedBy>(event);
    });
}

/// Where the stick, the direction pad or the arrow keys lean, with up positive.
Vec2 Lean() {
    // The devices are summed, so opposite directions cancel out. The sum may be longer than 1,
    // which does no harm, as only its direction is used once it passes the threshold.
    const auto held = [](std::string_view control) { return Input::Value(control); };
    Vec2 lean{held("<Gamepad>/leftStick/x"), held("<Gamepad>/leftStick/y")};
    lean.x += held("<Gamepad>/dpad/right") - held("<Gamepad>/dpad/left");
    lean.y += held("<Gamepad>/dpad/up") - held("<Gamepad>/dpad/down");
    lean.x += held("<Keyboard>/rightArrow") - held("<Keyboard>/leftArrow");
    lean.y += held("<Keyboard>/upArrow") - held("<Keyboard>/downArrow");
    return lean;
}

}  // namespace

void CircleMenuData::Localize() {
    title = Localization::Get("circleMenu_" + id);
    desc = Localization::Get("circleMenu_" + id + "Desc");
}

std::string CircleMenuData::GetCopyData() const { return "circleMenu_" + id + "\ncircleMenu_" + id + "Desc"; }

int CircleMenu::SectorAt(Vec2 normalised, int sectors, Vec2 from, Vec2 centre, float aspect) {
    if (IsInMiddle(normalised, centre) || sectors <= 0) return -1;
    const float degrees = ClockwiseDegrees(normalised, from, centre, aspect);
    // With 6 sectors of 60 degrees, 130 degrees falls in sector 2. The cap keeps an angle that
    // rounds up to a full turn in the last sector instead of one past it.
    return std::min(static_cast<int>(degrees / (360.f / static_cast<float>(sectors))), sectors - 1);
}

void CircleMenu::Init(CircleMenuSlots& request) {
    menu = &request;
    // Forgets the sector of the last opening, so that the first one pointed at counts as a change
    // and is lit.
    CurMenuIndex = OldMenuIndex = -1;
    isFresh = true;
    UpdateMenu();
    Open();
    FindCentre();
    // Starting in the dead centre means that no sector is picked until some input points at one.
    toVector2M = centerCircle;
}

void CircleMenu::FindCentre() {
    // The wheel stands in the middle of what the banners leave of the screen.
    const Element* wheel = buttonImages.empty() || !buttonImages.front() ? nullptr : buttonImages.front()->Parent();
    const Rect rect = wheel ? wheel->RectInPixels() : Rect{};
    // Without a measured wheel the previous centre stays, at first the middle of the screen.
    if (rect.IsEmpty()) return;
    centerCircle = Normalised(rect.Centre());
    // The reference lies straight above the centre, so sector 0 begins at the top wherever the
    // wheel stands.
    fromVector2M = {centerCircle.x, 1};
}

void CircleMenu::UpdateMenu() {
    const int n = menu ? static_cast<int>(menu->slots.size()) : 0;
    buttonCount = n;
    if (descText) descText->SetText("");
    if (titleText) titleText->SetText("");
    for (std::size_t i = 0; i < buttonImages.size() && i < pivots.size(); ++i) {
        Picture* image = buttonImages[i];
        Element* pivot = pivots[i];
        if (!image || !pivot) continue;
        // Prepared sectors beyond the caller's slots are hidden, since a longer menu may have used
        // them before.
        const bool isUsed = static_cast<int>(i) < n;
        image->SetActive(isUsed);
        pivot->SetActive(isUsed);
        if (isUsed) LayOut(*image, *pivot, static_cast<int>(i));
    }
}

void CircleMenu::LayOut(Picture& image, Element& pivot, int index) const {
    const CircleMenuSlots::Slot& slot = menu->slots[index];
    // With 8 slots the share is 45 degrees: sector 2 is turned by 90, its pivot by 112.5, and its
    // fill is .125 less the gap, .115.
    const float share = 360.f / static_cast<float>(buttonCount);
    image.rotation = share * static_cast<float>(index);
    image.SetFill(1.f / static_cast<float>(buttonCount) - sectorGap);
    image.SetColor(slot.isLock ? lockColor : defColor);
    image.scale = Vec2(1);
    const std::vector<Element*> rims = AllChildren(image);
    if (!rims.empty()) rims.front()->SetActive(!slot.isLock);

    // The pivot turns to the sector's middle, and its marks turn back upright.
    pivot.rotation = share * (static_cast<float>(index) + .5f);
    pivot.scale = Vec2(1);
    const std::vector<Element*> marks = AllChildren(pivot);
    for (Element* mark : marks) mark->rotation = -pivot.rotation;
    if (!marks.empty()) {
        Node& icon = marks.front()->GetNode();
        if (slot.data) icon.name = slot.data->id;
        if (Symbol* symbol = icon.GetInChildren<Symbol>()) {
            if (slot.data) symbol->SetIcon(slot.data->icon);
            symbol->SetColor(slot.isLock ? lockIconColor : Color(1, 1, 1, 1));
        }
    }
    // A lock under the icon of a locked sector.
    if (marks.size() > 1) marks[1]->SetActive(slot.isLock);
}

bool CircleMenu::MouseInMiddle() const { return IsInMiddle(toVector2M, centerCircle); }

void CircleMenu::OnUpdate() {
    // While the towing question is open the wheel stands still, so answering it cannot change or
    // confirm a sector underneath.
    if (toeRewardedPanel && toeRewardedPanel->IsActiveSelf()) return;
    // Comes before the check for the opening frame, so that the sector pointed at is already lit
    // in that frame.
    UpdateMousePosition();
    // The press or tap that opened the wheel chooses nothing in it.
    if (std::exchange(isFresh, false)) return;
    const bool isReleased = Input::WasReleased(Input::leftButton) || Input::WasSubmitted() ||
                            std::ranges::any_of(Input::Fingers(), &Finger::wentUp);
    if (isReleased) CheckClose();
}

void CircleMenu::UpdateMousePosition() {
    const float aspect = Aspect();
    // A stick or the keys win over a finger, and a finger over the pointer. With none of them
    // active the last point is kept, so a choice holds after the stick is let go.
    if (const Vec2 lean = Lean(); glm::length(lean) > leanToChoose) {
        // Sets a point a quarter of the screen's height from the centre. Dividing x by the aspect
        // undoes the scaling in ClockwiseDegrees; at 16:9 a lean to the right moves x by about
        // .14, well outside the dead centre.
        toVector2M = centerCircle + glm::normalize(lean) * Vec2(1 / aspect, 1) * .25f;
    } else if (!Input::Fingers().empty()) {
        toVector2M = Normalised(Input::Fingers().back().position);
    } else if (HasPointerMoved()) {
        mousePosition = Input::PointerPosition();
        toVector2M = Normalised(mousePosition);
    }

    angle = ClockwiseDegrees(toVector2M, fromVector2M, centerCircle, aspect);
    const int index = SectorAt(toVector2M, buttonCount, fromVector2M, centerCircle, aspect);
    CurMenuIndex = index;
    if (index == OldMenuIndex) return;
    // The old sector is put back before the new one is lit; an index of -1 makes this call do
    // nothing.
    Hover(OldMenuIndex, false);
    OldMenuIndex = index;
    if (index == -1) {
        if (titleText) titleText->SetText("");
        if (descText) descText->SetText("");
        return;
    }
    Hover(index, true);
}

void CircleMenu::Hover(int index, bool on) {
    if (!menu || index < 0 || index >= buttonCount || index >= static_cast<int>(buttonImages.size())) return;
    const CircleMenuSlots::Slot& slot = menu->slots[index];
    Picture* image = buttonImages[index];
    Element* pivot = pivots[index];
    if (!image || !pivot) return;
    // A locked sector does not grow, yet its title and description are still shown, in the locked
    // text colour.
    const float scale = on && !slot.isLock ? hoveredScale : 1;
    image->scale = pivot->scale = Vec2(scale);
    image->SetColor(slot.isLock ? lockColor : on ? selectedColor : defColor);
    if (!on) return;
    Node& node = image->GetNode();
    // Moved to the end among its siblings. Sector numbers come from the place in buttonImages, so
    // this order does not affect them.
    if (Node* parent = node.Parent()) node.SetSiblingIndex(parent->Children().size());
    if (!slot.data) return;
    const Color color = slot.isLock ? textLockColor : textDefColor;
    if (titleText) {
        titleText->SetText(slot.data->title);
        titleText->SetColor(color);
    }
    if (descText) {
        descText->SetText(slot.data->desc);
        descText->SetColor(color);
    }
}

void CircleMenu::CheckClose() {
    // A release in the dead centre has index -1 and leaves the wheel open.
    if (!menu || CurMenuIndex < 0 || CurMenuIndex >= static_cast<int>(menu->slots.size())) return;
    const bool isLocked = menu->slots[CurMenuIndex].isLock;
    const bool isTow = CurMenuIndex >= firstTowSector && CurMenuIndex <= lastTowSector;
    // The wheel stays open behind the question, and currentToe keeps the sector for ToeYes. A
    // locked tow sector skips the question and just closes the wheel.
    if (isTow && !menu->playerToolActivated && !isLocked) {
        if (toeRewardedPanel) toeRewardedPanel->SetActive(true);
        currentToe = CurMenuIndex;
        return;
    }
    CircleMenuSlots& request = *menu;
    const int chosen = CurMenuIndex;
    // Closes before the callback runs, so that whatever the callback opens is not closed again by
    // this call. A locked choice closes the wheel without calling back.
    Close();
    if (!isLocked && request.selectIndex) request.selectIndex(chosen);
}

void CircleMenu::ToeYes(bool rewarded) {
    if (!rewarded) {
        // Too little cash leaves the question and the wheel open, with nothing taken.
        if (!CashManager::CheckCash(toeFee)) return UI_Manager::NotEnoughCash();
        CashManager::AddCash(-toeFee);
    }
    // The fee is settled by now, in cash or by the video, and the sector remembered in currentToe
    // goes to the caller in the same order as in CheckClose.
    CircleMenuSlots* request = menu;
    Close();
    if (request && request->selectIndex) request->selectIndex(currentToe);
    if (toeRewardedPanel) toeRewardedPanel->SetActive(false);
}

void CircleMenu::ToeRewarded() {
    AdsManager::ShowRewardedAd("Rewarded_towing_btn", *this, [this] { ToeYes(true); });
}

void CircleMenu::Close() {
    EventManager::UIEvents().ToGame();
    if (toeRewardedPanel) toeRewardedPanel->SetActive(false);
    // The flag lives in the caller's slots and lasts for one opening, so a hand-item wheel has to
    // set it again each time.
    if (menu) menu->playerToolActivated = false;
}

}  // namespace forecourt
