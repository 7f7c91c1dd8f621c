#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/ColorPicker.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Widget.h"

// The parts that every screen is declared from. A bare string is a text key, and a button is named after its key or
// its icon until it is `Named`. Each part says what `Bind` finds in it.

namespace forecourt {

namespace theme {

inline constexpr Color panel = Rgb(0x16202E, 0.91f), well = Rgb(0x6F93C8, 0.14f), control = Rgb(0x2B3B52);
inline constexpr Color raised = Rgb(0x51657F), scrim = Rgb(0x0A101A, 0.55f);
inline constexpr Color text = Rgb(0xF6F1E7), quiet = Rgb(0x9FB0C3), ink = Rgb(0x16202E);
inline constexpr Color action = Rgb(0xF4BB3C), money = action, video = Rgb(0x1F7F86);
inline constexpr Color good = Rgb(0x6FD08C), bad = Rgb(0xF0735C);
/// The lighter face of the computer and the tablet.
inline constexpr Color page = Rgb(0xEEF1F4), paper = Rgb(0xFFFFFF), quietInk = Rgb(0x5C6B7E);

inline constexpr float margin = 40, gap = 16, padding = 28;
inline constexpr float panelRadius = 20, controlRadius = 16, fullyRound = 1000;
inline constexpr float buttonHeight = 88, controlHeight = 68, iconSize = 36;
inline constexpr float titleSize = 44, headingSize = 32, textSize = 28, smallSize = 24;
/// The least that a text shrinks to, to fit: 12 pixels on the smallest screen.
inline constexpr float readableSize = 18;

}  // namespace theme

// Texts: a `Label`.

Widget Title(Wording wording = {});
Widget Heading(Wording wording = {});
Widget BodyText(Wording wording = {});
Widget QuietText(Wording wording = {});
/// A small yellow line over a group or a hint.
Widget Caption(Wording wording = {});
Widget Price(Wording wording = {});

/// A `Symbol`.
Widget Glyph(std::string icon, Color color = theme::text);

// Surfaces: each holds its children in a column.

Widget GlassPanel(Widgets children = {});
/// A lighter patch on a panel.
Widget Well(Widgets children = {});
/// A title, and a button named "close" when there is an `onClose`.
Widget TitleBar(Wording title, Callback onClose = {});
/// A modal in the middle of the dimmed screen. Add `.PopUp()` to one that interrupts the game.
Widget Dialog(Wording title, Widgets children, Callback onClose = {}, float width = 760);
/// A navigable panel as high as the screen, at `anchor::leftSide` or `anchor::rightSide`.
Widget SidePanel(Anchor side, Widgets children = {});
/// A `ScrollView` that takes the room left in its column. Mount rows straight under it.
Widget ScrollList(Widgets rows = {});
Widget Divider();

// Buttons: a `Button`, and the `Label` or `Symbol` on it.

/// The one yellow button of a screen. The focus starts on it.
Widget PrimaryButton(Wording wording, Callback onClick = {});
Widget PrimaryButton(std::string icon, Wording wording, Callback onClick = {});
Widget SecondaryButton(Wording wording, Callback onClick = {});
Widget SecondaryButton(std::string icon, Wording wording, Callback onClick = {});
/// For whatever plays a video.
Widget VideoButton(Wording wording, Callback onClick = {});
/// A round one on a panel.
Widget IconButton(std::string icon, Callback onClick = {});
/// A round one over the world.
Widget HudButton(std::string icon, Callback onClick = {});
/// A row of a list that can be clicked.
Widget ListButton(Widgets children, Callback onClick = {});
/// Buttons side by side. Those with a text share its width.
Widget ButtonRow(Widgets buttons);

// Small things to read

/// A rounded strip over the world, holding its children in a row.
Widget Pill(Widgets children);
/// A short word on a patch: a `Label`.
Widget Badge(Wording wording = {}, Color color = theme::control);
/// A key or button of a device: a `Label`.
Widget KeyCap(Wording wording = {});
/// A line of a conversation, at the left or the right of its column: a `Label`.
Widget SpeechBubble(Wording wording, bool isLeft);
/// A name over a value.
Widget StatTile(Wording name, Widget value);
/// A `Picture` to `SetFill`.
Widget Bar(Color color = theme::action, float fill = 0);
/// A `Picture` to `SetFill`, as a ring.
Widget RingBar(Color color = theme::action, float fill = 0, float size = 96);

/// Turns for as long as it shows.
Widget Spinner();

// Settings and entry

/// A name at the left and its control at the right.
Widget SettingRow(Wording name, Widget control);
/// A `Toggle`.
Widget Switch(std::function<void(bool)> onChange = {});
/// A `Slider`.
Widget SliderBar(Slider::Range range = {}, std::function<void(float)> onChange = {});
/// A `ColorPicker`: a field of saturation and brightness named "colour field" over a hue slider named "hue".
Widget ColorPickerView(std::function<void(Color)> onChange = {});
/// A `Selector` that opens a list, whose buttons are named "option 0", "option 1" and so on.
Widget DropDown(std::vector<Wording> options = {}, std::function<void(int)> onChange = {});
/// A `Selector` between two arrows named "previous" and "next".
Widget Stepper(std::vector<Wording> options = {}, std::function<void(int)> onChange = {});
/// A `Selector` with all its options in sight, named "tab 0", "tab 1" and so on.
Widget Tabs(std::vector<Wording> options = {}, std::function<void(int)> onChange = {});
/// Each a `TextField`.
Widget TextInput(Wording placeholder = {}, std::size_t maxLength = 40);
Widget ParagraphInput(Wording placeholder = {}, std::size_t maxLength = 500);
Widget NumberInput(Wording placeholder = {});

// The computer and the tablet

/// A light page under a coloured bar with an icon and a title, holding its children in a column.
Widget WebPage(std::string icon, Wording title, Widgets children, Color accent = theme::video);
Widget WebCard(Widgets children = {});
Widget WebHeading(Wording wording = {});
Widget WebText(Wording wording = {});

}  // namespace forecourt
