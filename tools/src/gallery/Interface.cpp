/*
 * Registers the pictures of the player's screens inside a running game. Each play starts a Robot
 * from a SavedGame made for the case, walks or presses its way to the screen and returns a
 * Screenshot. The constants only put their plays in the gallery's map when they are initialised;
 * no game starts until a play is called.
 */
#include "Moment.h"
#include "content/places/TownPlan.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const Moment hud("hud", [] {
    Robot player(SavedGame().Cash(12'480).Day(3).Clock(9).SkillPoints(2));
    player.WalkTo(plan::origin + plan::container.ToTown({-1.5f, 0, -5.8f}));
    player.LookAt(plan::origin + plan::container.ToTown({.9f, 1.5f, -10}));
    return Screenshot(player);
});

const Moment home("container-inside", [] {
    Robot player(SavedGame().Clock(13));
    player.WalkTo(plan::origin + plan::container.ToTown({1.2f, 0, -11.3f}));
    // The point is given in the bed's own space, so the look follows the bed if the container's
    // furniture is moved.
    player.LookAt(player.Root().At("container bed").ToWorld({0, .6f, 0}));
    return Screenshot(player);
});

const Moment paused("pause", [] {
    Robot player(SavedGame().Clock(11).At(plan::origin + Vec3(100, 0, 37)));
    player.TapKey("escape");
    return Screenshot(player);
});

// The same names are pressed in both languages, so they must not be texts that translation
// changes.
Image SkillTree(Language language) {
    SavedGame game = SavedGame().SkillPoints(7).At(plan::origin + Vec3(100, 0, 37)).Speaking(language);
    game.data.skillSave.level = 7;
    game.data.skillSave.exp = 95;
    Robot player(game);
    player.TapKey("i");
    // Each skill has to be chosen before "unlock", which is one button shared by them all.
    for (const char* skill : {"buyHaggle", "buyMargin1", "showDamage", "repairPrice"}) {
        player.Press(skill);
        player.Press("unlock");
    }
    // Chosen last and left locked, so the picture is taken with a skill selected that has not been
    // bought.
    player.Press("repairSpeed");
    return Screenshot(player);
}

const Moment skills("skills", [] { return SkillTree(Language::English); });
const Moment skillsInRussian("skills-russian", [] { return SkillTree(Language::Russian); });

/// The bed before noon: the video that lets the day end early.
const Moment tooEarly("cannot-sleep", [] {
    Robot player(SavedGame().Clock(9));
    player.WalkToAndUse("container bed");
    player.WaitUntil("the offer", [&] { return player.CanPress("sleep video"); }, 5);
    return Screenshot(player);
});

const Moment asleep("sleep", [] {
    // Nothing is traded in this play, so the day's totals come from the save: 5250 earned against
    // 3900 spent, 1350 to the good.
    Robot player(SavedGame().Clock(19).Preference("DailySpend", 3900).Preference("DailyEarning", 5250));
    player.WalkToAndUse("container bed");
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
