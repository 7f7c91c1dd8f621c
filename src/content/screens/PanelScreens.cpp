/*
 * Builds the pause menu, the information box, the night's summary and the offer to sleep early.
 * Each function takes the game object that rules its screen, points the buttons at that object's
 * methods and binds the widgets it has to fill, show or hide. The screens start hidden, and
 * nothing here opens them. Cancelling goes through PadGoesBack for the first two, while the offer
 * answers for itself and the summary sets no cancel action.
 */
#include "content/screens/PanelScreens.h"

#include "content/screens/Backdrop.h"
#include "content/screens/Theme.h"
#include "content/sounds/Signals.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/Input.h"
#include "game/core/TimeManager.h"
#include "game/monetization/SleepVideoPanel.h"
#include "game/ui/InfoPanel.h"
#include "game/ui/PausePanel.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

// UI_Manager's instance is looked up at the click and not while the menu is built, so it need not
// exist yet at that point. The buttons and the race note that are bound can be changed by the
// panel; resume and options are not among them.
Widget PauseButtons(PausePanel& panel) {
    return Column({
                      PrimaryButton("play_arrow", "ui_resume", [&] { panel.Close(); }).Named("resume"),
                      SecondaryButton("save", "ui_save", UI_Manager::SaveGame).Named("save game").Bind(panel.saveBttn),
                      SecondaryButton("my_location", "ui_respawn", [] { UI_Manager::Instance()->ResetMyPos(); })
                          .Named("respawn")
                          .Bind(panel.respawn),
                      SecondaryButton("home", "ui_main_menu", [] { UI_Manager::Instance()->GoMainMenu(); })
                          .Named("main menu")
                          .Bind(panel.mainMenuBttn),
                      SecondaryButton("location_city", "ui_back_to_town", UI_Manager::TurnCityFromTopSpeed)
                          .Named("back to town")
                          .Bind(panel.turnCityBttn),
                      SecondaryButton("settings", "ui_settings", [] { PausePanel::Options().Open(); }).Named("options"),
                      QuietText("ui_pause_race").Bind(panel.dragInfoText),
                  })
        .Width(380)
        .Gap(theme::gap);
}

Widget QuickOptions(PausePanel& panel) {
    // Being constexpr, it can be read inside sliderRow, which captures nothing.
    constexpr float width = 380;
    const auto sliderRow = [](const char* key, Ref<Slider>& slider, void (SettingsPanel::*select)(float),
                              Slider::Range range = {}) {
        // The pointer to the method is captured by copy, because sliderRow's parameters are gone
        // by the time a slider moves. The settings panel is asked for anew at each move.
        return SettingRow(key, SliderBar(range, [select](float value) { (PausePanel::Options().*select)(value); })
                                   .Width(width)
                                   .Bind(slider));
    };
    const Widget language =
        Row({IconButton("chevron_left", PausePanel::SelectLeftLanguage).Size(theme::controlHeight).Named("previous"),
             BodyText().Grow().TextAligned(TextAlign::Centre).OneLine().Bind(panel.languageText),
             IconButton("chevron_right", PausePanel::SelectRightLanguage).Size(theme::controlHeight).Named("next")})
            .Width(width);
    // Quality runs from 0 up to Settings::lowestQuality, so a higher value on that slider means a
    // lower quality. Music and effects give no range and get the default one.
    return Well({
                    SettingRow("ui_language", language),
                    sliderRow("ui_settings_quality", panel.qualitySlider, &SettingsPanel::SelectQualitySldier,
                              {0, Settings::lowestQuality, 1}),
                    sliderRow("ui_settings_sensitivity", panel.mouseSensitivitySlider,
                              &SettingsPanel::SelectMouseSensitivity,
                              {Settings::leastSensitivity, Settings::mostSensitivity, 1}),
                    sliderRow("ui_settings_music", panel.musicVolumeSlider, &SettingsPanel::SelectMusicVolume),
                    sliderRow("ui_settings_effects", panel.effectVolumeSlider, &SettingsPanel::SelectEffectVolume),
                    SettingRow("ui_settings_vibration",
                               Switch([](bool on) { PausePanel::Options().SelectVibration(on); }).Bind(panel.haptic)),
                })
        .Named("quick options")
        .Padding({theme::padding, theme::gap})
        .Justify(Align::Stretch)
        .Grow();
}

