#pragma once

namespace forecourt {

/// The few numbers that a car is drawn from, in metres. It faces +z, and its origin is on the road under its middle.
struct CarShape {
    enum class Back { Windows, Blind, OpenBed };
    enum class Bumpers { Painted, Black, Chrome };
    enum class Lamps { Square, Round, Slit, Twin };
    enum class TailLamps { Band, Tall, Round };
    enum class Grille { Bars, Mesh, Slats, Slot };

    float length = 4.5f, width = 1.78f, height = 1.42f;
    float wheelbase = 2.65f, wheelRadius = .33f, clearance = .19f;
    /// How much further back both axles sit than usual: below 0 they move forwards.
    float axleShift = 0;
    /// How high the body is at the front, under the windows and at the back.
    float nose = .76f, belt = .93f, tail = .92f;
    /// The roof line, in shares of the length from the front: the foot and the head of the windscreen, then the head
    /// and the foot of the rear window.
    float cowl = .3f, roofFront = .43f, roofBack = .71f, deck = .83f;
    int windowsPerSide = 2;
    bool hasBackDoors = true;
    Back back = Back::Windows;
    Bumpers bumpers = Bumpers::Painted;
    Lamps lamps = Lamps::Square;
    TailLamps tailLamps = TailLamps::Band;
    Grille grille = Grille::Bars;
    /// A wing on struts over the boot, or a small lip on the boot lid (on the roof above a hatch).
    bool hasWing = false, hasLip = false;
    bool hasRoofRails = false;
    /// A painted band along the flank, below the windows.
    bool hasStripe = false;
    /// Above 0 the car is a truck: its body is a cab this long at the front, and a frame with two decks runs on
    /// behind it. The roof line is then in shares of the cab.
    float cab = 0;

    bool operator==(const CarShape&) const = default;

    constexpr float ZAt(float share) const { return length * (.5f - share); }
    /// The back overhangs a little more than the front.
    constexpr float FrontAxle() const { return wheelbase / 2 + (length - wheelbase) * .04f - axleShift; }
    constexpr float BackAxle() const { return FrontAxle() - wheelbase; }
    constexpr bool IsTruck() const { return cab > 0; }

