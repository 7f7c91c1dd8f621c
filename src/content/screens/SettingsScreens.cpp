/*
 * Builds the settings dialog with its four pages, and the dialog that picks a language. Controls
 * pass each change straight to SettingsPanel by a Select method, and the panel reaches them
 * through bound fields to show the current values. Pages lie in one stack and share panel.panels,
 * from which the tabs choose. Rows for rebinding and the control style have rule objects of their
 * own, RebindButton and NewQualitySettings, set up while their widgets are built. Save stores and
 * closes, while the other ways out only close.
 */
#include "content/screens/SettingsScreens.h"

#include <fmt/format.h>

#include "content/screens/Prompts.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Selector.h"
#include "engine/canvas/Toggle.h"
#include "game/core/Language.h"
#include "game/ui/LanguageCanvas.h"
#include "game/ui/RebindButton.h"
#include "game/ui/SettingsPanel.h"

namespace forecourt {
namespace {

// Shared by the sliders, the resolution list, the language row and the control styles, so their
// edges line up down a page.
constexpr float controlWidth = 460;

// Binding each page to the same list gives the panel one entry per tab, so pages must be added in
// the order of the tabs.
Widget Page(SettingsPanel& panel, Widgets rows) { return Column(std::move(rows)).Gap(theme::gap).Bind(panel.panels); }

Widget SliderRow(SettingsPanel& panel, const char* key, Ref<Slider>& slider, void (SettingsPanel::*select)(float),
                 Slider::Range range = {}) {
    // bind_front joins the method to the panel, leaving a call that takes only the value: moving
    // the music slider to .5 calls panel.SelectMusicVolume(.5f). It stores the panel's address, so
    // the panel must outlive the slider.
    return SettingRow(key, SliderBar(range, std::bind_front(select, &panel)).Width(controlWidth).Bind(slider));
}

// Works as SliderRow does, with a bool in place of the number.
Widget SwitchRow(SettingsPanel& panel, const char* key, Ref<Toggle>& toggle, void (SettingsPanel::*select)(bool)) {
    return SettingRow(key, Switch(std::bind_front(select, &panel)).Bind(toggle));
}

// The quality slider ends at Settings::lowestQuality, so a larger value means a plainer picture.
// The resolution list starts empty and is filled through its bound field; its handler gets an
// index, which has meaning only against the list filled in there.
Widget GraphicsPage(SettingsPanel& panel) {
    return Page(
        panel, {
                   SliderRow(panel, "ui_settings_quality", panel.qualitySlider, &SettingsPanel::SelectQualitySldier,
                             {0, Settings::lowestQuality, 1}),
                   SettingRow("ui_settings_resolution", DropDown({}, [&](int index) { panel.SelectResolution(index); })
                                                            .Width(controlWidth)
                                                            .Bind(panel.resolutionDropdown)),
                   SwitchRow(panel, "ui_settings_fullScreen", panel.fullScreenToggle, &SettingsPanel::SelectFullScreen),
                   SwitchRow(panel, "ui_settings_vsync", panel.vsyncToggle, &SettingsPanel::SelectVsync),
               });
}

// All five sliders leave out the range and so share the default one of Slider::Range.
Widget SoundPage(SettingsPanel& panel) {
    return Page(
        panel,
        {
            SliderRow(panel, "ui_settings_mainVolume", panel.mainVolumeSlider, &SettingsPanel::SelectMainVolume),
            SliderRow(panel, "ui_settings_music", panel.musicVolumeSlider, &SettingsPanel::SelectMusicVolume),
            SliderRow(panel, "ui_settings_effects", panel.effectVolumeSlider, &SettingsPanel::SelectEffectVolume),
            SliderRow(panel, "ui_settings_carIn", panel.carInVolumeSlider, &SettingsPanel::SelectCarInVolume),
            SliderRow(panel, "ui_settings_carOut", panel.carOutVolumeSlider, &SettingsPanel::SelectCarOutVolume),
        });
}

/// How a touch screen drives: an option for each style, its mark first.
Widget ControlStylePicker() {
    return Widget::RuledBy<NewQualitySettings>([](NewQualitySettings& picker) {
        // The position is the number given to ChangeControl: 0 for buttons, 1 for the wheel and 2
        // for tilting. Reordering the entries would change what a click selects.
        const std::pair<const char*, const char*> styles[] = {{"swipe", "ui_settings_control_buttons"},
                                                              {"sports_esports", "ui_settings_control_wheel"},
                                                              {"screen_rotation", "ui_settings_control_tilt"}};
        Widgets options;
        for (int index = 0; const auto& [icon, name] : styles) {
            // The hidden outline has to stay the first child, as the mark of the chosen style. It
            // covers the whole option, so it lets presses through to the button. The index is
            // captured by value, since by reference every option would refer to a counter that
            // moves on and then disappears.
            options.push_back(Clickable({Stack()
                                             .At(anchor::whole)
                                             .Rounded(theme::controlRadius)
                                             .Border(4, theme::action)
                                             .PassThrough()
                                             .Hidden(),
                                         Glyph(icon), QuietText(name).OneLine()},
                                        [&picker, index] { picker.ChangeControl(index); })
                                  .Named(fmt::format("control {}", index))
                                  .Width(0)
                                  .Grow()
                                  .Height(theme::controlHeight + 40)
                                  .Gap(4)
                                  .Background(theme::control)
                                  .Rounded(theme::controlRadius)
                                  .Bind(picker.controls));
            // Raised only here, because both the handler and the name above need the same number.
            ++index;
        }
        return Row(std::move(options)).Gap(theme::gap / 2).Width(controlWidth);
    });
}

Widget GamePage(SettingsPanel& panel) {
    // The arrows step through the languages one at a time, while the middle button shows the
    // current one and asks for the full list.
    const Widget language =
        Row({
                IconButton("chevron_left", [&] { panel.SelectLanguagePrevious(); }).Named("previous"),
                ListButton({BodyText().OneLine().Bind(panel.currentLangaugeText)}, [&] { panel.ShowLanguagePanel(); })
                    .Justify(Align::Centre)
                    .Grow()
                    .Named("all languages"),
                IconButton("chevron_right", [&] { panel.SelectLanguageNext(); }).Named("next"),
            })
            .Gap(theme::gap / 2)
            .Width(controlWidth);
    // The limits of the sensitivity come from Settings, so the slider follows them if they change.
    return Page(panel, {
                           SettingRow("ui_language", language),
                           SliderRow(panel, "ui_settings_sensitivity", panel.mouseSensitivitySlider,
                                     &SettingsPanel::SelectMouseSensitivity,
                                     {Settings::leastSensitivity, Settings::mostSensitivity, 1}),
                           SwitchRow(panel, "ui_settings_vibration", panel.haptic, &SettingsPanel::SelectVibration),
                           SwitchRow(panel, "ui_settings_engineOff", panel.carExitOffEngine,
                                     &SettingsPanel::SelectOffEngineExitCar),
                           SettingRow("ui_settings_control", ControlStylePicker()),
                       });
}

/// The actions that a player may give other keys, and what each is called.
struct Rebindable {
    // Written as "Map/Action"; RowName cuts off the map at the first slash.
    const char* action;
    // A text key, not the text itself.
    const char* title;
};

// Listed for the keyboard and the pad, but not for the wheel. The order is that of the rows on the
// page.
constexpr Rebindable walking[] = {
    {"Player/Move", "ui_controls_move"},           {"Player/Run", "ui_controls_run"},
    {"Player/Jump", "ui_controls_jump"},           {"Player/Interact", "ui_controls_interact"},
    {"Player/LeftClick", "ui_controls_use"},       {"Player/DropItem", "ui_controls_putAway"},
    {"Player/OpenInventory", "ui_controls_items"}, {"Player/SkillPanel", "ui_controls_skills"},
};
// Listed for all three devices. Action names must match the input maps to the letter, spaces and
// slashes included.
constexpr Rebindable driving[] = {
    {"Car/Throttle", "ui_dragRace_helpGas"},   {"Car/Brake", "ui_dragRace_helpBrake"},
    {"Car/Steering", "ui_controls_steer"},     {"Car/Handbrake", "ui_controls_handbrake"},
    {"Car/Start/Stop Engine", "drive_engine"}, {"Car/ExitCar", "drive_exit"},
    {"Car/Change Camera", "drive_camera"},     {"Car/Low Beam Lights", "drive_lights"},
    {"Car/Horn", "ui_controls_horn"},          {"Car/NOS", "ui_controls_nitrous"},
};

/// "keyboard Interact", "pad Throttle".
/// A pad's button in a row is drawn large enough to tell its letters and shapes apart.
constexpr float padPictureSide = 72, rowRoomForPicture = 12;

// The kinds are looked up by the number of the device, so their order must follow the Device enum,
// and a device numbered above 3 would read past the end.
std::string RowName(Device device, std::string_view action) {
    const std::string_view kinds[] = {"keyboard", "pad", "ps pad", "wheel"};
    // Cuts at the first slash only, so "Car/Start/Stop Engine" becomes "Start/Stop Engine". With
    // no slash, find gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return fmt::format("{} {}", kinds[static_cast<int>(device)], action.substr(action.find('/') + 1));
}

Widget RebindRow(SettingsPanel& panel, RebindPanel& page, Device device, const Rebindable& row,
                 const std::shared_ptr<const GamePadIcons>& icons) {
    // Picks the list that the row's button joins, so that the page can show one device at a time.
    // Whatever is neither keyboard nor pad goes with the wheel.
    std::vector<Ref<RebindButton>>& tab = device == Device::Keyboard  ? page.keyboard
                                          : device == Device::GamePad ? page.gamePad
                                                                      : page.g29;
    // The device, row and icons are copied into the builder, so it does not depend on this
    // function's parameters. Copying a row copies two pointers to literals, which last as long as
    // the program.
    return Widget::RuledBy<RebindButton>([&panel, device, row, icons](RebindButton& button) {
               // The button learns its device, action and helpers before its widgets are described
               // and bound to it.
               button.device = device;
               button.action = row.action;
               button.title = row.title;
               button.settingsPanel = panel;
               button.gamepadIcons = icons;
               // Every row holds both a key cap and a pad picture, with the picture hidden at
               // first. Each is bound twice: once for the text or icon it displays, once as the
               // panel to show or hide.
               return ListButton({BodyText(row.title).Grow(),
                                  Row({KeyCap().Bind(button.bindingText).Bind(button.keyboardKeyPanel),
                                       PadPicture(padPictureSide)
                                           .Hidden()
                                           .Bind(button.bindingIcon)
                                           .Bind(button.gamePadPanel)})},
                                 [&button] { button.Click(); })
                   .Height(theme::controlHeight + rowRoomForPicture)
                   .Named(RowName(device, row.action));
           })
        .Bind(tab);
}

/// Asks for the new key over the page while a row is rebound.
Widget RebindOverlay(SettingsPanel& panel) {
    // The line for a part starts hidden by itself, so the overlay can appear without it when there
    // is no part to name.
    return Stack({Column({Caption("ui_controls_press"), Heading().Bind(panel.overlayText),
                          BodyText().Tinted(theme::action).Named("rebind part").Hidden().Bind(panel.overlayPart),
                          QuietText("ui_controls_cancel")})
                      .At(anchor::centre)
                      .Padding(theme::padding)
                      .Gap(theme::gap / 2)
                      .AlignChildren(Align::Centre)
                      .Background(theme::panel)
                      .Border(3, theme::action)
                      .Rounded(theme::panelRadius)
                      .Shadowed()})
        .Named("rebind overlay")
        .At(anchor::whole)
        .Background(theme::scrim)
        .Rounded(theme::controlRadius)
        .Hidden()
        .Bind(panel.overlayPanel);
}

/// The keys, pad buttons and wheel controls of walking and driving, each of which a click asks anew.
Widget ControlsPage(SettingsPanel& panel) {
    return Widget::RuledBy<RebindPanel>([&panel](RebindPanel& page) {
               // Fetched once for the page and shared by its rows, each of which keeps the
               // pictures alive through its own shared_ptr.
               const std::shared_ptr<const GamePadIcons> icons = DrawnGamePadIcons();
               Widgets rows;
               // All devices go into one scrolling list: 8 + 10 rows for the keyboard, 8 + 10 for
               // the pad and 10 for the wheel, 46 in all. The groups come in the order of the
               // device tabs, and SelectPanel is left to choose among them.
               for (const Rebindable& row : walking)
                   rows.push_back(RebindRow(panel, page, Device::Keyboard, row, icons));
               for (const Rebindable& row : driving)
                   rows.push_back(RebindRow(panel, page, Device::Keyboard, row, icons));
               for (const Rebindable& row : walking)
                   rows.push_back(RebindRow(panel, page, Device::GamePad, row, icons));
               for (const Rebindable& row : driving)
                   rows.push_back(RebindRow(panel, page, Device::GamePad, row, icons));
               // Only driving is listed for the wheel, so it has no rows for walking.
               for (const Rebindable& row : driving)
                   rows.push_back(RebindRow(panel, page, Device::Logitech, row, icons));
               // The list has a fixed height of four rows and three gaps and scrolls within it, or
               // its many rows would stretch the dialog. The overlay comes last, so it lies over
               // the tabs and the list.
               return Stack({
                   Column({Tabs({"ui_controls_keyboard", "ui_controls_gamepad", "ui_controls_wheel"},
                                [&page](int id) { page.SelectPanel(id); })
                               .Named("device tabs")
                               .Bind(page.tabs),
                           ScrollList(std::move(rows)).Height(4 * theme::controlHeight + 3 * theme::gap)})
                       .Gap(theme::gap),
                   RebindOverlay(panel),
               });
           })
        .Bind(panel.panels);
}

// Flags, titles and names are read at the same index, so the three tables must keep one order.
// Literal shows a title as it stands, whatever language is in use. Each button adds one entry to
// marks and one to languageButtons, which keeps those two lists in step.
Widget LanguageButton(LanguagePanelUI& panel, int index) {
    return ListButton(
               {
                   Stack()
                       .At(anchor::whole)
                       .Rounded(theme::controlRadius)
                       .Border(4, theme::action)
                       .PassThrough()
                       .Bind(panel.marks),
                   BodyText(Literal(std::string(countryFlags[index]))).FontSize(40),
                   BodyText(Literal(std::string(languageTitles[index]))).OneLine(),
               },
               [&panel, index] { panel.Select(index); })
        .Named(std::string(languageNames[index]))
        .Height(76)
        .Bind(panel.languageButtons);
}

}  // namespace

Widget SettingsScreen(SettingsPanel& panel) {
    // Serves the back button, the dialog and the pad's cancel alike, and leaves without calling
    // Save.
    const auto close = [&] { panel.Close(); };
    // Saves first, while the panel is still open, and then closes as the other ways out do.
    const auto save = [&] {
        panel.Save();
        panel.Close();
    };
    // SelectPanel gets only the tab's number, so the tabs and the pages in the stack must be
    // listed in the same order. The least height is counted as five rows and four gaps, as many as
    // the five sliders of the sound page need, so the dialog does not shrink on a page with fewer
    // rows.
    return Dialog("ui_settings",
                  {
                      Tabs({"ui_settings_graphics", "ui_settings_sound", "ui_settings_game", "ui_settings_controls"},
                           [&](int id) { panel.SelectPanel(id); })
                          .Bind(panel.tabs),
                      Stack({GraphicsPage(panel), SoundPage(panel), GamePage(panel), ControlsPage(panel)})
                          .MinHeight(5 * theme::controlHeight + 4 * theme::gap),
                      ButtonRow({SecondaryButton("ui_back", close).Named("back"),
                                 PrimaryButton("check", "ui_save", save).Named("save")}),
                  },
                  close, 1040)
        .Named("settings")
        .PopUp()
        .OnCancel(close)
        .Hidden();
}

Widget LanguageScreen(LanguagePanelUI& panel) {
    // Leaves without sending the language event; only the confirm button does that, so a click on
    // a language is a choice still to be confirmed.
    const auto back = [&] { panel.BackLanguagePanel(); };
    Widgets buttons;
    // ssize is signed and so compares cleanly with the int index. The names set the count, so the
    // flags and titles need at least as many entries.
    for (int index = 0; index < std::ssize(languageNames); ++index) buttons.push_back(LanguageButton(panel, index));
    return Dialog("ui_language",
                  {
                      Grid(4, std::move(buttons)).Gap(12),
                      ButtonRow(
                          {PrimaryButton("check", "ui_confirm", [&] { panel.SendLanguageEvent(); }).Named("confirm")}),
                  },
                  back, 1400)
        .Named("languages")
        .PopUp()
        .OnCancel(back)
        .Hidden();
}

}  // namespace forecourt