// The caller builds the amount, so each row can choose its text style and bind its own Ref. The
// growing label pushes the amount to the far end.
Widget MoneyRow(std::string icon, Color color, const char* key, Widget amount) {
    return Row({Glyph(std::move(icon), color), BodyText(key).Grow(), std::move(amount)}).Gap(theme::gap);
}

}  // namespace

// Without the test, one press of escape would reach ClickEscape twice: once through its action and
// once through the cancel that led here. It names no panel, so screens of different kinds can
// share it.
void PadGoesBack() {
    // The escape key cancels too, but has already come by way of its action.
    if (!Input::WasPressed("<Keyboard>/escape")) UI_Manager::Instance()->ClickEscape();
}

Widget PauseScreen(PausePanel& panel) {
    return Dialog(
               "ui_paused",
               {Row({PauseButtons(panel), QuickOptions(panel)}).Gap(theme::padding).AlignChildren(Align::Stretch)},
               [&] { panel.Close(); }, 1220)
        .Named("pause menu")
        .OnCancel(PadGoesBack)
        .Hidden();
}

// The title and the text are left for the panel to fill through infoTitle and infoDesc, so one box
// serves for different messages.
Widget InfoScreen(InfoPanel& panel) {
    panel.useBlur = true;
    return Dialog({}, {BodyText().Bind(panel.infoDesc),
                       ButtonRow({PrimaryButton("ui_ok", [&] { panel.Close(); }).Named("ok")})})
        .Named("information")
        .Bind(panel.infoTitle)
        .OnCancel(PadGoesBack)
        .Hidden();
}

Widget SleepScreen(TimeManager& clock) {
    // The clock gets the same two colours as the icons of the earned and spent rows, so the
    // amounts it tints can match them.
    clock.positiveColor = theme::good;
    clock.negativeColor = theme::bad;
    const auto getUp = [&] {
        Audio::Play(sounds::MorningChime());
        clock.ClickStartDay();
    };
    // The waiting row is as high as a button, so the panel can keep its height when the clock
    // swaps that row for the buttons. The two are bound apart for this.
    const Widget summary =
        GlassPanel(
            {
                Row({Icon("nights_stay", 56).Tinted(theme::action), Title("ui_sleep_title")}).Gap(theme::gap),
                Well({
                         MoneyRow("trending_up", theme::good, "ui_sleep_earned",
                                  Heading().Named("earned").Bind(clock.earningText)),
                         MoneyRow("trending_down", theme::bad, "ui_sleep_spent",
                                  Heading().Named("spent").Bind(clock.spendText)),
                         Divider(),
                         MoneyRow("account_balance_wallet", theme::action, "ui_sleep_result",
                                  Title().Named("result").Bind(clock.resultText)),
                     })
                    .Padding(theme::padding)
                    .Gap(theme::gap),
                Row({Spinner(), QuietText("ui_sleep_waiting")})
                    .Height(theme::buttonHeight)
                    .Gap(theme::gap)
                    .Justify(Align::Centre)
                    .Bind(clock.newDayLoadingText),
                ButtonRow({SecondaryButton("home", "ui_main_menu", [&] { clock.GoToMenu(); }).Named("sleep menu"),
                           PrimaryButton("wb_sunny", "ui_next_day", getUp).Named("next day")})
                    .EasingIn()
                    .Bind(clock.nextDayButton),
            })
            .At(anchor::top)
            .Margin(theme::margin * 1.5f)
            .Width(820)
            .Padding(theme::margin)
            .Gap(theme::padding);
    // The backdrop comes first so that the summary lies over it. Binding the whole stack to
    // sleepPanel lets the clock show and hide both at once.
    return Stack({RoadBackdrop(TimeOfDay::Night), summary})
        .Named("sleep")
        .At(anchor::whole)
        .EasingIn()
        .Modal()
        .Hidden()
        .Bind(clock.sleepPanel);
}

Widget EarlySleepOffer(SleepVideoPanel& panel) {
    // The button, the dialog's own close and the cancel action all run this, so each way of
    // turning the offer down reaches NotSleep.
    const auto stayUp = [&] { panel.NotSleep(); };
    return Dialog("cannot_sleep",
                  {
                      BodyText("ui_sleep_video"),
                      ButtonRow({SecondaryButton("ui_stay_up", stayUp).Named("stay up"),
                                 VideoButton("ui_sleep_now", [&] { panel.WatchVideoSleep(); }).Named("sleep video")}),
                  },
                  stayUp)
        .PopUp()
        .OnCancel(stayUp)
        .Hidden();
}

}  // namespace forecourt
