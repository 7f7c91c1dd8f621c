/*
 * Draws the ads for the town's own businesses. The ad's turn picks a business from a table, and
 * its format picks the layout: a strip along an edge, a card, or a full screen. The first two
 * reserve room on the canvas for themselves. The full-screen one is ruled by a Commercial, whose
 * references are bound while the parts are built and which then moves those parts each frame by
 * the ad's clock.
 */
#include "content/screens/HouseAdScreens.h"

#include <fmt/core.h>

#include "content/models/Palette.h"
#include "content/screens/Theme.h"
#include "content/sounds/Music.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "services/ads/HouseAd.h"
#include "services/ads/HouseAdNetwork.h"

namespace forecourt {
namespace {

// The name is shown as it stands, while the id only goes into the keys of the translated texts.
struct Advertiser {
    const char *name, *id;
    Color color, accent;
    const char* emblem;
    /// They circle the emblem.
    std::array<const char*, 3> wares;

    // For the id "tyres", Says("slogan") looks up "ad_tyres_slogan".
    Wording Says(std::string_view what) const { return Translated(fmt::format("ad_{}_{}", id, what)); }
};

// The order here is the order in which the businesses take turns. A new row also needs
// translations for its slogan, offer and small_print.
constexpr Advertiser advertisers[] = {
    {"GRIP TYRES", "tyres", palette::green, palette::yellow, "album", {"build", "speed", "directions_car"}},
    {"CRUMB & CO", "bakery", palette::navy, Rgb(0xF0C06C), "bakery_dining", {"cake", "local_cafe", "breakfast_dining"}},
    {"RED BAR", "bar", palette::red, palette::cream, "sports_bar", {"style", "music_note", "local_bar"}},
    {"CAR MARKET", "market", palette::teal, palette::yellow, "directions_car", {"local_offer", "vpn_key", "payments"}},
    {"GELATO", "gelato", Rgb(0xC2507A), Rgb(0xC8F0DC), "icecream", {"wb_sunny", "ac_unit", "favorite"}},
    {"AUCTION", "auction", palette::plum, palette::yellow, "gavel", {"pan_tool", "directions_car", "payments"}},
};

// Ad sizes come in points and the canvas has units of its own, so sizes and positions from an
// order are multiplied by this first.
constexpr float points = HouseAdNetwork::unitsPerPoint, bannerHeight = standardBannerSize.y * points;

Widget Words(Wording wording, float size, Color color = theme::text) {
    return Text(std::move(wording), {.size = size, .weight = FontWeight::Bold, .color = color, .lineHeight = 1.12f});
}

Widget AdMark() { return Badge("ad_mark", theme::ink.WithAlpha(.45f)); }

Widget Disc(const char* icon, float size, Color color, Color ink) {
    return Row({Icon(icon, size * .64f).Tinted(ink)})
        .Size(size)
        .Justify(Align::Centre)
        .Background(color)
        .Rounded(theme::fullyRound);
}

Widget Emblem(const Advertiser& who, float size) { return Disc(who.emblem, size, who.accent, who.color.Shaded(.8f)); }

/// Slowly turning rays round the middle of a widget.
Element::Painter Sunburst(float radius) {
    // Twelve rays of 15 degrees, with gaps as wide between them. The pattern repeats every 30
    // degrees, so the turn can start over there without a visible jump: after 4 seconds it is 36
    // degrees, drawn as 6.
    return [radius](Overlay& overlay, const Rect& rect) {
        constexpr float raysApart = 30, degreesPerSecond = 9;
        const auto turned = static_cast<float>(std::fmod(Time::RealNow() * degreesPerSecond, raysApart));
        for (float degrees = 0; degrees < 360; degrees += raysApart)
            overlay.Arc({rect.Centre(), 0, radius, degrees + turned, raysApart / 2}, {1, 1, 1, .08f});
    };
}

Widget Banner(const HouseAd& ad, const Advertiser& who) {
    Widget strip = Row({Emblem(who, 48), Words(Literal(who.name), 32, who.accent).OneLine()})
                       .Gap(theme::gap)
                       .Justify(Align::Centre)
                       .Gradient(who.color.Shaded(.7f), who.color, Towards::Right);
    // An order with a width gets a strip of that width in the middle, with only the emblem and the
    // name. Without one the strip has room for the slogan and the ad mark too. The strip is
    // changed in place, so this has to come before it is put into the column.
    if (ad.order.width)
        strip.Width(*ad.order.width * points).AlignSelf(Align::Centre);
    else
        strip.Holding({BodyText(who.Says("slogan")).OneLine(), AdMark().At(anchor::left).Margin({theme::margin, 0})});
    // Positions other than Bottom put the banner at the top. The same flag picks the edge to
    // reserve, so the reserved room always lies under the banner.
    const bool isAtBottom = ad.order.position == AdPosition::Bottom;
    return Column({strip.Grow()})
        .Named("banner ad")
        .At(isAtBottom ? anchor::bottomSide : anchor::topSide)
        .Height(bannerHeight)
        .Background({0, 0, 0, ad.order.hasBackground ? 1.f : 0})
        .Reserving(isAtBottom ? Edges(0, 0, 0, bannerHeight) : Edges(0, bannerHeight, 0, 0));
}

Widget Rectangle(const HouseAd& ad, const Advertiser& who) {
    const Vec2 size = mrecSize * points;
    Widget card =
        Column({Stack({Emblem(who, 132)}).Painted(Sunburst(size.x)), Words(Literal(who.name), 44, who.accent).OneLine(),
                Words(who.Says("slogan"), theme::smallSize).TextAligned(TextAlign::Centre),
                AdMark().At(anchor::topLeft).Margin(10)})
            .Named("rectangle ad")
            .Size(size.x, size.y)
            .Padding(theme::gap)
            .Gap(10)
            .Justify(Align::Centre)
            .AlignChildren(Align::Centre)
            .Gradient(who.color, who.color.Shaded(.7f))
            .Border(3, who.accent)
            .Clipped()
            .EasingIn();
    // Centres the card at the top or bottom, the given gap away from the edge. It reserves the gap
    // as well as the card's height, since what lies between the card and the edge is of no use to
    // other widgets.
    const auto atEnd = [&](bool isTop, float gap) {
        return card.At(isTop ? anchor::top : anchor::bottom)
            .Margin({0, gap})
            .Reserving(isTop ? Edges(0, gap + size.y, 0, 0) : Edges(0, 0, 0, gap + size.y));
    };
    // Only the height of the spot counts. The card is tied to whichever edge is nearer: on a
    // canvas 1080 high, a card of 500 placed 100 from the top leaves 480 below, so it hangs from
    // the top with a gap of 100. Equal gaps go to the bottom. The ad's node must already stand
    // under a canvas, whose size is needed here.
    if (ad.order.spot) {
        const float above = ad.order.spot->y * points;
        const float below = ad.GetNode().GetInParents<Canvas>()->Extent().Size().y - above - size.y;
        return atEnd(above < below, std::min(above, below));
    }
    // The gap is a banner's height, so a banner at the same edge stays uncovered. A card at the
    // top right reserves room at the side instead.
    if (ad.order.position != AdPosition::TopRight) return atEnd(ad.order.position == AdPosition::Top, bannerHeight);
    return card.At(anchor::topRight).Margin(theme::margin).Reserving({0, 0, size.x + theme::margin, 0});
}

/// Moves the parts of a full-screen ad by the ad's own clock.
class Commercial final : public Behaviour {
public:
    // Set before the parts are built, and read in each late update.
    Ref<HouseAd> ad;
    Ref<Element> emblem, close;
    // Binding adds to these lists, so they keep the order in which the parts were made. For the
    // lines, that is also the order in which they appear.
    std::vector<Ref<Element>> wares, lines;
    Ref<Picture> ring;
    Ref<Label> secondsLeft;

private:
    // Everything is worked out afresh from the seconds shown, with no state kept between frames.
    // The ring empties from 1 to 0 while the number is rounded up: with a length of 5, it still
    // reads 4 after 1.2 seconds, and reaches 0 only when the time is up.
    void OnLateUpdate() override {
        const float seconds = ad->SecondsShown();
        const bool isVideo = ad->order.format == AdFormat::Rewarded;
        const float length = isVideo ? HouseAd::videoSeconds : HouseAd::secondsUntilClosable;
        ring->SetFill(1 - seconds / length);
        secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(length - seconds))));
        ring->Parent()->SetActive(seconds < length);
        // The ad decides when it may be closed. This overrides the visibility that the button was
        // built with.
        close->SetActive(ad->CanClose());
        Dance(seconds);
        Reveal(seconds, isVideo ? .8f : .15f);
    }

    // The emblem grows to full size in a quarter of a second while it rocks and pulses. The wares
    // fly out from the middle in half a second and then circle, 120 degrees apart for three of
    // them. At 290 from the centre, a disc of 124 reaches in to 228, which keeps it clear of the
    // emblem's radius of 210, even at the height of its pulse.
    void Dance(float seconds) {
        constexpr float orbit = 290;
        emblem->rotation = 9 * std::sin(seconds * 3.2f);
        emblem->scale = Vec2(std::min(seconds * 4, 1.f) + .04f * std::sin(seconds * 6.4f));
        for (float angle = seconds * .9f; Element * ware : wares) {
            ware->offset = Vec2(std::cos(angle), std::sin(angle)) * orbit * std::min(seconds * 2, 1.f);
            angle += glm::radians(360.f) / static_cast<float>(wares.size());
        }
    }

    // Taking secondsApart off the clock after each line gives the next one a later start. The four
    // lines of a video begin at 0, .8, 1.6 and 2.4 seconds. A line still waiting has a negative
    // time, which the clamp turns into full transparency. The slide slows towards its end: at half
    // the fade, 40 of the 160 units are left.
    void Reveal(float seconds, float secondsApart) {
        constexpr float slide = 160, slideSeconds = .35f;
        for (Element* line : lines) {
            line->alpha = std::clamp(seconds / slideSeconds, 0.f, 1.f);
            line->offset.x = slide * (1 - line->alpha) * (1 - line->alpha);
            seconds -= secondsApart;
        }
    }
};

