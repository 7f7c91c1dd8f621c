/*
 * Gives a figure a random body when it is enabled, marks it out during two steps of the tutorial,
 * and lets a group decide how many of its figures are on. Both classes draw from a random stream
 * of their own.
 */
#include "game/town/RandomPeople.h"

#include "engine/render/Outline.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/ui/TutorialManager.h"

namespace forecourt {

void RandomPeople::OnEnable() {
    if (enableRandom)
        RandomOpen();
    else
        ShowTutorialMarks();
}

void RandomPeople::RandomOpen() {
    constexpr int firstWoman = 11, policeOfficer = 16, herStandIn = 12;
    const int drawn = random.Range(1, bodyCount);
    // A draw of 16 becomes 12, which therefore counts as a woman and is never worn as 16.
    const int body = drawn == policeOfficer ? herStandIn : drawn;
    isWoman = body >= firstWoman;
    wear(body);
    ShowTutorialMarks();
}

void RandomPeople::ShowTutorialMarks() {
    const TutorialManager* tutorial = EventManager::Get().TutorialManager();
    if (!tutorial || !tutorial->isTutorial || tutorial->tutorialIndex <= 0) return;
    const TutorialManager::TutorialItem* step = tutorial->Current();
    // Only the buying and selling steps show the marks; on others they are left as they are, not
    // switched off.
    if (!step || (step->id != TutorialID::BuyCar && step->id != TutorialID::OnSell)) return;
    if (Outline* outline = activeSeller ? activeSeller->Get<Outline>() : nullptr) outline->SetEnabled(true);
    if (arrow) arrow->SetActive(true);
}

void RandomPeople::Disable_Outline() {
    if (!EventManager::Get().TutorialManager()) return;
    if (Outline* outline = activeSeller ? activeSeller->Get<Outline>() : nullptr) outline->SetEnabled(false);
    if (arrow) arrow->SetActive(false);
}

void RandomPeopleGroup::OnEnable() {
    int wanted = random.Range(min, max + 1);
    // The count falls with each figure: with 2 wanted, the first two are switched on and the rest
    // off.
    for (const RandomPeople* figure : peoples) figure->GetNode().SetActive(wanted-- > 0);
}

}  // namespace forecourt
