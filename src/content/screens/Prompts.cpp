/*
 * Draws the pictures of a game pad's buttons in code and builds the prompts that show either a key
 * or such a picture. Each sprite is a name with a paint function that fits a square into the
 * rectangle it gets and measures everything as a share of its side. DrawnGamePadIcons gathers the
 * sprites into one set for each of two pad families. KeyPrompt and KeyHint make the widgets and
 * bind them to a displayer, which is given the action and fills in the key or the picture.
 */
#include "content/screens/Prompts.h"

#include <memory>

#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/render/Overlay.h"
#include "game/player/GamePadIcons.h"
#include "game/ui/InputDisplayer.h"

namespace forecourt {
namespace {

// The pad's pictures are drawn on a square, in shares of its side, so that they are as crisp at any size.

constexpr Color body = Rgb(0x1D2633), rim = Rgb(0x3A4A60), plastic = Rgb(0xDDE3EA), dark = Rgb(0x16202E);
constexpr Color green = Rgb(0x6CC24A), red = Rgb(0xE8503F), blue = Rgb(0x3F8FE0), yellow = Rgb(0xF2C230);
// Used in this order for the cross, the circle, the square and the triangle.
constexpr Color psBlue = Rgb(0x8AB0F2), psRed = Rgb(0xF26B63), psPink = Rgb(0xE690D2), psGreen = Rgb(0x4FD1A9);

/// The largest square in the middle of the rectangle.
Rect Square(const Rect& rect) {
    // A rectangle of 60 by 40 gives a square of 40, with 10 left free at either side.
    const float side = std::min(rect.Size().x, rect.Size().y);
    return Rect::Around(rect.Centre(), Vec2(side));
}

/// A short word in the middle of a box, kept from one paint to the next.
class Lettering {
public:
    Lettering(std::string word, Color color)
        : layout(std::make_shared<TextLayout>()), word(std::move(word)), color(color) {}