    /// Names every number, for reading a model from data.
    void Fields(auto& field) {
        field("length", length), field("width", width), field("height", height);
        field("wheelbase", wheelbase), field("wheelRadius", wheelRadius), field("clearance", clearance);
        field("axleShift", axleShift);
        field("nose", nose), field("belt", belt), field("tail", tail);
        field("cowl", cowl), field("roofFront", roofFront), field("roofBack", roofBack), field("deck", deck);
        field("windowsPerSide", windowsPerSide), field("hasBackDoors", hasBackDoors), field("back", back);
        field("bumpers", bumpers), field("lamps", lamps), field("tailLamps", tailLamps), field("grille", grille);
        field("hasWing", hasWing), field("hasLip", hasLip), field("hasRoofRails", hasRoofRails);
        field("hasStripe", hasStripe);
        field("cab", cab);
    }
};

/// A model starts from one of these and changes what sets it apart.
namespace carStyle {

// clang-format off
inline constexpr CarShape saloon{.bumpers = CarShape::Bumpers::Chrome, .grille = CarShape::Grille::Slats};
inline constexpr CarShape hatchback{
    .length = 3.75f, .width = 1.68f, .height = 1.44f, .wheelbase = 2.4f, .wheelRadius = .3f,
    .nose = .75f, .belt = .92f, .tail = .94f, .cowl = .27f, .roofFront = .43f, .roofBack = .87f, .deck = .97f,
    .hasBackDoors = false, .bumpers = CarShape::Bumpers::Black, .lamps = CarShape::Lamps::Round,
    .tailLamps = CarShape::TailLamps::Tall, .hasLip = true};
inline constexpr CarShape estate{
    .length = 4.7f, .height = 1.46f, .wheelbase = 2.75f, .tail = .95f,
    .cowl = .29f, .roofFront = .41f, .roofBack = .91f, .deck = .98f, .windowsPerSide = 3,
    .tailLamps = CarShape::TailLamps::Tall, .grille = CarShape::Grille::Mesh, .hasRoofRails = true};
inline constexpr CarShape suv{
    .length = 4.55f, .width = 1.9f, .height = 1.8f, .wheelbase = 2.75f, .wheelRadius = .4f, .clearance = .32f,
    .nose = 1.06f, .belt = 1.17f, .tail = 1.18f, .cowl = .29f, .roofFront = .39f, .roofBack = .93f, .deck = .98f,
    .windowsPerSide = 3, .bumpers = CarShape::Bumpers::Black, .tailLamps = CarShape::TailLamps::Tall,
    .grille = CarShape::Grille::Slats, .hasRoofRails = true, .hasStripe = true};
inline constexpr CarShape pickup{
    .length = 5, .width = 1.88f, .height = 1.72f, .wheelbase = 3.05f, .wheelRadius = .39f, .clearance = .31f,
    .nose = 1.04f, .belt = 1.13f, .tail = 1.13f, .cowl = .27f, .roofFront = .36f, .roofBack = .58f, .deck = .6f,
    .windowsPerSide = 1, .hasBackDoors = false, .back = CarShape::Back::OpenBed, .bumpers = CarShape::Bumpers::Chrome,
    .lamps = CarShape::Lamps::Twin, .tailLamps = CarShape::TailLamps::Tall};
inline constexpr CarShape van{
    .length = 4.8f, .width = 1.92f, .height = 2.05f, .wheelbase = 3, .wheelRadius = .35f, .clearance = .24f,
    .nose = .92f, .belt = 1.2f, .tail = 1.2f, .cowl = .17f, .roofFront = .3f, .roofBack = .975f, .deck = .99f,
    .windowsPerSide = 3, .back = CarShape::Back::Blind, .bumpers = CarShape::Bumpers::Black,
    .tailLamps = CarShape::TailLamps::Tall, .grille = CarShape::Grille::Mesh, .hasStripe = true};
inline constexpr CarShape coupe{
    .length = 4.4f, .width = 1.82f, .height = 1.29f, .wheelbase = 2.55f, .clearance = .16f,
    .nose = .7f, .belt = .88f, .tail = .88f, .cowl = .35f, .roofFront = .49f, .roofBack = .69f, .deck = .89f,
    .hasBackDoors = false, .lamps = CarShape::Lamps::Round, .tailLamps = CarShape::TailLamps::Round,
    .hasLip = true};
inline constexpr CarShape superCar{
    .length = 4.5f, .width = 1.98f, .height = 1.17f, .wheelbase = 2.7f, .wheelRadius = .34f, .clearance = .12f,
    .nose = .6f, .belt = .84f, .tail = .9f, .cowl = .27f, .roofFront = .45f, .roofBack = .62f, .deck = .87f,
    .hasBackDoors = false, .lamps = CarShape::Lamps::Slit, .grille = CarShape::Grille::Slot, .hasWing = true};
inline constexpr CarShape limousine{
    .length = 6.6f, .width = 1.9f, .height = 1.48f, .wheelbase = 4.5f, .wheelRadius = .35f,
    .nose = .86f, .belt = .97f, .tail = .95f, .cowl = .24f, .roofFront = .32f, .roofBack = .79f, .deck = .86f,
    .windowsPerSide = 4, .bumpers = CarShape::Bumpers::Chrome, .lamps = CarShape::Lamps::Twin,
    .grille = CarShape::Grille::Slats};
/// A cab over the front axle, and behind it a lower and an upper deck for six cars.
inline constexpr CarShape carrierTruck{
    .length = 9.6f, .width = 2.42f, .height = 2.75f, .wheelbase = 6.2f, .wheelRadius = .5f, .clearance = .42f,
    .axleShift = -.55f, .nose = 1.3f, .belt = 1.58f, .tail = 1.58f,
    .cowl = .1f, .roofFront = .3f, .roofBack = .97f, .deck = .99f, .windowsPerSide = 1, .hasBackDoors = false,
    .back = CarShape::Back::Blind, .bumpers = CarShape::Bumpers::Black, .grille = CarShape::Grille::Slats,
    .cab = 2.3f};
// clang-format on

}  // namespace carStyle
}  // namespace forecourt
