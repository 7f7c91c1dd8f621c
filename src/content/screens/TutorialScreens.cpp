/*
 * Builds the tutorial's pieces of interface as widget trees and wires each to the TutorialManager
 * it is given. Elements that change later are bound to the manager's fields, and button clicks
 * come back through its methods. The task panel, both waking layers and the exit button start
 * hidden, so they stay out of view until something shows them. The click handlers hold a reference
 * to the manager, which must therefore outlive the widgets.
 */
#include "content/screens/TutorialScreens.h"

#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "game/ui/TutorialManager.h"

namespace forecourt {
namespace {

constexpr float panelWidth = 560;
/// Below the clock, the office's notices and the car buttons of a touch player, above the steering and the saving sign.
constexpr Vec2 belowTheStatus{0, 40};

}  // namespace

Widget TutorialTaskPanel(TutorialManager& tutorial) {
    // The row has a binding apart from the panel's, so the skip can be shown or hidden while the
    // task text stays.
    const Widget skip = Row({VideoButton("tut_skip", [&] { tutorial.TutorialSkipClick(); }).Named("skip tutorial")})
                            .Justify(Align::End)
                            .Bind(tutorial.tutorialPanelRewarded);
    return GlassPanel({
                          Row({Glyph("school", theme::action),
                               Heading().Named("tutorial title").Bind(tutorial.tutorialTitleText)})
                              .Gap(theme::gap),
                          BodyText().Named("tutorial text").Bind(tutorial.tutorialText),
                          skip,
                      })
        .Named("tutorial")
        .At(anchor::left, belowTheStatus)
        .Margin(theme::margin)
        .Width(panelWidth)
        .Gap(theme::padding)
        .EasingIn({.offset = {-40, 0}})
        .Navigable()
        .Hidden()
        .Bind(tutorial.tutorialPanel);
}

Widget WakeUpScreen(TutorialManager& tutorial) {
    // Hidden and bound by itself, so it can be up while the waking layer is not.
    const Widget sign = Column({Title("tut_wake_up").FontSize(96), Badge("tut_wake_up_sign", theme::action)})
                            .Named("wake-up sign")
                            .At(anchor::centre)
                            .Gap(theme::padding)
                            .AlignChildren(Align::Centre)
                            .Hidden()
                            .Bind(tutorial.tutorialWakeUpSign);
    // Both ends of the gradient are one colour and differ in opacity alone, from 0 to .8, so the
    // view shows through.
    const Widget waking = Stack({Column({Title("tut_wake_up"), BodyText("tut_wake_up_text")})
                                     .At(anchor::bottom, {0, -160})
                                     .Gap(theme::gap)
                                     .AlignChildren(Align::Centre)})
                              .Named("wake up")
                              .At(anchor::whole)
                              .Gradient(Rgb(0x0A101A, 0), Rgb(0x0A101A, .8f))
                              .Bleeding()
                              .EasingIn()
                              .PassThrough()
                              .Hidden()
                              .Bind(tutorial.tutorialWakeUp);
    // This outer stack is neither hidden nor bound: it stays over the view, so it has to let input
    // pass.
    return Stack({waking, sign}).At(anchor::whole).PassThrough();
}

Widget TutorialExitCarButton(TutorialManager& tutorial) {
    return PrimaryButton("logout", "tut_exit_car", [&] { tutorial.ExitCarButton(); })
        .Named("exit car")
        // At the top in the middle, where neither the pedals nor the car in the view are.
        .At(anchor::top)
        .Margin(theme::margin)
        .Hidden()
        .Bind(tutorial.exitCarBtn);
}

}  // namespace forecourt
