#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class Car;
class CarBuyPanel;
class Element;

/// The town's inspection bay. The screen fades to black, the car being bought is taken to the bay to be inspected,
/// and is put back where it stood when the player has read the report.
class ExpertiseManager final : public Behaviour, public Single<ExpertiseManager> {
public:
    Ref<CarBuyPanel> buyPanel;
    Ref<Car> tempCar;
    /// Shown only while a car is inspected.
    Ref<Node> expertiseArea;
    /// Where the car stands in the bay.
    Ref<Node> expertisePoint;
    /// Covers the screen while the car is moved.
    Ref<Element> fadeCanvas;
    Vec3 tempPos, tempRot;
    /// A return is under way.
    bool closing = false;

    void SetExpertise(CarBuyPanel& panel, Car& car);
    void OnExpertise();
    /// Brings the car back; a second call while one runs is ignored.
    void GoBack();
    void OnBack();
    /// Puts the car back at once, without a word to the dialogue: the talk has been cut short.
    void PutBack();
    /// Whether a car is away at the bay, or on its way back.
    bool IsBusy() const { return static_cast<bool>(tempCar); }

private:
    void OnWake() override { BecomeInstance(); }
    void ShowSeller(bool on) const;
    /// The car where it stood, and the bay empty.
    void Return();

    static constexpr float fadeOutSeconds = .4f, fadeSeconds = .2f;
};

}  // namespace forecourt
