/*
 * Fills the inspection report from two records of the same car and turns its pages. Init copies
 * both records, writes the headings, has each slot compare its own fact, and shows the one verdict
 * that results. SetState can only lower that verdict, so Init raises it first. TurnPage and Init
 * both go through OpenPage, which keeps the page within the book.
 */
#include "game/cars/ExpertiseRaport.h"

#include <algorithm>
#include <string>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/ExpertiseRaportSlot.h"

namespace forecourt {
namespace {

/// How far a page slides as it turns.
constexpr float turnOffset = 90;

}  // namespace

void ExpertiseRaport::Init(const CarData& real, const CarData& claimed) {
    oldData = real;
    newData = claimed;
    for (const Ref<Label>& name : carNameText)
        if (name) name->SetPlainText(oldData.GetName());
    for (const Ref<Label>& plate : plateNumberText)
        if (plate) plate->SetPlainText(oldData.plateNumber);
    for (const Ref<Label>& code : specialIDText)
        if (code) code->SetPlainText(oldData.specialID);
    // The names cross over here: oldDamage draws the claimed record and newDamage the real one.
    if (oldDamage) oldDamage->Init(newData);
    if (newDamage) newDamage->Init(oldData);
    // Must precede the loop, or a failure from an earlier report would carry over into this one.
    IsResultOK = true;
    for (const Ref<ExpertiseRaportSlot>& slot : states)
        if (slot) SetState(*slot);
    if (resultOK) resultOK->SetActive(IsResultOK);
    if (resultNotOK) resultNotOK->SetActive(!IsResultOK);
    OpenPage(0);
}

void ExpertiseRaport::SetState(ExpertiseRaportSlot& slot) {
    if (!slot.Init(oldData, newData)) IsResultOK = false;
}

// Clamps the request, so turning past either end stays on the end page: with four pages, asking
// for 5 opens index 3 and shows "4 / 4". An empty book leaves everything as it was.
void ExpertiseRaport::OpenPage(int at) {
    if (book.empty()) return;
    const int last = static_cast<int>(book.size()) - 1;
    const int wanted = std::clamp(at, 0, last);
    const bool forward = wanted >= page;
    page = wanted;
    for (int i = 0; i <= last; ++i) {
        if (!book[i]) continue;
        // The entrance is set before the page is activated, so that it is in place when the page
        // appears. A forward turn slides in from +90 and a backward one from -90.
        if (i == page) book[i]->entrance = Entrance{.offset = {forward ? turnOffset : -turnOffset, 0}, .scale = .96f};
        book[i]->SetActive(i == page);
    }
    if (pageNumber) pageNumber->SetPlainText(std::to_string(page + 1) + " / " + std::to_string(last + 1));
}

void ExpertiseRaport::TurnPage(int by) { OpenPage(page + by); }

}  // namespace forecourt
