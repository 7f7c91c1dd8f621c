/*
 * Hands a talk with the rabbit, or damage to the lock, on to the case each refers to.
 */
#include "game/seasons/HalloweenCaseRabbit.h"

#include "game/seasons/HalloweenCarCase.h"

namespace forecourt {

void HalloweenCaseRabbit::OnInteract() {
    if (carCase) carCase->InteractRabbit();
}

void HalloweenCarCaseLockObj::OnDamage() {
    if (caseObj) caseObj->OpenCase();
}

}  // namespace forecourt
