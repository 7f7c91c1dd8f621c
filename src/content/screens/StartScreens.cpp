/*
 * Builds the screen shown while the game starts and the one shown between scenes. Both lay a logo
 * and a footer over a road backdrop. The start screen's button calls the GameEntryer, while the
 * loading screen is bound to the SceneLoader and starts hidden.
 */
#include "content/screens/StartScreens.h"

#include "content/screens/Backdrop.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/core/GameEntryer.h"
#include "game/core/SceneLoader.h"

namespace forecourt {
namespace {

/// Shows the next piece of advice on its label every time that comes up.
class Tips final : public Behaviour {
    void OnEnable() override {
        constexpr int tipCount = 5;
        // The count is read before it grows, so the keys run from ui_tip_0 to ui_tip_4 and then
        // start over. The label must be on the same node as this component.
        GetNode().Get<Label>()->SetKey("ui_tip_" + std::to_string(shown++ % tipCount));
    }

    int shown = 0;
};

/// The dark strip under the road.
Widget Footer(Widgets children) {
    return Row(std::move(children))
        .At(anchor::bottomSide)
        .Height(170)
        .Padding({2 * theme::margin, 0})
        .Gap(theme::margin);
}

}  // namespace

Widget StartScreen(GameEntryer& entryer) {
    // The bar takes its duration from GameEntryer's own waiting time and fills linearly, so
    // changing that constant changes both together.
    const auto fillUp = [](Picture& bar) { tween::FillTo(bar, 1, GameEntryer::waitSeconds).With(Ease::Linear); };
    return Stack({
                     RoadBackdrop(TimeOfDay::Morning),
                     Logo(130).At(anchor::top, {0, 130}).EasingIn({.offset = {0, -40}}),
                     Footer({Bar().Grow().With<Picture>(fillUp),
                             ButtonRow({PrimaryButton("play_arrow", "ui_start", [&] { entryer.Bttn_NextScene(); })
                                            .Named("start")})
                                 .Width(340)})
                         .Navigable()
                         .Bind(entryer.nextSceneBttn),
                 })
        .At(anchor::whole);
}

Widget LoadingScreen(SceneLoader& loader) {
    Widgets backdrops;
    for (const TimeOfDay time : {TimeOfDay::Morning, TimeOfDay::Evening, TimeOfDay::Night})
        backdrops.push_back(RoadBackdrop(time).Bind(loader.loadingBGs));
    // The backdrops go in first, so the logo and footer that Holding adds lie over them.
    return Stack(std::move(backdrops))
        .Holding({
            Logo(72).At(anchor::topLeft).Margin(2 * theme::margin),
            Footer({Glyph("lightbulb", theme::action), BodyText().Grow().With([](Node& node) { node.Add<Tips>(); }),
                    QuietText("ui_loading"), Spinner()}),
        })
        .Named("loading")
        .At(anchor::whole)
        .PopUp()
        .Hidden()
        .Bind(loader.loadingPanel);
}

}  // namespace forecourt
