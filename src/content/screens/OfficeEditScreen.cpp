/*
 * Builds the screen for editing the office: a sidebar with building, sign and plots panels, the
 * controls for a part in hand, a pad for flying by finger, and the picker with its key hints.
 * OfficeEditor brings together the objects that run edit mode; each builder takes what it needs
 * from it, binds widgets to their fields and sends presses to their methods. Those objects decide
 * which panel, tab or tile is visible. Two small behaviours here settle visibility on their own,
 * by checking at every update. The objects must outlive the screen, because the callbacks refer to
 * them.
 */
#include "content/screens/OfficeEditScreen.h"

#include <fmt/core.h>

#include "content/screens/DecorationScreen.h"
#include "content/screens/Prompts.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "game/core/EventManager.h"
#include "game/office/AreaUpgradeButton.h"
#include "game/office/BuildingMenu.h"
#include "game/office/HorizontalBuildingMenu.h"
#include "game/office/OfficeEditControls.h"
#include "game/office/OfficeStateManager.h"
#include "game/office/OfficeUISidebarControl.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/office/SignPanel.h"
#include "game/player/FlyCam.h"

namespace forecourt {
namespace {

using namespace theme;

/// As many as the largest category has; the shop hides those beyond.
constexpr int itemSlots = 16, itemColumns = 3;
// Three tiles and the gaps between them take 3 * 150 + 2 * 12 = 474, which fits into the sidebar's
// 620 with room for its padding. Check this sum when changing the columns or the widths.
constexpr float itemSide = 150, thumbnailSide = 104, pickerSide = 112, sidebarWidth = 620;
// Matched by index with categoryKeys, and the same index goes to ShowCategory. A new category
// needs an entry at the same place in both arrays, since CategoryTabs counts the keys and reads
// the icons with that count.
constexpr const char* categoryIcons[] = {"foundation", "window", "door_front", "stairs", "chair"};
constexpr const char* categoryKeys[] = {"edit_category_walls", "edit_category_windows", "edit_category_doors",
                                        "edit_category_supports", "edit_category_decoration"};
// Ids run from 0 to 2, while the translation keys and names count from 1 to 3.
constexpr int levels = 3;

/// Shows its node only to someone who has touched the screen.
class ShownOnceTouched final : public Behaviour {
public:
    // Not the node this behaviour sits on, but one below it; see FlyPad.
    Ref<Node> shown;

private:
    void OnUpdate() override {
        // Asked at every update, so the node appears with the first touch, even in the middle of
        // editing.
        if (shown) shown->SetActive(Input::HasEverTouched());
    }
};

/// Shows a part's name in place of its picture while it has none.
class NameWithoutPicture final : public Behaviour {
public:
    // Both are set by ItemTile, from the children of the tile's face.
    Ref<Picture> picture;
    Ref<Node> name;

private:
    void OnUpdate() override {
        if (!picture || !name) return;
        // Exactly one of the two is active after this. Because it is checked at every update, a
        // texture that is set or taken away later swaps the picture and the name without anyone
        // having to tell the tile.
        const bool hasPicture = picture->look.texture != nullptr;
        picture->GetNode().SetActive(hasPicture);
        name->SetActive(!hasPicture);
    }
};

/// What the pad's cancel button does: escape's own way back, which the key has taken already.
void PadStepsBack() {
    // The sidebar's cancel is reached by the escape key as well as by the pad. With escape pressed
    // in this frame nothing is sent, otherwise one press would step back twice; with the pad's
    // button the event is sent here, once.
    if (!Input::WasPressed("<Keyboard>/escape")) EventManager::OfficeEvents().OnEscapeInBuildMode();
}

/// The rules switch off the tab of what is open: it is marked by a yellow edge instead of looking disabled.
Widget& Tab(Widget& tab) {
    // A constexpr, so the painter can use it without capturing it.
    constexpr float edge = 4;
    // The result refers to the caller's own widget, which is why the callers keep the tab in a
    // named variable and do not pass a temporary.
    return tab.With<Button>([](Button& button) {
        // Full opacity while disabled, so that the open tab does not look faded.
        button.feedback.disabledAlpha = 1;
        button.painter = [&button](Overlay& overlay, const Rect& area) {
            // The mark is painted only while the button cannot be pressed, so it follows the open
            // tab without any state of its own.
            if (button.IsInteractable()) return;
            overlay.Box(area, {.color = action.WithAlpha(.14f),
                               .corners = controlRadius,
                               .borderWidth = edge,
                               .borderColor = action});
        };
    });
}

/// A tab of the sidebar.
Widget PanelTab(std::string icon, const char* key, std::string name, Callback onOpen, Ref<Button>& bound) {
    // Starting from no width and growing, the tabs share the row evenly, however long their words
    // are in a language.
    Widget tab = SecondaryButton(std::move(icon), key, std::move(onOpen)).Named(std::move(name)).Width(0).Grow();
    return Tab(tab).Bind(bound);
}

// The tabs are all bound to the one list, menu.categoryTabs, in the order of the categories.
Widget CategoryTabs(BuildingMenu& menu) {
    Widgets tabs;
    for (int index = 0; index < std::ssize(categoryKeys); ++index) {
        // The menu is captured by reference but the index by value, since the loop's variable
        // changes with the next round: the third tab has to go on asking for category 2.
        Widget tab = Clickable({Column({Icon(categoryIcons[index], iconSize),
                                        Text(categoryKeys[index]).FontSize(smallSize).OneLine(readableSize)})
                                    .AlignChildren(Align::Centre)
                                    .Gap(2)},
                               [&menu, index] { menu.ShowCategory(index); })
                         .Named(fmt::format("category {}", index))
                         .Width(0)
                         .Grow()
                         .Padding({4, 10})
                         .Background(control)
                         .Rounded(controlRadius);
        tabs.push_back(Tab(tab).Bind(menu.categoryTabs));
    }
    return Row(std::move(tabs)).Gap(8);
}

/// One part for sale: its picture, or its name where it has none, and its price. Until its video is watched, the
/// video button stands over it.
Widget ItemTile(BuildingMenu& menu, int slot) {
    // Each tile adds its own entry to the menu and binds to it. The reference stays good only
    // while the list does not move its entries, which Shop sees to by reserving room first.
    BuildingMenu::ItemButton& item = menu.itemButtons.emplace_back();
    // Looks for the first picture and the first label below the face. The face holds one of each,
    // so there is no doubt which are meant; a second label in there could be taken for the name.
    const auto nameWithoutPicture = [](Node& face) {
        auto& rule = face.Add<NameWithoutPicture>();
        rule.picture = face.GetInChildren<Picture>();
        rule.name = face.GetInChildren<Label>()->GetNode();
    };
    // The click passes on the slot, not a part: which part stands in the slot depends on what the
    // menu shows at the time.
    const Widget tile = Clickable({Column({Stack({PictureOf().Size(thumbnailSide).Bind(item.thumbnail),
                                                  BodyText().TextAligned(TextAlign::Centre).Bind(item.name)})
                                               .With(nameWithoutPicture)
                                               .Size(thumbnailSide)
                                               .Background(paper.WithAlpha(.08f))
                                               .Rounded(controlRadius)
                                               .Clipped(),
                                           Price().OneLine(smallSize).Bind(item.price)})
                                       .AlignChildren(Align::Centre)
                                       .Gap(6)},
                                  [&menu, slot] { menu.ClickItem(slot); })
                            .Named(fmt::format("item {}", slot))
                            .Padding(10)
                            .Background(control)
                            .Rounded(controlRadius);
    // Covers the whole tile, so that while it is visible a press goes to the video and not to
    // ClickItem beneath. It starts hidden, and the menu shows it for parts still locked.
    const Widget unlock =
        Clickable({Column({Icon("ondemand_video", 48),
                           Text("edit_watch_to_unlock").FontSize(smallSize).TextAligned(TextAlign::Centre)})
                       .AlignChildren(Align::Centre)
                       .Gap(4)},
                  [&menu, slot] { menu.WatchVideo(slot); })
            .Named(fmt::format("item video {}", slot))
            .At(anchor::whole)
            .Background(video.WithAlpha(.94f))
            .Rounded(controlRadius)
            .Hidden()
            .Bind(item.videoButton);
    // The bound button is the stack around both, so hiding a slot takes its tile and its video
    // button away together.
    return Stack({tile, unlock}).Width(itemSide).Hidden().Bind(item.button);
}

Widget Shop(BuildingMenu& menu) {
    Widgets tiles;
    // Has to come before the loop. Without it, adding a later entry could move the earlier ones
    // elsewhere in memory, and the tiles already bound to them would refer to entries that are
    // gone. Room for 16 is enough as long as the list starts empty and one tile is made per slot.
    menu.itemButtons.reserve(itemSlots);
    for (int slot = 0; slot < itemSlots; ++slot) tiles.push_back(ItemTile(menu, slot));
    return ScrollList({Grid(itemColumns, std::move(tiles)).Gap(12)});
}

Widget ModeButtons(const OfficeEditor& editor) {
    OfficeStateManager& state = editor.state;
    // Capturing this local reference captures the manager itself, so the callbacks remain valid
    // after this function returns. They do not hold on to the editor.
    OfficeUpgradeManager& manager = editor.manager;
    return Row({SecondaryButton("open_with", "edit_move", [&manager] { manager.EditMode(); })
                    .Named("move parts")
                    .Width(0)
                    .Grow()
                    .Bind(state.editModeButton),
                SecondaryButton("delete", "edit_remove", [&manager] { manager.DestroyMode(); })
                    .Named("remove parts")
                    .Width(0)
                    .Grow()
                    .Bind(state.destroyModeButton)})
        .Gap(12)
        .Bind(state.editModeButtons);
}

// These three parts have a way back of their own, apart from the shop's tiles.
Widget RestoreButtons(OfficeUpgradeManager& manager) {
    const auto restore = [](std::string icon, std::string name, Callback onClick) {
        return IconButton(std::move(icon), std::move(onClick)).Named(std::move(name)).Size(68);
    };
    return Row({QuietText("edit_restore").Width(0).Grow(),
                restore("computer", "restore computer", [&manager] { manager.RestoreComputer(); }),
                restore("delete_outline", "restore trash bin", [&manager] { manager.RestoreTrashBin(); }),
                restore("signpost", "restore sign", [&manager] { manager.RestoreSign(); })})
        .Gap(12);
}

// The one panel of the three that is not hidden at first. The mode buttons, the categories and the
// shop are bound separately, so the state manager can put away one and leave the others standing.
Widget EditPanel(const OfficeEditor& editor) {
    OfficeStateManager& state = editor.state;
    return Column({ModeButtons(editor), CategoryTabs(editor.menu).Bind(state.categoryContainer),
                   Shop(editor.menu).Bind(state.scrollView), RestoreButtons(editor.manager)})
        .Named("build panel")
        .Gap(gap)
        .Grow()
        .Bind(editor.sidebar.editPanel);
}

// Hidden until its tab is opened. The SignPanel made here rules the view, and SignEditor builds
// what is in it.
Widget SignPanelView(OfficeUISidebarControl& sidebar) {
    return Column({Widget::RuledBy<SignPanel>(SignEditor)}).Named("sign panel").Hidden().Bind(sidebar.officeSignPanel);
}

/// Buys one level of the office; the video button stands over it until its video is watched.
Widget LevelCard(OfficeUISidebarControl& sidebar, int id) {
    return Widget::RuledBy<AreaUpgradeButton>(std::function([&sidebar, id](AreaUpgradeButton& level) -> Widget {
        // The id counts from 0 and the texts from 1: id 1 shows "edit_level_2" and
        // "edit_level_2_text" and is named "level 2".
        level.id = id;
        level.sideBar = sidebar;
        // Each level enters itself in the sidebar's list while its card is built, so the sidebar
        // needs no other way to find it.
        sidebar.upgradeAreaButtons.emplace_back(level);
        const Widget buy = ListButton({Glyph(id == 0 ? "home" : "add_home_work", action),
                                       Column({BodyText(Translated(fmt::format("edit_level_{}", id + 1))).Bold(),
                                               QuietText(Translated(fmt::format("edit_level_{}_text", id + 1)))})
                                           .Width(0)
                                           .Grow(),
                                       Price().OneLine(smallSize).Bind(level.priceText)})
                               .Named(fmt::format("level {}", id + 1))
                               .Bind(level.m_button);
        // The first level is the office's from the start, and has no video.
        if (id == 0) return Stack({buy});
        // Reached by ids 1 and 2 only. For id 0 the function has returned already, and
        // watchVideoBtn is left unbound here.
        const Widget video = VideoButton("edit_watch_to_unlock", [&level] { level.WatchVideo(); })
                                 .Named(fmt::format("level video {}", id + 1))
                                 .At(anchor::whole)
                                 .Bind(level.watchVideoBtn);
        // The video comes second and covers the card, so the level cannot be pressed until the
        // video button is out of the way.
        return Stack({buy, video});
    }));
}

Widget UpgradePanel(OfficeUISidebarControl& sidebar) {
    Widgets cards{QuietText("edit_plots_text")};
    for (int id = 0; id < levels; ++id) cards.push_back(LevelCard(sidebar, id));
    return Column(std::move(cards)).Named("plots panel").Gap(gap).Hidden().Bind(sidebar.upgradeAreaPanel);
}

// All three panels are children at once, and the sidebar control shows one at a time through the
// fields they are bound to. The height stops at the canvas's reference height less a margin above
// and below, and the shop's list scrolls within that.
Widget Sidebar(const OfficeEditor& editor) {
    OfficeUISidebarControl& sidebar = editor.sidebar;
    OfficeUpgradeManager& manager = editor.manager;
    // Each tab opens its panel through the sidebar control, and is bound so that the control can
    // disable it while its panel is open; Tab turns that into the yellow edge.
    const Widget tabs = Row({PanelTab(
                                 "construction", "edit_build", "build tab", [&sidebar] { sidebar.OpenEditPanel(); },
                                 sidebar.editPanelButton),
                             PanelTab(
                                 "signpost", "edit_sign", "sign tab", [&sidebar] { sidebar.OpenOfficeSignPanel(); },
                                 sidebar.officeSignPanelButton),
                             PanelTab(
                                 "zoom_out_map", "edit_plots", "plots tab",
                                 [&sidebar] { sidebar.OpenUpgradeAreaPanel(); }, sidebar.upgradeAreaPanelButton)})
                            .Gap(12)
                            .Bind(editor.state.sideBarButtons);
    // As high as what it holds, so that the view shows below it while the shop is away.
    return GlassPanel({
                          Row({Title("edit_title").OneLine(textSize).Width(0).Grow(),
                               IconButton("exit_to_app", [&manager] { manager.DisableOfficeEditState(); })
                                   .Named("leave edit mode")})
                              .Gap(gap),
                          tabs,
                          EditPanel(editor),
                          SignPanelView(sidebar),
                          UpgradePanel(sidebar),
                      })
        .At(anchor::topLeft)
        .Margin(margin)
        .Width(sidebarWidth)
        .MaxHeight(Canvas::referenceSize.y - 2 * margin)
        .EasingIn({.offset = {-60, 0}})
        .Navigable()
        .OnCancel(PadStepsBack);
}

/// Confirm, turn and let go: for a part in hand, by pointer or finger.
Widget HandControls(const OfficeEditor& editor) {
    OfficeEditControls& controls = editor.controls;
    // Kept out of focus, so that moving the focus with keys or a pad does not land on it. Those
    // devices have the Confirm action named in Hints.
    const Widget confirm = Clickable({Icon("check", iconSize + 4).Tinted(ink)}, [&controls] { controls.Confirm(); })
                               .Named("confirm part")
                               .Size(buttonHeight)
                               .Background(action)
                               .Rounded(fullyRound)
                               .Shadowed()
                               .Unfocusable();
    // A named variable, because it is bound twice at the end.
    Widget controlsColumn =
        Column({confirm, HudButton("rotate_right", [&controls] { controls.Turn(); }).Named("turn part"),
                HudButton("close", [&controls] { controls.Cancel(); }).Named("cancel part")})
            .Named("part controls")
            .Gap(gap)
            .At(anchor::right)
            .Margin(margin)
            .EasingIn({.offset = {40, 0}})
            .Hidden();
    // Both the state manager and the building menu get hold of the same column, so either of them
    // can show or hide it. Keep this in mind when tracing why it is visible.
    return controlsColumn.Bind(editor.state.PlayerControls).Bind(editor.menu.touchControls);
}

/// The direction buttons of the flying camera, for fingers.
Widget FlyPad(FlyCam& fly) {
    // The setter gets whether the button is held: pressing "fly left" calls SetLeftBool(true), and
    // letting go calls it with false. Two buttons can thus be held together to fly on a slant.
    const auto held = [](std::string icon, std::string name, std::function<void(bool)> set) {
        return HudButton(std::move(icon)).Named(std::move(name)).OnHold(std::move(set));
    };
    const Widget pad =
        Column({Row({held("keyboard_arrow_up", "fly forward", [&fly](bool on) { fly.SetForwardBool(on); }),
                     held("arrow_upward", "fly up", [&fly](bool on) { fly.SetUpBool(on); })})
                    .Gap(12),
                Row({held("keyboard_arrow_left", "fly left", [&fly](bool on) { fly.SetLeftBool(on); }),
                     held("keyboard_arrow_down", "fly back", [&fly](bool on) { fly.SetBackwardBool(on); }),
                     held("keyboard_arrow_right", "fly right", [&fly](bool on) { fly.SetRightBool(on); })})
                    .Gap(12),
                held("arrow_downward", "fly down", [&fly](bool on) { fly.SetDownBool(on); }).AlignSelf(Align::End)})
            .Named("fly pad")
            .Gap(12)
            .At(anchor::bottomRight)
            .Margin(margin)
            .Hidden();
    // The rule sits on a stack around the pad and not on the pad itself. Were it on the pad,
    // switching the pad off would also stop the updates that are to bring it back.
    return Stack({pad}).At(anchor::whole).With([](Node& node) {
        // The pad is the stack's only child, so the front one is the pad. A child put before it
        // would be shown and hidden in its place.
        node.Add<ShownOnceTouched>().shown = *node.Children().front();
    });
}

// The picture and the name lie in the same square and are bound separately, so the picker can fill
// in either. The name is kept to two lines so that it stays within the square.
Widget PickerSlot(HorizontalBuildingMenu::UIBuildingSlot& slot, float side, std::string name) {
    return Stack({PictureOf().Size(side).Bind(slot.Icon),
                  BodyText().TextAligned(TextAlign::Centre).Lines(2, readableSize).Bind(slot.name)})
        .Named(std::move(name))
        .Size(side)
        .Padding(6)
        .Background(control)
        .Rounded(controlRadius);
}

/// The kinds around the one in hand, stepped through with previous and next.
Widget Picker(HorizontalBuildingMenu& picker) {
    // The neighbours are drawn smaller than the kind in hand, 112 * .75 = 84 a side, so that the
    // middle one stands out along with its border.
    constexpr float beside = pickerSide * .75f;
    return Column({Row({KeyPrompt("OfficeEdit/Previous"),
                        PickerSlot(picker.m_PreviousBuildingSlot, beside, "previous kind"),
                        PickerSlot(picker.m_CurrentBuildingSlot, pickerSide, "current kind").Border(3, action),
                        PickerSlot(picker.m_NextBuildingSlot, beside, "next kind"), KeyPrompt("OfficeEdit/Next")})
                       .Gap(12),
                   Heading().TextAligned(TextAlign::Centre).Bind(picker.m_UISelectionText)})
        .Named("picker")
        .AlignChildren(Align::Centre)
        .Gap(8)
        .Padding({24, 16})
        .Background(panel)
        .Rounded(panelRadius)
        .Hidden()
        .Bind(picker.m_UIBuildPanel);
}

/// The keys or pad buttons of some actions of edit mode, and what they do.
Widget Hint(std::vector<const char*> actions, const char* what) {
    Widgets prompts;
    // Each name has to be an action of the OfficeEdit set. {"Rise", "Sink"} gives the prompts for
    // "OfficeEdit/Rise" and "OfficeEdit/Sink", followed by one text for both.
    for (const char* action : actions) prompts.push_back(KeyPrompt(fmt::format("OfficeEdit/{}", action)));
    prompts.push_back(QuietText(what));
    return Row(std::move(prompts)).Gap(6).AlignChildren(Align::Centre);
}

/// What edit mode does with keys and the mouse or with a pad, on the device used last.
Widget Hints() {
    // The hints wrap onto further lines when they do not fit beside the sidebar, which is also why
    // the pill gets a panel's corners instead of fully round ones.
    return Pill({Hint({"Fly"}, "edit_key_fly"), Hint({"Rise", "Sink"}, "edit_key_rise"),
                 Hint({"Look"}, "edit_key_look"), Hint({"Pick"}, "edit_key_pick"), Hint({"Confirm"}, "edit_key_place"),
                 Hint({"Rotate"}, "edit_key_turn"), Hint({"Remove"}, "edit_key_remove"),
                 Hint({"Escape"}, "edit_key_back")})
        .Named("edit keys")
        .Flowing(Flow::WrappingRow)
        .Justify(Align::Centre)
        .Rounded(panelRadius)
        .Gap(14);
}

}  // namespace

// The screen starts hidden and is shown from outside. The bottom part's left margin is the
// sidebar's width plus two margins: one for the space to the left of the sidebar, one for the gap
// to its right. The editor itself is only read while building; what it refers to is what must live
// on.
Widget OfficeEditScreen(const OfficeEditor& editor) {
    // Beside the sidebar, so that the picker and the keys stay clear of it.
    const Widget bottom =
        Stack({Column({Picker(editor.picker), Hints()}).AlignChildren(Align::Centre).Gap(gap).At(anchor::bottom)})
            .At(anchor::whole)
            .Margin({sidebarWidth + 2 * margin, margin, margin, margin});
    return Stack({Sidebar(editor), HandControls(editor), FlyPad(editor.flyCam), bottom})
        .Named("office editor")
        .At(anchor::whole)
        .Hidden();
}

}  // namespace forecourt
