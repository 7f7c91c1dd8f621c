/*
 * Builds the widget trees for the countdown to an ad break and the break itself, the ad inspector,
 * the consent question and a plain alert. The builders hold no state: they lay out nodes and pass
 * what the player does to a callback. The break also binds its nodes to fields of InGameAd, which
 * is how that class gets at the digit, the countdown pill and the panel. Its buttons refer to the
 * same object, so it has to outlive the widgets.
 */
#include "content/screens/AdScreens.h"

#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "game/monetization/InGameAd.h"

namespace forecourt {

Widget AdBreakScreen(InGameAd& ads) {
    // Shared by the continue button and by cancel, so both ways out of the break end in the same
    // ShowInterAd call.
    const auto goOn = [&] { ads.ShowInterAd(); };
    const Widget digit = Title().Named("digit").Width(44).TextAligned(TextAlign::Centre).Tinted(theme::action);
    const Widget cup = Row({Icon("local_cafe", 96).Tinted(theme::ink)})
                           .Size(160)
                           .Justify(Align::Centre)
                           .Background(theme::action)
                           .Rounded(theme::fullyRound);
    const Widget words = Column({Title("ad_break_title"), BodyText("ad_break_text")}).Gap(8).Width(0).Grow();
    // The countdown and the break are separate children, both hidden at first, so either can be
    // shown without the other.
    return Stack(
               {
                   Pill({Glyph("local_cafe", theme::action), Heading("ad_break_in"), Widget(digit).Bind(ads.numbering)})
                       .Named("ad countdown")
                       .At(anchor::top)
                       .Margin(theme::margin)
                       .EasingIn({.offset = {0, -40}})
                       .PassThrough()
                       .Hidden()
                       .Bind(ads.adCounter),
                   Stack({GlassPanel({Row({cup, words}).Gap(theme::margin),
                                      ButtonRow({PrimaryButton("play_arrow", "ui_continue", goOn).Named("end break")})})
                              .Width(820)
                              .Padding(theme::margin)
                              .Gap(theme::margin)
                              .Background(theme::ink)
                              .Border(2, theme::control)
                              .Pivot({.5f, .5f})
                              .EasingIn({.scale = .94f})
                              .Bind(ads.adBreakUI)})
                       .Named("ad break")
                       .At(anchor::whole)
                       .Background(theme::scrim)
                       .Bleeding()
                       .PopUp()
                       .OnCancel(goOn)
                       .Hidden()
                       .Bind(ads.adBreak),
               })
        .At(anchor::whole);
}

Widget AdInspectorScreen(const std::vector<std::string>& lines, Callback close) {
    Widgets rows;
    // The lines are read only while the screen is built; later changes to the vector do not show.
    for (const std::string& line : lines) rows.push_back(QuietText(Verbatim(line)));
    return Dialog("ad_inspector", {Well(std::move(rows)).Gap(8)}, close, 1000).PopUp().OnCancel(close);
}

Widget ConsentScreen(std::function<void(bool)> answer) {
    // No close callback and no OnCancel are given here, unlike in the other dialogs, so the player
    // has to pick one of the two answers. Each button keeps its own copy of the function.
    return Dialog("ad_consent_title",
                  {BodyText("ad_consent_text"),
                   ButtonRow({SecondaryButton("ad_consent_refuse", [=] { answer(false); }).Named("refuse"),
                              SecondaryButton("ad_consent_agree", [=] { answer(true); }).Named("agree")})})
        .PopUp();
}

Widget AlertScreen(Wording title, Wording message, Callback dismiss) {
    // The wordings are moved since they are used once, while dismiss is copied because both the
    // button and cancel need it.
    return Dialog(std::move(title),
                  {BodyText(std::move(message)), ButtonRow({PrimaryButton("ui_ok", dismiss).Named("ok")})})
        .Named("alert")
        .PopUp()
        .OnCancel(dismiss);
}

}  // namespace forecourt
