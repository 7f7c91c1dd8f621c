/*
 * Builds two developer views whose buttons call straight into the DevPanel or the DevConsole. Each
 * entry of the panel pairs a bound text field with a button; the press carries no number, so the
 * amount has to be read from the field. The panel starts hidden and is modal, while the console
 * strip is neither.
 */
#include "content/screens/DeveloperScreens.h"

#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/TextField.h"
#include "game/devtools/DevConsole.h"
#include "game/devtools/DevPanel.h"

namespace forecourt {
namespace {

/// A number to type, with its sign, and the button that applies it.
Widget Entry(const char* placeholder, const char* button, Ref<TextField>& field, Callback apply, std::string name) {
    // The order matters: name is copied for the field before the button moves it away, and a
    // braced list is evaluated from left to right. From "add exp" come "add exp field" and "add
    // exp".
    return ButtonRow({TextInput(placeholder, 10).Named(name + " field").Height(theme::buttonHeight).Bind(field).Grow(),
                      PrimaryButton(button, std::move(apply)).Named(std::move(name))});
}

}  // namespace

Widget DevScreen(DevPanel& panel) {
    constexpr float width = 640;
    // These callbacks run after DevScreen has returned. As panel is a reference, [&] reaches the
    // DevPanel itself, which must outlive the widgets; a local variable captured this way would
    // dangle.
    return Stack({GlassPanel({TitleBar("ui_dev_title", [&panel] { panel.Back(); }),
                              Entry(
                                  "ui_dev_exp", "ui_dev_add", panel.expField, [&] { panel.AddExp(); }, "add exp"),
                              Entry(
                                  "ui_dev_skill", "ui_dev_add", panel.skill, [&] { panel.AddSkill(); }, "add skill"),
                              Entry(
                                  "ui_dev_cash", "ui_dev_add", panel.cash, [&] { panel.AddCash(); }, "add cash")})
                      .At(anchor::left)
                      .Margin(theme::margin)
                      .Width(width)
                      .Gap(theme::padding)
                      .EasingIn({.offset = {-40, 0}})})
        .At(anchor::whole)
        .Modal()
        .OnCancel(PadGoesBack)
        .Hidden()
        .Named("developer panel");
}

Widget DevConsoleScreen(DevConsole& console) {
    return Row({SecondaryButton("key", "ui_dev_lockPicks", [&] { console.GiveLockPicks(); }).Named("give lock picks"),
                SecondaryButton("lock_open", "ui_dev_pickLock", [&] { console.PickLock(); }).Named("pick lock"),
                SecondaryButton("local_police", "ui_dev_police", [&] { console.CallPolice(); }).Named("call police"),
                SecondaryButton("directions_car", "ui_dev_spawnCars", [&] { console.SpawnTestCars(); })
                    .Named("spawn cars"),
                PrimaryButton("build", "ui_dev_panel", [&] { console.OpenDeveloperPanel(); }).Named("developer")})
        .At(anchor::top)
        .Margin(theme::margin)
        .Gap(theme::gap)
        .Padding(theme::gap)
        .Background(theme::panel)
        .Rounded(theme::panelRadius)
        .Named("developer canvas");
}

}  // namespace forecourt