// The wares come after the emblem and so lie over it as they fly out. Their circle needs 2 * (290
// + 62) = 704 units, which fits the 720 here; a wider orbit needs a larger size. The rays reach
// far beyond this box, to form the background of the whole ad.
Widget Showpiece(Commercial& show, const Advertiser& who) {
    constexpr float raysReach = 2400;
    Widgets parts{Emblem(who, 420).At(anchor::centre).Border(14, theme::text).Shadowed().Bind(show.emblem)};
    for (const char* ware : who.wares)
        parts.push_back(Disc(ware, 124, theme::text, who.color).At(anchor::centre).Shadowed().Bind(show.wares));
    return Stack(std::move(parts)).Size(720).Painted(Sunburst(raysReach));
}

// The order of the lines sets the order in which Reveal brings them in.
Widget Pitch(Commercial& show, const Advertiser& who) {
    return Column({
                      Words(Literal(who.name), 128, who.accent).OneLine().Bind(show.lines),
                      Words(who.Says("slogan"), 64).Bind(show.lines),
                      Words(who.Says("offer"), 40, theme::ink)
                          .Padding({32, 20})
                          .Background(who.accent)
                          .Rounded(theme::panelRadius)
                          .Bind(show.lines),
                      BodyText(who.Says("small_print")).Bind(show.lines),
                  })
        .Width(920)
        .Gap(32)
        .AlignChildren(Align::Start);
}

