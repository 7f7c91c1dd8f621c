#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/JsonValue.h"
#include "engine/system/Result.h"
#include "game/cars/CarCreator.h"
#include "game/cars/CarData.h"
#include "game/cars/CarSkinDataBase.h"
#include "game/ui/CircleMenu.h"

namespace forecourt {

class AudioClip;
struct CarEngineSoundLibrary;

/// Every car model of the game, grouped by market tier and by what draws them, with the generator and the skins that
/// make particular cars of them. It is read from data/cars.json once a run; its entries never move.
class CarsData {
public:
    /// Turns the sound ids that the file names into sounds. Content hands it in before the catalogue is first read;
    /// without it the entries have no sounds.
    struct SoundSource {
        std::function<std::shared_ptr<const CarEngineSoundLibrary>(std::string_view id)> engineSounds;
        std::function<std::shared_ptr<const AudioClip>(std::string_view id)> hornClip;
    };
    /// How a model is drawn and heard, as the file names it.
    struct Look {
        /// One of `styles`.
        std::string style;
        /// The shape's own fields that differ from the style, by name; enumerations by value name.
        Json overrides;
        /// "small4", "inline6", "v8", "diesel", "super" or "electric".
        std::string engineSounds;
        /// "small", "twin" or "truck".
        std::string hornClip;
    };
    static constexpr std::string_view styles[] = {"hatchback", "saloon", "estate",   "suv",       "pickup",
                                                  "van",       "coupe",  "superCar", "limousine", "carrierTruck"};

    /// This run's catalogue.
    static CarsData& Get();
    static void SetSoundSource(SoundSource source);
    /// A catalogue from a file's contents, or what is wrong with them.
    static Result<std::unique_ptr<CarsData>> Parse(const Json& file);

    CarsData() = default;
    CarsData(const CarsData&) = delete;
    CarsData& operator=(const CarsData&) = delete;

    CarCreator carCreator;
    CarSkinDataBase skinDataBase;
    /// Every entry: saved cars find theirs here by name.
    std::vector<CarData*> cars;
    std::vector<CarData*> highCars, midCars, lowCars, veryLowCars;
    /// The templates of decorative cars, which have no record.
    std::vector<std::string> fakeCars;
    /// Only the auction offers these; they stand in no tier list.
    std::vector<CarData*> auctionHighCars;
    std::vector<CarData*> halloweenCars;
    /// By the index that the daily reward stores.
    std::vector<CarData*> dailyRewardCars;
    /// The junkyard's reward car, then the carrier truck.
    std::vector<CarData*> JunkYardRewardCars;
    std::vector<CarData*> dragRaceCars;
    std::vector<CarData*> LuxuryCars;
    /// The entries of an owned car's radial menu, in their order.
    std::vector<CircleMenuData> circleMenu;

    const CarData& GetRandomHighCar() const;
    const CarData& GetRandomMidCar() const;
    const CarData& GetRandomLowCar() const;
    const CarData& GetRandomVeryLowCar() const;
    const CarData& GetRandomCar() const;
    const CarData& GetAuctionHighCar() const;
    const CarData& GetHalloweenCar() const;
    const CarData& GetRandomCarForDragRce() const;
    const std::string& GetRandomFakeCar() const;
    /// A very low tier entry to lie in the junkyard.
    const CarData& GetJunkyardCar() const;
    /// The one that the daily reward chose last.
    const CarData& GetDailyCar() const;
    const CarData& GetJunkYardRewardCar() const;
    const CarData& GetCarrierTruckReward() const;
    /// The first entry of that name, or none.
    const CarData* GetCarByName(std::string_view name) const;
    /// How the entry of that name is drawn and heard, or none.
    const Look* GetLook(std::string_view name) const;

    /// Puts the radial menu's texts into the current language.
    void LocalizeCircleMenu();
    /// Puts an entry in the tier list of `level`, unless only the auction offers it, and in `cars`.
    void AddToList(CarData* data, CarData::CarLevel level);
    /// Sorts every entry into the tier list of its level again.
    void UpdateList();

private:
    void HearSounds(const SoundSource& source);

    std::vector<std::unique_ptr<CarData>> entries;
    /// Beside `entries`, one for one.
    std::vector<Look> looks;
};

}  // namespace forecourt
