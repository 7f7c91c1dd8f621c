/*
 * Defines the look of the interface as small builders that return widgets: texts, buttons, panels,
 * dialogs, inputs and the lighter pages of web sites. Most builders start from a simpler one and
 * then set some of its properties again, and the later setting wins, so the order in a chain
 * matters. Controls take an optional callback, which is added as a listener if it is not empty.
 * Drop-down, stepper and tabs share one Selector setup and differ in a `dress` function, which
 * must attach its listeners before the options are set. Switches, sliders and the colour picker
 * paint themselves through a painter function.
 */
#include "content/screens/Theme.h"

#include <fmt/core.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Focus.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Selector.h"
#include "engine/canvas/TextField.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Time.h"

namespace forecourt {

using namespace theme;

namespace {

constexpr Color clear{1, 1, 1, 0};
// settingWidth is the least width of controls that show a value, which keeps them equally wide
// when they stand under each other in a settings list.
constexpr float smallGap = 10, settingWidth = 380, barHeight = 16, knobRadius = 17;
/// The room that a focus ring takes round its control.
constexpr float ringRoom = 10;

TextStyle Set(float size, FontWeight weight, Color color) { return {.size = size, .weight = weight, .color = color}; }

// The lettering begins slightly larger than body text and may shrink to smallSize, so a long
// translation can still fit its button.
Widget ButtonText(Wording wording, Color color) {
    return Text(std::move(wording), Set(textSize + 2, FontWeight::Bold, color))
        .TextAligned(TextAlign::Centre)
        .Styled([](TextStyle& style) {
            style.minSize = smallSize;
            style.lineHeight = 1.1f;
        });
}

Widget TextButton(const std::string& icon, const Wording& wording, Color face, Color lettering, Callback onClick) {
    Widgets content;
    // An empty icon means a button with text alone. The two-argument PrimaryButton and
    // SecondaryButton rely on this by passing "".
    if (!icon.empty()) content.push_back(Glyph(icon, lettering));
    content.push_back(ButtonText(wording, lettering));
    return Clickable(content, std::move(onClick))
        .Named(wording.text.empty() ? "button" : wording.text)
        .Height(buttonHeight)
        .Padding({padding, 4})
        .Gap(12)
        .Background(face)
        .Rounded(controlRadius);
}

/// The ground of a control that shows a value.
Widget& Sunk(Widget& widget) {
    // Takes and returns a reference to the caller's widget, so callers need a named variable and
    // cannot pass a temporary. Settings made after it replace its own, as InputOf does with the
    // background.
    return widget.Height(controlHeight).MinWidth(settingWidth).Background(control).Rounded(controlRadius);
}

void PaintKnob(Overlay& overlay, Vec2 centre) {
    const Rect knob = Rect::Around(centre, Vec2(knobRadius * 2));
    // The shadow is drawn first so that it lies under the knob.
    overlay.Shadow(knob, fullyRound, {.blur = 6, .offset = {0, 2}});
    overlay.Box(knob, {.color = text, .corners = fullyRound});
}

/// A selector whose face `dress` makes and keeps up to date.
Widget SelectorOf(std::string name, Widgets face, std::vector<Wording> options, std::function<void(int)> onChange,
                  std::function<void(Selector&)> dress) {
    // The common frame of drop-down, stepper and tabs. `face` is what the control holds at first
    // and may be empty, as it is for tabs.
    Widget widget = Widget::Of<Selector>(std::move(name));
    return Sunk(widget)
        .Flowing(Flow::Row)
        .AlignChildren(Align::Centre)
        .Holding(std::move(face))
        .With<Selector>([=](Selector& selector) {
            // The order matters: `dress` adds the listeners that draw the choice, and SetOptions
            // comes last so that they hear of the first options. Set earlier, the options would
            // leave a new control blank. A pressed scale of 1 keeps the wide control from
            // shrinking under a press.
            selector.feedback.pressedScale = 1;
            if (onChange) selector.changed.Add(onChange);
            dress(selector);
            selector.SetOptions(options);
        });
}

Widget ChosenText() { return BodyText().OneLine(smallSize).Width(0).Grow(); }

void ShowChosen(Selector& selector) {
    // Writes to the first Label found under the selector, so ChosenText must come before any other
    // label in the face. The listener belongs to the selector it captures, so the reference cannot
    // outlive it.
    selector.refreshed.Add([&selector] { selector.GetNode().GetInChildren<Label>()->Set(selector.Chosen()); });
}

Widget Option(Selector& selector, int index) {
    // Worked out once, when the list opens. That is enough, because OpenOptions makes new rows at
    // each opening and a choice closes the list.
    const bool isChosen = index == selector.GetValue();
    return Clickable({BodyText(selector.Options()[index]).OneLine(smallSize).Grow().Tinted(isChosen ? action : text),
                      Glyph("check", action).Hidden(!isChosen)})
        .Named(fmt::format("option {}", index))
        .Height(controlHeight - ringRoom)
        .Padding({gap, 0})
        .Rounded(controlRadius - 4)
        .With<Button>([owner = Ref(selector), index](Button& button) {
            button.clicked.Add([&button, owner, index] {
                // Goes up from the row to the scrolling list and from there to the popover's own
                // stack, which is what has to go. Another layer between them would change the
                // number of steps. The handler still reads its captures afterwards, so Destroy has
                // to leave the button in place until it returns.
                button.Parent()->Parent()->GetNode().Destroy();
                // The list is not part of the selector, so the selector may be gone by the time of
                // the click. The Ref is tested for that.
                if (owner) owner->Choose(index);
            });
        });
}

void OpenOptions(Selector& selector) {
    constexpr float tallestList = 460;
    Widgets options;
    for (int i = 0; i < std::ssize(selector.Options()); ++i) options.push_back(Option(selector, i));
    // Without options there is nothing to show, and the lookup of the chosen button below would
    // reach outside an empty list.
    if (options.empty()) return;
    // The list is at least as wide as the control it belongs to. It grows with its rows up to 460
    // units, and beyond that the rows scroll.
    const Element& list = MountPopover(selector, Stack({Scrolling(options).Padding(gap).Gap(2)})
                                                     .Named("options")
                                                     .MinWidth(selector.Size().x)
                                                     .MaxHeight(tallestList)
                                                     .Background(control)
                                                     .Border(2, raised)
                                                     .Rounded(controlRadius)
                                                     .Shadowed({.blur = 28, .offset = {0, 10}})
                                                     .EasingIn({.offset = {0, -12}}));
    // Puts the focus on the current choice. This works because each option makes exactly one
    // Button, so the buttons found are in the same order as the options and the selector's value
    // is an index into both.
    Focus::Set(*list.GetNode().GetAllInChildren<Button>()[selector.GetValue()]);
}

Widget Arrow(std::string name, std::string icon, int by) {
    // The arrows cannot take the focus, so a pad or keyboard stays on the selector as a whole,
    // which steps sideways by itself. The selector is looked up on the click, when the arrow has
    // its parent.
    return Clickable({Glyph(std::move(icon))})
        .Named(std::move(name))
        .Size(controlHeight)
        .Rounded(controlRadius)
        .Unfocusable()
        .With<Button>([by](Button& button) {
            button.clicked.Add([&button, by] { button.GetNode().GetInParents<Selector>()->Step(by); });
        });
}

void MakeTabs(Selector& selector) {
    // Starts afresh whenever the options change, so old tabs and their captured numbers do not
    // linger.
    selector.GetNode().DestroyChildren();
    for (int i = 0; i < std::ssize(selector.Options()); ++i) {
        const Widget name = BodyText(selector.Options()[i]).Bold().OneLine(readableSize);
        Mount(selector, Clickable({name}, [&selector, i] { selector.Choose(i); })
                            .Named(fmt::format("tab {}", i))
                            .Grow()
                            .Padding({smallGap, 0})
                            .Rounded(controlRadius - 4)
                            .Unfocusable());
    }
}

void MarkChosenTab(Selector& selector) {
    int index = 0;
    // Tabs that MakeTabs has just destroyed can still be found here. They are skipped without
    // counting: with three old tabs and two new ones, the first new tab gets index 0 and not 3, so
    // it matches the selector's value.
    for (Button* tab : selector.GetNode().GetAllInChildren<Button>()) {
        if (tab->IsDestroyed()) continue;
        const bool isChosen = index++ == selector.GetValue();
        tab->SetColor(isChosen ? text : clear);
        tab->GetNode().GetInChildren<Label>()->SetColor(isChosen ? ink : quiet);
    }
}

Widget InputOf(TextField::Content content, Wording placeholder, std::optional<std::size_t> maxLength) {
    // `content` decides what can be typed, and an absent maxLength leaves the field's own limit as
    // it is. The darker background and the border replace the plain ground that Sunk gives.
    Widget widget = Widget::Of<TextField>("field", content);
    return Sunk(widget).Padding({20, 14}).Background(ink).Border(2, raised).With<TextField>([=](TextField& field) {
        field.SetStyle(Set(textSize, FontWeight::Medium, text));
        field.placeholder = placeholder;
        field.caretColor = action;
        field.feedback.hoverTint.a /= 2;
        if (maxLength) field.maxLength = *maxLength;
    });
}

}  // namespace

Widget Title(Wording wording) { return Text(std::move(wording), Set(titleSize, FontWeight::Bold, text)); }

Widget Heading(Wording wording) { return Text(std::move(wording), Set(headingSize, FontWeight::Bold, text)); }

Widget BodyText(Wording wording) { return Text(std::move(wording), Set(textSize, FontWeight::Medium, text)); }

Widget QuietText(Wording wording) { return Text(std::move(wording), Set(smallSize, FontWeight::Medium, quiet)); }

Widget Caption(Wording wording) {
    return Text(std::move(wording),
                {.size = smallSize, .weight = FontWeight::Bold, .color = action, .letterSpacing = 0.06f});
}

Widget Price(Wording wording) { return Title(std::move(wording)).Tinted(money).OneLine(smallSize); }

Widget Glyph(std::string icon, Color color) { return Icon(std::move(icon), iconSize).Tinted(color); }

Widget GlassPanel(Widgets children) {
    return Column(std::move(children))
        .Named("panel")
        .Padding(padding)
        .Gap(gap)
        .Background(panel)
        .Rounded(panelRadius)
        .Shadowed();
}

Widget Well(Widgets children) {
    return Column(std::move(children)).Padding({18, 14}).Gap(smallGap).Background(well).Rounded(controlRadius);
}

Widget TitleBar(Wording title, Callback onClose) {
    // Without a callback there is no close button, and the title has the bar to itself.
    Widgets parts{Title(std::move(title)).Named("title").OneLine(textSize).Grow()};
    if (onClose) parts.push_back(IconButton("close", std::move(onClose)));
    return Row(parts).Gap(gap);
}

Widget Dialog(Wording title, Widgets children, Callback onClose, float width) {
    // The name is copied first, because the title is moved away in the next statement.
    const std::string name = title.text;
    // The outer stack covers the screen with the scrim and is modal, and the panel inside it
    // carries the content. The title bar goes in first and Holding adds the children below it. The
    // settings after that replace GlassPanel's own background, padding and gap.
    return Stack({GlassPanel({TitleBar(std::move(title), std::move(onClose))})
                      .Holding(std::move(children))
                      .At(anchor::centre)
                      .Margin(margin)
                      .Background(ink)
                      .Border(2, control)
                      .Width(width)
                      .Padding(margin)
                      .Gap(padding)
                      .EasingIn({.offset = {0, 24}, .scale = 0.96f})})
        .Named(name.empty() ? "dialog" : name)
        .At(anchor::whole)
        .Background(scrim)
        .Bleeding()
        .EasingIn()
        .Modal();
}

Widget SidePanel(Anchor side, Widgets children) {
    constexpr float width = 600, slide = 60;
    // The panel slides in from its own edge: an anchor with min.x 0 starts 60 units to the left,
    // one with min.x 1 starts 60 to the right. An anchor at exactly 0.5 counts as right.
    return GlassPanel(std::move(children))
        .At(side)
        .Margin(margin)
        .Width(width)
        .EasingIn({.offset = {side.min.x < 0.5f ? -slide : slide, 0}})
        .Navigable();
}

Widget ScrollList(Widgets rows) {
    // It reaches out into the padding round it, to have room for focus rings and its bar.
    constexpr float barRoom = 20;
    // The negative margins and the padding cancel out, so the rows stay where they would be
    // without them: -10 and 10 on the left, -20 and 20 on the right, where the bar goes. What is
    // gained is room inside the clipped area.
    return Scrolling(std::move(rows))
        .Grow()
        .Gap(12)
        .Margin({-ringRoom, -ringRoom, -barRoom, -ringRoom})
        .Padding({ringRoom, ringRoom, barRoom, ringRoom})
        .With<ScrollView>([](ScrollView& list) { list.barColor = quiet.WithAlpha(0.6f); });
}

Widget Divider() { return Stack().Named("divider").Height(2).Background(quiet.WithAlpha(0.2f)); }

Widget PrimaryButton(Wording wording, Callback onClick) {
    return PrimaryButton("", std::move(wording), std::move(onClick));
}

Widget PrimaryButton(std::string icon, Wording wording, Callback onClick) {
    // A primary button asks for the first focus, so a screen should have one main action among
    // those visible together. Its hover tint is doubled in strength compared with the other text
    // buttons.
    return TextButton(icon, wording, action, ink, std::move(onClick)).FocusedFirst().With<Button>([](Button& button) {
        button.feedback.hoverTint.a *= 2;
    });
}

Widget SecondaryButton(Wording wording, Callback onClick) {
    return SecondaryButton("", std::move(wording), std::move(onClick));
}

Widget SecondaryButton(std::string icon, Wording wording, Callback onClick) {
    return TextButton(icon, wording, control, text, std::move(onClick));
}

Widget VideoButton(Wording wording, Callback onClick) {
    return TextButton("ondemand_video", wording, video, text, std::move(onClick));
}

Widget IconButton(std::string icon, Callback onClick) {
    // The icon is used twice, for the picture and for the widget's name, so it is copied and not
    // moved. Equal sides with full rounding make the button a circle.
    return Clickable({Icon(icon, iconSize + 4).Tinted(text)}, std::move(onClick))
        .Named(icon)
        .Size(buttonHeight)
        .Background(control)
        .Rounded(fullyRound);
}

Widget HudButton(std::string icon, Callback onClick) {
    return IconButton(std::move(icon), std::move(onClick)).Background(panel).Shadowed().Unfocusable();
}

// The content starts at the left instead of the centre. The press shrinks the button very little,
// since on a wide row a small scale already moves the ends a long way.
Widget ListButton(Widgets children, Callback onClick) {
    return Clickable(std::move(children), std::move(onClick))
        .Justify(Align::Start)
        .MinHeight(buttonHeight)
        .Padding({20, smallGap})
        .Gap(gap)
        .Background(control)
        .Rounded(controlRadius)
        .With<Button>([](Button& button) { button.feedback.pressedScale = 0.985f; });
}

Widget ButtonRow(Widgets buttons) {
    return Row(std::move(buttons)).Gap(gap).With([](Node& row) {
        // Shares the row equally among buttons that have neither a width nor a growth of their
        // own, and leaves the others as they are. The single button of StartScreen gets a growth
        // of 1 this way and fills its row of 340. Each child must have an Element.
        for (const Node* child : row.Children())
            if (Layout& layout = child->Get<Element>()->EditLayout(); !layout.width && layout.grow == 0)
                layout.grow = 1;
    });
}

Widget Spinner() {
    return Stack().Size(56).Painted([](Overlay& overlay, const Rect& rect) {
        // Turns 300 degrees a second, a full round in 1.2 seconds: after 2 seconds the angle is
        // 600 - 360 = 240. The remainder is taken before the cast to float, so the motion stays
        // smooth when the clock has grown large.
        const auto turned = static_cast<float>(std::fmod(Time::RealNow() * 300, 360));
        overlay.Arc({rect.Centre(), 20, 28}, theme::control);
        overlay.Arc({rect.Centre(), 20, 28, turned, 110, 0, true}, theme::action);
    });
}

Widget Pill(Widgets children) {
    return Row(std::move(children))
        .Named("pill")
        .MinHeight(62)
        .Padding({26, smallGap})
        .Gap(12)
        .Background(panel)
        .Rounded(fullyRound)
        .Shadowed()
        .PassThrough();
}

Widget Badge(Wording wording, Color color) {
    // Picks dark or light lettering by the sum of the channels, which runs from 0 to 3. A ground
    // of 0.9, 0.7, 0.2 adds up to 1.8 and gets ink, while 0.2, 0.3, 0.5 adds up to 1.0 and gets
    // the light text colour.
    const bool isLight = color.r + color.g + color.b > 1.5f;
    return Text(std::move(wording), Set(smallSize, FontWeight::Bold, isLight ? ink : text))
        .OneLine()
        .Padding({gap, 6})
        .Background(color)
        .Rounded(smallGap);
}

Widget KeyCap(Wording wording) {
    return Badge(std::move(wording), text).TextAligned(TextAlign::Centre).MinWidth(48).Padding({12, 6});
}

Widget SpeechBubble(Wording wording, bool isLeft) {
    // The corners run clockwise from the top left. The lower corner on the speaker's side gets the
    // small radius and looks like a tail, and the indent keeps the bubble off the opposite edge.
    constexpr float radius = panelRadius, tail = 4, indent = 64;
    return BodyText(std::move(wording))
        .Named("bubble")
        .AlignSelf(isLeft ? Align::Start : Align::End)
        .Margin({isLeft ? 0 : indent, 0, isLeft ? indent : 0, 0})
        .Padding({24, 14})
        .Background(isLeft ? video : control)
        .Rounded({radius, radius, isLeft ? radius : tail, isLeft ? tail : radius})
        .EasingIn({.offset = {0, gap}});
}

Widget StatTile(Wording name, Widget value) {
    return Well({QuietText(std::move(name)).OneLine(readableSize), std::move(value)}).Gap(0);
}

Widget Bar(Color color, float fill) {
    return Stack({Filled(color, {.amount = fill}).Rounded(fullyRound)})
        .Named("bar")
        .Height(barHeight)
        .Background(control)
        .Rounded(fullyRound);
}

Widget RingBar(Color color, float fill, float size) {
    // The track is a border and the fill is a ring of the same width, so the fill covers the track
    // exactly. A size of 80 gives a width of 10.
    const float width = size / 8;
    return Stack({Filled(color, {.amount = fill})
                      .With<Picture>([=](Picture& ring) { ring.ringWidth = width; })
                      .PassThrough()})
        .Named("ring")
        .Size(size)
        .Border(width, control)
        .Rounded(fullyRound);
}

Widget SettingRow(Wording name, Widget control) {
    // Copied before the name is moved into the text.
    const std::string rowName = name.text;
    return Row({BodyText(std::move(name)).Grow(), std::move(control)}).Named(rowName).MinHeight(controlHeight).Gap(gap);
}

Widget Switch(std::function<void(bool)> onChange) {
    return Widget::Of<Toggle>("switch").Size(92, 50).Rounded(fullyRound).With<Toggle>([=](Toggle& toggle) {
        if (onChange) toggle.changed.Add(onChange);
        // The painter is stored in the toggle that it captures, so the reference lives as long as
        // it is needed. OnShare runs from 0 for off to 1 for on and drives both colour and knob,
        // so the two move together.
        toggle.painter = [&toggle](Overlay& overlay, const Rect& rect) {
            const Color track = Lerp(raised, good, toggle.OnShare());
            overlay.Box(rect, {.color = toggle.IsHovered() ? track.Shaded(1.12f) : track, .corners = fullyRound});
            // Half the height is also the knob's distance from either end. On the 92 by 50 switch
            // its centre goes from 25 to 67. This takes the rect to begin at 0, 0.
            const float end = rect.Centre().y;
            PaintKnob(overlay, {Lerp(end, rect.max.x - end, toggle.OnShare()), end});
        };
    });
}

Widget SliderBar(Slider::Range range, std::function<void(float)> onChange) {
    // The padding and the painted track use the same inset, 17 + 6 = 23, so the knob keeps 6 units
    // clear of the edge at both ends. On a slider 380 wide the track runs from 23 to 357, and a
    // share of 0.5 puts the knob at 190.
    constexpr float inset = knobRadius + 6, trackWidth = 10;
    return Widget::Of<Slider>("slider", range)
        .Height(52)
        .MinWidth(settingWidth)
        .Padding({inset, 0})
        .Rounded(fullyRound)
        .With<Slider>([=](Slider& slider) {
            if (onChange) slider.changed.Add(onChange);
            slider.painter = [&slider](Overlay& overlay, const Rect& rect) {
                const Vec2 start{inset, rect.Centre().y}, end{rect.max.x - inset, start.y};
                const Vec2 knob = Lerp(start, end, slider.Share());
                overlay.Line(start, end, trackWidth, raised);
                // Drawn after the full track so that the part up to the knob covers it, with the
                // knob on top of both.
                overlay.Line(start, knob, trackWidth, action);
                PaintKnob(overlay, knob);
            };
        });
}

Widget ColorPickerView(std::function<void(Color)> onChange) {
    constexpr float fieldHeight = 260, hueHeight = 52, hueTrack = 22, inset = knobRadius + 6;
    const auto paintField = [](ColorField& field) {
        field.painter = [&field](Overlay& overlay, const Rect& rect) {
            const ColorPicker* picker = field.Picker();
            // A field that has no picker yet has no colour to show, so it paints nothing.
            if (!picker) return;
            const ColorPicker::Hsv hsv = picker->GetHsv();
            const Color pure = ColorPicker::FromHsv({hsv.x, 1, 1});
            // Two layers make the field: white to the pure hue from left to right for saturation,
            // then clear to black downwards for brightness.
            overlay.Box(
                rect, {.color = {1, 1, 1, 1}, .endColor = pure, .gradient = Towards::Right, .corners = controlRadius});
            overlay.Box(rect, {.color = {0, 0, 0, 0}, .endColor = Color{0, 0, 0, 1}, .corners = controlRadius});
            // Saturation goes to the right and brightness upwards, hence the swapped ends for y.
            // On a field of 380 by 260, a saturation of 0.25 and a brightness of 0.5 put the spot
            // at 95, 130.
            const Vec2 spot{Lerp(rect.min.x, rect.max.x, hsv.y), Lerp(rect.max.y, rect.min.y, hsv.z)};
            const Rect knob = Rect::Around(spot, Vec2(knobRadius * 2.4f));
            overlay.Shadow(knob, fullyRound, {.blur = 6, .offset = {0, 2}});
            overlay.Box(knob,
                        {.color = picker->GetColor(), .corners = fullyRound, .borderWidth = 5, .borderColor = text});
        };
    };
    const auto paintHue = [](Slider& slider) {
        slider.painter = [&slider](Overlay& overlay, const Rect& rect) {
            const float left = inset, right = rect.max.x - inset, middle = rect.Centre().y;
            // A gradient between two colours cannot show the whole circle of hues, but within one
            // sixth of it a single channel changes evenly. Six boxes from 0 to 1/6, 1/6 to 2/6 and
            // so on therefore give the true hues.
            for (int sixth = 0; sixth < 6; ++sixth) {
                const float from = Lerp(left, right, sixth / 6.f), to = Lerp(left, right, (sixth + 1) / 6.f);
                // Just the outer ends are rounded: the left corners of the first box and the right
                // corners of the last.
                const Corners ends{sixth == 0 ? hueTrack / 2 : 0, sixth == 5 ? hueTrack / 2 : 0,
                                   sixth == 5 ? hueTrack / 2 : 0, sixth == 0 ? hueTrack / 2 : 0};
                // Each box but the last reaches one unit into the next, so no gap shows where they
                // meet.
                overlay.Box({{from, middle - hueTrack / 2}, {to + (sixth < 5 ? 1 : 0), middle + hueTrack / 2}},
                            {.color = ColorPicker::FromHsv({sixth / 6.f, 1, 1}),
                             .endColor = ColorPicker::FromHsv({(sixth + 1) / 6.f, 1, 1}),
                             .gradient = Towards::Right,
                             .corners = ends});
            }
            PaintKnob(overlay, {Lerp(left, right, slider.Share()), middle});
        };
    };
    return Widget::Of<ColorPicker>("colour picker")
        .Flowing(Flow::Column)
        .Gap(gap)
        .MinWidth(settingWidth)
        .Holding({Widget::Of<ColorField>("colour field")
                      .Height(fieldHeight)
                      .Rounded(controlRadius)
                      .With<ColorField>(paintField),
                  Widget::Of<Slider>("hue", Slider::Range{0, 1})
                      .Height(hueHeight)
                      .Padding({inset, 0})
                      .Rounded(fullyRound)
                      .With<Slider>(paintHue)})
        .With<ColorPicker>([=](ColorPicker& picker) {
            // The picker takes the slider from among its own children, so this has to run once the
            // hue slider is in place. The slider's range of 0 to 1 is the hue itself.
            picker.UseHueSlider(*picker.GetNode().GetInChildren<Slider>());
            if (onChange) picker.changed.Add(onChange);
        });
}

Widget DropDown(std::vector<Wording> options, std::function<void(int)> onChange) {
    // The face shows the choice, and a click builds the list of options anew.
    const auto dress = [](Selector& selector) {
        ShowChosen(selector);
        selector.clicked.Add([&selector] { OpenOptions(selector); });
    };
    return SelectorOf("drop-down", {ChosenText(), Glyph("expand_more", quiet)}, std::move(options), std::move(onChange),
                      dress)
        .Padding({24, 0, gap, 0});
}

Widget Stepper(std::vector<Wording> options, std::function<void(int)> onChange) {
    const auto dress = [](Selector& selector) {
        // A click on the face outside the arrows also moves one option on, and stepsSideways lets
        // the selector step with left and right.
        ShowChosen(selector);
        selector.stepsSideways = true;
        selector.clicked.Add([&selector] { selector.Step(1); });
    };
    const Widgets face{Arrow("previous", "chevron_left", -1), ChosenText().TextAligned(TextAlign::Centre),
                       Arrow("next", "chevron_right", 1)};
    return SelectorOf("stepper", face, std::move(options), std::move(onChange), dress);
}

Widget Tabs(std::vector<Wording> options, std::function<void(int)> onChange) {
    const auto dress = [](Selector& selector) {
        // The face starts empty: the options' listener makes the tabs and the refresh listener
        // colours them. The selector's own hover tint is cleared, since the separate tabs react to
        // the pointer.
        selector.stepsSideways = true;
        selector.feedback.hoverTint = clear;
        selector.optionsChanged.Add([&selector] { MakeTabs(selector); });
        selector.refreshed.Add([&selector] { MarkChosenTab(selector); });
    };
    return SelectorOf("tabs", {}, std::move(options), std::move(onChange), dress)
        .Padding(6)
        .AlignChildren(Align::Stretch);
}

Widget TextInput(Wording placeholder, std::size_t maxLength) {
    return InputOf(TextField::Content::Line, std::move(placeholder), maxLength);
}

Widget ParagraphInput(Wording placeholder, std::size_t maxLength) {
    // The height set here replaces the single-line one from Sunk and makes room for three times as
    // much.
    return InputOf(TextField::Content::Paragraph, std::move(placeholder), maxLength).Height(3 * controlHeight);
}

Widget NumberInput(Wording placeholder) { return InputOf(TextField::Content::WholeNumber, std::move(placeholder), {}); }

Widget WebPage(std::string icon, Wording title, Widgets children, Color accent) {
    // The header rounds its top corners by the same radius as the page, so its colour does not
    // stick out there, and its bottom stays square against the content.
    return Column({Row({Glyph(std::move(icon)), Heading(std::move(title)).OneLine(smallSize).Grow()})
                       .Height(buttonHeight)
                       .Padding({padding, 0})
                       .Gap(gap)
                       .Background(accent)
                       .Rounded({panelRadius, panelRadius, 0, 0}),
                   Column(std::move(children)).Grow().Padding(padding).Gap(gap)})
        .Named("page")
        .Background(page)
        .Rounded(panelRadius);
}

Widget WebCard(Widgets children) {
    return Column(std::move(children))
        .Padding(20)
        .Gap(smallGap)
        .Background(paper)
        .Rounded(controlRadius)
        .Shadowed({.color = ink.WithAlpha(0.14f), .blur = 8, .offset = {0, 2}});
}

Widget WebHeading(Wording wording) { return Heading(std::move(wording)).Tinted(ink); }

Widget WebText(Wording wording) { return BodyText(std::move(wording)).Tinted(quietInk); }

}  // namespace forecourt