// On a rewarded video the close button shows from the start and is worded as giving up the reward,
// which is also promised beside it. On the other format it starts hidden and there is no promise.
Widget Controls(Commercial& show, HouseAd& ad) {
    const bool isVideo = ad.order.format == AdFormat::Rewarded;
    const Widget countdown = RingBar(theme::action, 1, theme::buttonHeight)
                                 .Named("ad seconds")
                                 .Background(theme::ink)
                                 .Bind(show.ring)
                                 .Holding({Heading().TextAligned(TextAlign::Centre).Bind(show.secondsLeft)});
    const Widget close = SecondaryButton("close", isVideo ? "ad_forfeit" : "ad_close", [&ad] { ad.Close(); })
                             .Named("close ad")
                             .Hidden(!isVideo)
                             .Bind(show.close);
    const Widget promise = Pill({Glyph("card_giftcard", theme::action), BodyText("ad_reward_soon")}).Hidden(!isVideo);
    return Row({AdMark(), Spacer(), promise, countdown, close})
        .At(anchor::topSide)
        .Margin(theme::margin)
        .Gap(theme::gap);
}

Widget FullScreen(HouseAd& ad, const Advertiser& who) {
    // The builders all fill the same Commercial, so it has to exist before them. Cancelling and
    // the close button both end in the ad's Close.
    return Widget::RuledBy<Commercial>([&](Commercial& show) {
        show.ad = ad;
        return Row({Showpiece(show, who), Pitch(show, who), Controls(show, ad)})
            .Named(ad.order.format == AdFormat::Rewarded ? "video ad" : "full-screen ad")
            .At(anchor::whole)
            .Gap(90)
            .Justify(Align::Centre)
            .Gradient(who.color, who.color.Shaded(.62f))
            .PopUp()
            .OnCancel([&ad] { ad.Close(); })
            .With([](Node& node) {
                node.Add<AudioSource>(Sound{
                    .clip = sounds::AdJingle(), .group = audioGroup::music, .playOnEnable = true, .ignoresMute = true});
            });
    });
}

}  // namespace

// The remainder lets the turns run on without end: with six businesses, turn 7 shows the second.
// Full-screen formats are sorted out first, so whatever is neither that nor a banner becomes a
// rectangle.
Widget HouseAdScreen(HouseAd& ad) {
    const Advertiser& who = advertisers[ad.Turn() % std::size(advertisers)];
    if (IsFullScreen(ad.order.format)) return FullScreen(ad, who);
    return ad.order.format == AdFormat::Banner ? Banner(ad, who) : Rectangle(ad, who);
}

}  // namespace forecourt
