#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forecourt {

/// The skins that reward and event cars are handed, by id. A copy only remembers the id it was given.
class CarSkinDataBase {
public:
    struct Skin {
        std::string skinID;
        std::string skinName;
        /// The image that the skin is painted from.
        std::string skinTexture;

        void Fields(auto& field) {
            field("skinID", skinID);
            field("skinName", skinName);
            field("skinTexture", skinTexture);
        }
    };

    std::vector<Skin> skinList;

    /// Any skin's id, or nothing when there are none.
    std::string GetRandomSkinID() const;
    /// The image of the first skin with that id, or nothing.
    std::string_view GetSkin(std::string_view skinID) const;
};

}  // namespace forecourt