    // Can be const although it changes the layout, because only the pointer is const here. It has
    // to be, since the paint lambdas hold their Lettering as a const copy. Word, style and box are
    // set again at each paint, as the same sprite may be drawn at another size next time.
    void Paint(Overlay& overlay, const Rect& box, float size) const {
        layout->SetText(word);
        layout->SetStyle({.size = size,
                          .weight = FontWeight::Bold,
                          .color = color,
                          .align = TextAlign::Centre,
                          .wraps = false,
                          .isMarkup = false});
        layout->SetBox(box.Size());
        layout->Paint(overlay, box.min);
    }

private:
    // Shared, so copies of a sprite, such as those made in Set, use one layout between them.
    std::shared_ptr<TextLayout> layout;
    std::string word;
    Color color;
};

// The edge is a full disc and the fill goes on top, so the order matters. At a radius of 50 the
// fill reaches 43 and leaves a ring of 7.
void Disc(Overlay& overlay, Vec2 centre, float radius, Color fill, Color edge) {
    overlay.Arc({centre, 0, radius}, edge);
    overlay.Arc({centre, 0, radius * .86f}, fill);
}

PadSprite FaceButton(std::string name, std::string letter, Color color) {
    const Lettering word(letter, color);
    return {std::move(name), [=](Overlay& overlay, const Rect& rect) {
                const Rect square = Square(rect);
                const float side = square.Size().x;
                Disc(overlay, square.Centre(), side * .48f, body, rim);
                word.Paint(overlay, square, side * .56f);
            }};
}

enum class Mark { Cross, Circle, Square, Triangle };

/// The other family of pads marks its face buttons with shapes.
PadSprite ShapeButton(std::string name, Mark mark, Color color) {
    return {std::move(name), [=](Overlay& overlay, const Rect& rect) {
                const Rect square = Square(rect);
                const Vec2 c = square.Centre();
                // On a side of 100 the mark reaches 20 from the centre and its strokes are 7.5
                // thick.
                const float side = square.Size().x, r = side * .2f, width = side * .075f;
                Disc(overlay, c, side * .48f, body, rim);
                switch (mark) {
                    case Mark::Cross:
                        overlay.Line(c - Vec2(r), c + Vec2(r), width, color);
                        overlay.Line(c + Vec2(-r, r), c + Vec2(r, -r), width, color);
                        break;
                    // The stroke is centred on r: with r = 20 and a width of 7.5, the ring runs
                    // from 16.25 to 23.75.
                    case Mark::Circle: overlay.Arc({c, r - width / 2, r + width / 2}, color); break;
                    case Mark::Square:
                        overlay.Box(Rect::Around(c, Vec2(2 * r * .9f)),
                                    {.color = {}, .corners = side * .03f, .borderWidth = width, .borderColor = color});
                        break;
                    case Mark::Triangle: {
                        // Up is negative y. With r = 20 the corners lie at (0, -22), (-22, 16) and
                        // (22, 16) from the centre.
                        const Vec2 top = c + Vec2(0, -r * 1.1f), left = c + Vec2(-r * 1.1f, r * .8f),
                                   right = c + Vec2(r * 1.1f, r * .8f);
                        overlay.Line(top, left, width, color);
                        overlay.Line(left, right, width, color);
                        overlay.Line(right, top, width, color);
                        break;
                    }
                }
            }};
}

/// A shoulder button is a wide bar; a trigger is taller and rounder at the top.
PadSprite Shoulder(std::string name, std::string letters, bool isTrigger) {
    const Lettering word(letters, dark);
    return {std::move(name), [=](Overlay& overlay, const Rect& rect) {
                const Rect square = Square(rect);
                const float side = square.Size().x;
                // On a side of 100 a trigger is 78 by 92 and a shoulder button 96 by 60.
                const Vec2 size = isTrigger ? Vec2(side * .78f, side * .92f) : Vec2(side * .96f, side * .6f);
                const Rect shape = Rect::Around(square.Centre(), size);
                const Corners corners = isTrigger ? Corners(side * .36f, side * .36f, side * .1f, side * .1f)
                                                  : Corners(side * .26f, side * .26f, side * .12f, side * .12f);
                overlay.Box(shape,
                            {.color = plastic, .corners = corners, .borderWidth = side * .04f, .borderColor = rim});
                word.Paint(overlay, shape, side * .38f);
            }};
}

PadSprite Stick(std::string name, std::string letters, bool isPressed) {
    // The letters are copied and not moved, because the lambda below still needs their length.
    const Lettering word(letters, plastic);
    return {std::move(name), [=](Overlay& overlay, const Rect& rect) {
                const Rect square = Square(rect);
                const Vec2 c = square.Centre();
                const float side = square.Size().x;
                Disc(overlay, c, side * .48f, body, rim);
                overlay.Arc({c, side * .3f, side * .36f}, isPressed ? theme::action : rim);
                // Two letters are set smaller to stay inside the ring, whose inner radius is .3 of
                // the side: "L" gets .44 and "LS" .34.
                word.Paint(overlay, square, side * (letters.size() > 1 ? .34f : .44f));
            }};
}

enum class Arm { None, Up, Down, Left, Right, All };

/// The four arrows, with the one that is meant lit.
PadSprite DirectionPad(std::string name, Arm lit) {
    return {std::move(name), [=](Overlay& overlay, const Rect& rect) {
                const Rect square = Square(rect);
                const Vec2 c = square.Centre();
                const float side = square.Size().x, arm = side * .46f, thick = side * .32f;
                const BoxLook look{
                    .color = body, .corners = side * .06f, .borderWidth = side * .035f, .borderColor = rim};
                overlay.Box(Rect::Around(c, {2 * arm, thick}), look);
                overlay.Box(Rect::Around(c, {thick, 2 * arm}), look);
                const auto light = [&](Vec2 towards) {
                    // On a side of 100 an arm is 46 long. The light is centred 26.7 out and is
                    // 30.4 long, so it covers 11.5 to 41.9 and stays clear of both the middle and
                    // the tip.
                    const Vec2 middle = c + towards * (arm * .58f);
                    const Vec2 size = towards.x != 0 ? Vec2(arm * .66f, thick * .62f) : Vec2(thick * .62f, arm * .66f);
                    overlay.Box(Rect::Around(middle, size), {.color = plastic, .corners = side * .04f});
                };
                // Four separate tests and not a chain, since Arm::All has to pass every one.
                if (lit == Arm::Up || lit == Arm::All) light({0, -1});
                if (lit == Arm::Down || lit == Arm::All) light({0, 1});
                if (lit == Arm::Left || lit == Arm::All) light({-1, 0});
                if (lit == Arm::Right || lit == Arm::All) light({1, 0});
            }};
}

/// The small buttons in the middle of the pad: three lines for the menu, two windows for the view.
PadSprite MiddleButton(std::string name, bool isMenu) {
    return {std::move(name), [=](Overlay& overlay, const Rect& rect) {
                const Rect square = Square(rect);
                const Vec2 c = square.Centre();
                const float side = square.Size().x, width = side * .06f;
                Disc(overlay, c, side * .42f, body, rim);
                if (isMenu) {
                    for (const float y : {-.12f, 0.f, .12f})
                        overlay.Line(c + Vec2(-side * .15f, side * y), c + Vec2(side * .15f, side * y), width, plastic);
                    return;
                }
                const BoxLook window{.color = {}, .corners = side * .03f, .borderWidth = width, .borderColor = plastic};
                // On a side of 100 the outline spans -15 to 5 from the centre both ways and the
                // filled window -5 to 15. They overlap by 10, and the filled one is painted last
                // so that it lies in front.
                overlay.Box(Rect::Around(c + Vec2(-side * .05f, -side * .05f), Vec2(side * .2f)), window);
                overlay.Box(Rect::Around(c + Vec2(side * .05f, side * .05f), Vec2(side * .2f)),
                            {.color = plastic, .corners = side * .03f});
            }};
}

// The arrays go by position. Faces come as south, east, west, north; backs as left and right
// shoulder, then left and right trigger; sticks as left, right, then the two pressed. A swapped
// entry still compiles and shows the wrong button.
GamePadIcons::GamePadItem Set(const std::array<PadSprite, 4>& face, const std::array<std::string, 4>& backs,
                              const std::array<std::string, 4>& sticks) {
    GamePadIcons::GamePadItem item;
    item.buttonSouth = face[0];
    item.buttonEast = face[1];
    item.buttonWest = face[2];
    item.buttonNorth = face[3];
    item.leftShoulder = Shoulder(backs[0], backs[0], false);
    item.rightShoulder = Shoulder(backs[1], backs[1], false);
    item.leftTrigger = Shoulder(backs[2], backs[2], true);
    item.rightTrigger = Shoulder(backs[3], backs[3], true);
    // A single letter would say little as a name, so the unpressed sticks get one in words, while
    // the pressed ones go by their letters.
    item.leftStick = Stick("left stick", sticks[0], false);
    item.rightStick = Stick("right stick", sticks[1], false);
    item.leftStickPress = Stick(sticks[2], sticks[2], true);
    item.rightStickPress = Stick(sticks[3], sticks[3], true);
    item.dpad = DirectionPad("d-pad", Arm::All);
    item.dpadUp = DirectionPad("d-pad up", Arm::Up);
    item.dpadDown = DirectionPad("d-pad down", Arm::Down);
    item.dpadLeft = DirectionPad("d-pad left", Arm::Left);
    item.dpadRight = DirectionPad("d-pad right", Arm::Right);
    item.startButton = MiddleButton("menu", true);
    item.selectButton = MiddleButton("view", false);
    return item;
}

/// Holds the key's text and the pad's picture, of which one shows.
Widget KeyOrPicture(Ref<Node>& keyPanel, Ref<Label>& keyText, Ref<Node>& iconPanel, Ref<Element>& icon) {
    // Each half is bound twice, once as the thing to fill and once as the thing to show or hide.
    // The picture starts hidden, so the key is what shows until the displayer swaps them.
    return Row({KeyCap().Named("key").Bind(keyText).Bind(keyPanel), PadPicture().Hidden().Bind(icon).Bind(iconPanel)});
}

}  // namespace

std::shared_ptr<const GamePadIcons> DrawnGamePadIcons() {
    // Filled here through a plain pointer and returned as a pointer to const, so those who share
    // the set can only read it. Each call builds a new one.
    auto icons = std::make_shared<GamePadIcons>();
    icons->xbox = Set({FaceButton("A", "A", green), FaceButton("B", "B", red), FaceButton("X", "X", blue),
                       FaceButton("Y", "Y", yellow)},
                      {"LB", "RB", "LT", "RT"}, {"L", "R", "LS", "RS"});
    icons->ps = Set({ShapeButton("cross", Mark::Cross, psBlue), ShapeButton("circle", Mark::Circle, psRed),
                     ShapeButton("square", Mark::Square, psPink), ShapeButton("triangle", Mark::Triangle, psGreen)},
                    {"L1", "R1", "L2", "R2"}, {"L", "R", "L3", "R3"});
    return icons;
}

// An empty box for the sprite to be painted in. It lets the pointer through to whatever lies
// beneath.
Widget PadPicture(float size) { return Stack().Named("pad button").Size(size).PassThrough(); }

Widget KeyPrompt(std::string action) {
    return Widget::RuledBy<InputDisplayer>([action = std::move(action)](InputDisplayer& prompt) {
        // Copied and not moved out, so the builder can run more than once.
        prompt.m_Action = action;
        return KeyOrPicture(prompt.keyboardKeyPanel, prompt.keyText, prompt.gamePadPanel, prompt.gamePadIcon);
    });
}

Widget KeyHint(std::string action, std::string description) {
    // The action is moved in, but the description is copied: the second lambda, which hands it to
    // Init, needs it as well.
    return Widget::RuledBy<InputKeyDisplayer>([action = std::move(action), description](InputKeyDisplayer& hint) {
               hint.m_Action = action;
               return Row({KeyOrPicture(hint.keyboardKeyPanel, hint.bindingText, hint.gamePadPanel, hint.bindingIcon),
                           QuietText().Bind(hint.descText)})
                   .Gap(12)
                   .AlignChildren(Align::Centre);
           })
        .With<InputKeyDisplayer>([description](InputKeyDisplayer& hint) { hint.Init(description); });
}

}  // namespace forecourt
