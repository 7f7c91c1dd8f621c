/*
 * Draws a random skin id or finds a skin's image by scanning the list, giving an empty result when
 * there is none.
 */
#include "game/cars/CarSkinDataBase.h"

#include <algorithm>

#include "game/core/KellHelper.h"

namespace forecourt {

std::string CarSkinDataBase::GetRandomSkinID() const {
    return skinList.empty() ? std::string() : KellHelper::GetRandomItemToList(skinList).skinID;
}

// The view points into skinList and is valid only while that entry stays unchanged.
std::string_view CarSkinDataBase::GetSkin(std::string_view skinID) const {
    const auto found = std::ranges::find(skinList, skinID, &Skin::skinID);
    return found == skinList.end() ? std::string_view() : std::string_view(found->skinTexture);
}

}  // namespace forecourt
