#include "game/town/RandomPeople.h"

#include "engine/render/Outline.h"
#include "engine/scene/Node.h"

namespace forecourt {

void RandomPeople::OnEnable() {
    if (enableRandom) RandomOpen();
}

void RandomPeople::RandomOpen() {
    constexpr int firstWoman = 11, policeOfficer = 16, herStandIn = 12;
    const int drawn = random.Range(1, bodyCount);
    const int body = drawn == policeOfficer ? herStandIn : drawn;
    isWoman = body >= firstWoman;
    wear(body);
}

void RandomPeople::Disable_Outline() {
    if (Outline* outline = activeSeller->Get<Outline>()) outline->SetEnabled(false);
    if (arrow) arrow->SetActive(false);
}

void RandomPeopleGroup::OnEnable() {
    int wanted = random.Range(min, max + 1);
    for (const RandomPeople* figure : peoples) figure->GetNode().SetActive(wanted-- > 0);
}

}  // namespace forecourt
