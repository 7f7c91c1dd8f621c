/*
 * Holds the recipes for the cars' sounds. Engines go from a table of EngineVoice values by way of
 * Library, which asks for eight clips per voice, to a map that EngineSounds builds on its first
 * call and then shares. The horns, clicks, squeal, crashes and doors are tones and noises put on a
 * Track at set or random times. Engine and horn ids that are not known fall back to a default and
 * are logged through UnknownIds.
 */
#include "content/sounds/CarSounds.h"

#include <map>
#include <set>
#include <string>

#include "content/sounds/EngineVoice.h"
#include "content/sounds/Track.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt::sounds {
namespace {

// The fallback engine has to stay a key of the map from Voices: EngineSounds and EngineStall look
// it up and use the result without a check.
constexpr std::string_view fallbackEngine = "small4", fallbackHorn = "small";

/// The engines by their ids.
std::map<std::string, EngineVoice, std::less<>> Voices() {
    // Fields not named here keep the defaults of EngineVoice, and those named must follow its
    // order of declaration. Each pipe is a resonance: a pitch, a sharpness and a level.
    EngineVoice small4{.seed = 11,
                       .pipes = {{{190, 1.5f, .8f}, {640, 2, .4f}, {1'900, 3, .15f}}},
                       .roar = .3f,
                       .roarHertz = 950,
                       .crackle = .04f,
                       .whineOrder = 4};
    EngineVoice inline6{.seed = 23,
                        .cylinders = 6,
                        .idleRpm = 750,
                        .lowRpm = 1'600,
                        .midRpm = 3'200,
                        .highRpm = 5'800,
                        .unevenness = .04f,
                        .roughness = .04f,
                        .pulse = .2f,
                        .bite = .25f,
                        .pipes = {{{140, 1.3f, .9f}, {480, 2, .5f}, {1'500, 3, .25f}}},
                        .roar = .28f,
                        .roarHertz = 750,
                        .crackle = .06f,
                        .whine = .03f,
                        .loudness = .17f};
    // A cross-plane crank fires its two banks unevenly, which is the burble.
    EngineVoice v8{.seed = 37,
                   .cylinders = 8,
                   .idleRpm = 650,
                   .lowRpm = 1'400,
                   .midRpm = 2'800,
                   .highRpm = 5'200,
                   .stagger = {0, .12f, -.07f, .15f, -.1f, .05f, .09f, -.13f},
                   .unevenness = .22f,
                   .roughness = .1f,
                   .pulse = .24f,
                   .bite = .35f,
                   .pipes = {{{95, 1.2f, 1}, {300, 1.8f, .5f}, {900, 2.5f, .2f}}},
                   .roar = .38f,
                   .roarHertz = 500,
                   .crackle = .2f,
                   .starterHertz = 120,
                   .loudness = .2f};
    // A clatter above zero adds a short ring, here near 2,400 hertz, after each firing stroke.
    EngineVoice diesel{.seed = 41,
                       .idleRpm = 700,
                       .lowRpm = 1'300,
                       .midRpm = 2'300,
                       .highRpm = 3'800,
                       .unevenness = .12f,
                       .roughness = .06f,
                       .pulse = .26f,
                       .bite = .15f,
                       .pipes = {{{120, 1.2f, .9f}, {420, 1.6f, .4f}, {1'200, 2, .2f}}},
                       .roar = .22f,
                       .roarHertz = 600,
                       .clatter = .7f,
                       .clatterHertz = 2'400,
                       .whine = .03f,
                       .whineOrder = 5,
                       .starterHertz = 105,
                       .loudness = .17f};
    // Ten cylinders need ten entries in stagger, each a shift in fractions of the gap between
    // strokes. The crackle counts most off load; at full load its chance is zero.
    EngineVoice super{.seed = 53,
                      .cylinders = 10,
                      .idleRpm = 1'000,
                      .lowRpm = 3'000,
                      .midRpm = 5'800,
                      .highRpm = 8'800,
                      .stagger = {0, .03f, -.02f, .04f, -.03f, .02f, -.04f, .03f, -.01f, .02f},
                      .unevenness = .06f,
                      .pulse = .13f,
                      .bite = .45f,
                      .pipes = {{{230, 1.5f, .7f}, {820, 2.5f, .5f}, {2'600, 3, .3f}}},
                      .roar = .45f,
                      .roarHertz = 1'400,
                      .crackle = .3f,
                      .whine = .04f,
                      .whineOrder = 6,
                      .starterHertz = 170,
                      .loudness = .2f};
    // With electric set, the loops and the start come from a motor's whine and not from strokes,
    // so cylinders, pipes and crackle play no part.
    EngineVoice electric{.seed = 67,
                         .idleRpm = 700,
                         .lowRpm = 2'500,
                         .midRpm = 6'000,
                         .highRpm = 11'000,
                         .loudness = .1f,
                         .electric = true};
    return {{"small4", small4}, {"inline6", inline6}, {"v8", v8},
            {"diesel", diesel}, {"super", super},     {"electric", electric}};
}

// Makes one engine's set from one voice. The clips keep their own copy of the voice, so the
// caller's may be temporary.
std::shared_ptr<const CarEngineSoundLibrary> Library(const std::string& id, const EngineVoice& voice) {
    // Throttle positions from 0 to 1. Idling keeps a quarter, so the idle is neither as dull as
    // the overrun nor as bright as full load.
    constexpr float on = 1, off = 0, idling = .25f;
    auto library = std::make_shared<CarEngineSoundLibrary>();
    library->id = id;
    library->idleRpm = voice.idleRpm;
    library->lowRpm = voice.lowRpm;
    library->midRpm = voice.midRpm;
    library->highRpm = voice.highRpm;
    library->EngineStart = EngineStart(voice);
    library->EngineIdle = EngineLoop(voice, voice.idleRpm, idling);
    library->EngineLowOn = EngineLoop(voice, voice.lowRpm, on);
    library->EngineMidOn = EngineLoop(voice, voice.midRpm, on);
    library->EngineHighOn = EngineLoop(voice, voice.highRpm, on);
    library->EngineLowOff = EngineLoop(voice, voice.lowRpm, off);
    library->EngineMidOff = EngineLoop(voice, voice.midRpm, off);
    library->EngineHighOff = EngineLoop(voice, voice.highRpm, off);
    return library;
}

/// The ids that were asked for in this run and are not known.
struct UnknownIds {
    // Holds the kind and the id together, so an engine and a horn of one name are reported
    // separately.
    std::set<std::string, std::less<>> told;

    void Tell(std::string_view what, std::string_view id, std::string_view instead) {
        // The second part of emplace's result is true for a new entry alone, so a repeated id
        // stays quiet.
        if (told.emplace(fmt::format("{} {}", what, id)).second)
            Log::Warning("There is no {} \"{}\"; it sounds as \"{}\"", what, id, instead);
    }
};

/// A horn's note: buzzy, as a membrane hammered by a coil.
constexpr Partial blare[] = {
    {}, {2, .65f, .9f}, {3, .5f, .85f}, {4, .35f, .8f}, {5, .3f, .7f}, {6, .2f, .6f}, {8, .12f, .5f}};

}  // namespace

std::shared_ptr<const CarEngineSoundLibrary> EngineSounds(std::string_view id) {
    // Only the clips' lengths are known here: their samples are made when they are first heard.
    static const auto libraries = [] {
        // This runs once, on the first call, and makes all six engines; later calls share the same
        // libraries. The less<> comparison lets a string_view be looked up without building a
        // string.
        std::map<std::string, std::shared_ptr<const CarEngineSoundLibrary>, std::less<>> all;
        for (const auto& [name, voice] : Voices()) all.emplace(name, Library(name, voice));
        return all;
    }();
    if (const auto found = libraries.find(id); found != libraries.end()) return found->second;
    PerRun<UnknownIds>().Tell("engine sound", id, fallbackEngine);
    return libraries.find(fallbackEngine)->second;
}

// Picks by id and falls through to the small horn, logging the id on the way unless it is the
// small horn's own.
AudioClipPtr Horn(std::string_view id) {
    if (id == "twin")
        return OneShot(.6f, .5f, [](Track& track) {
            for (const float hertz : {405.f, 510.f}) track.Add(0, Tone{hertz, 1, {.012f, .42f, .08f}, blare});
        });
    if (id == "truck")
        return OneShot(1.2f, .55f, [](Track& track) {
            // Three notes in the ratios of a major chord, sliding up by 1.5 percent, with a breath
            // of air beneath.
            for (const float hertz : {185.f, 233.f, 277.f})
                track.Add(0, Tone{hertz, 1, {.05f, .85f, .2f}, blare, 1.015f});
            track.Add(0, Noise{1'800, .25f, {.04f, .85f, .15f}, .6f});
            track.Reverberate(.5f, .15f);
        });
    if (id != fallbackHorn) PerRun<UnknownIds>().Tell("horn", id, fallbackHorn);
    return OneShot(.45f, .45f, [](Track& track) {
        // Two notes 7 hertz apart beat against each other seven times a second, which roughens the
        // beep.
        for (const float hertz : {420.f, 427.f}) track.Add(0, Tone{hertz, 1, {.01f, .3f, .06f}, blare});
    });
}

AudioClipPtr IndicatorTick() {
    return OneShot(.5f, .3f, [](Track& track) {
        track.Add(0, Tone{2'100, .6f, {.0003f, 0, .012f}, timbre::metal});
        track.Add(0, Noise{3'500, .5f, {.0003f, 0, .006f}, 2});
        // The tock comes .32 seconds in and is lower, 1,300 and 360 hertz against the tick's
        // 2,100.
        track.Add(.32f, Tone{1'300, .45f, {.0003f, 0, .018f}, timbre::metal});
        track.Add(.32f, Tone{360, .3f, {.0005f, 0, .02f}, timbre::wood});
        track.Add(.32f, Noise{2'200, .35f, {.0003f, 0, .008f}, 2});
        track.Reverberate(.12f, .1f);
    });
}

AudioClipPtr TyreSqueal() {
    constexpr float seconds = 1.6f;
    return Loop(seconds, .35f, [](Track& track) {
        // Grains start every .05 to .11 seconds and last longer than that, so they overlap into
        // one squeal.
        for (float at = 0; at < seconds; at += track.random.Range(.05f, .11f)) {
            const float hertz = track.random.Range(1'100.f, 1'700.f), bend = track.random.Range(.9f, 1.1f);
            track.Add(at, Noise{hertz, track.random.Range(.5f, 1.f), {.05f, .08f, .15f}, 12, bend});
            track.Add(at, Tone{hertz * 1.02f, .12f, {.06f, .06f, .12f}, timbre::pure, bend});
        }
        // The low rumble is laid twice, half a loop apart. The .8 is not derived from the loop's
        // length, so a new length needs a new place here.
        track.Add(0, Noise{320, .2f, {.4f, .6f, .6f}, .5f});
        track.Add(.8f, Noise{320, .2f, {.4f, .6f, .6f}, .5f});
    });
}

AudioClipPtr CarCrash(bool hard) {
    if (hard)
        return OneShot(1.5f, .7f, [](Track& track) {
            // A thump and a broad crunch land together, then four scatters of debris set in at
            // .005, .03, .06 and .1 seconds.
            track.Add(0, Tone{58, 1.4f, {.002f, 0, .35f}, timbre::bass, .7f});
            track.Add(0, Noise{1'600, 1, {.0005f, .01f, .25f}, .5f});
            track.Add(0, Noise{420, .8f, {.001f, .05f, .3f}, .6f});
            track.Scatter(.005f, .5f, 40, Tone{720, .5f, {.0005f, 0, .2f}, timbre::metal});
            track.Scatter(.03f, .35f, 16, Noise{520, .6f, {.001f, .01f, .06f}, .8f});
            track.Scatter(.06f, .8f, 24, Tone{3'600, .25f, {.0005f, 0, .12f}, timbre::metal});
            track.Scatter(.1f, 1.1f, 10, Tone{1'100, .2f, {.0005f, 0, .06f}, timbre::metal});
            track.Reverberate(.35f, .15f);
        });
    // The light bump keeps the thump but has a single scatter, of eight pieces, and takes less
    // than half the time.
    return OneShot(.7f, .45f, [](Track& track) {
        track.Add(0, Tone{92, 1, {.002f, 0, .18f}, timbre::bass, .8f});
        track.Add(0, Noise{900, .5f, {.0005f, 0, .08f}, .7f});
        track.Add(.004f, Tone{480, .4f, {.0005f, 0, .14f}, timbre::metal});
        track.Scatter(.02f, .25f, 8, Tone{1'300, .2f, {.0005f, 0, .05f}, timbre::metal});
        track.Reverberate(.3f, .1f);
    });
}

AudioClipPtr CarDoor(bool open) {
    if (open)
        return OneShot(.65f, .4f, [](Track& track) {
            track.Add(0, Tone{1'900, .35f, {.0005f, 0, .015f}, timbre::metal});
            track.Add(.06f, Tone{620, .7f, {.0008f, 0, .05f}, timbre::metal});
            track.Add(.06f, Noise{1'500, .4f, {.0008f, 0, .03f}});
            track.Add(.065f, Tone{140, .45f, {.002f, 0, .08f}, timbre::wood, .9f});
            // The seal lets go of the frame.
            track.Add(.07f, Noise{800, .15f, {.02f, .03f, .1f}, .6f});
            track.Add(.34f, Tone{950, .25f, {.001f, 0, .03f}, timbre::metal});
            track.Add(.34f, Tone{210, .2f, {.002f, 0, .05f}, timbre::wood});
            track.Reverberate(.15f, .06f);
        });
    return OneShot(.6f, .5f, [](Track& track) {
        // This soft rush comes ahead of the panel, so the thunk itself falls .07 seconds into the
        // clip. The layers at .075 and .08 follow closely enough to be heard as part of it.
        track.Add(0, Noise{260, .12f, {.06f, 0, .05f}});
        // A heavy panel on rubber: a dull, short thunk rather than a ring.
        track.Add(.07f, Tone{72, 1, {.002f, 0, .16f}, timbre::bass, .8f});
        track.Add(.07f, Tone{165, .5f, {.002f, 0, .08f}, timbre::wood, .9f});
        track.Add(.07f, Noise{600, .45f, {.001f, 0, .04f}, 1});
        track.Add(.075f, Tone{1'150, .3f, {.0005f, 0, .03f}, timbre::metal});
        track.Add(.08f, Noise{2'600, .15f, {.0005f, 0, .02f}, 1.5f});
        track.Reverberate(.2f, .08f);
    });
}

AudioClipPtr EngineStall() {
    // Made once and shared. The map from Voices is gone after this line, but the clip has copied
    // its voice by then.
    static const AudioClipPtr clip = EngineCough(Voices().find(fallbackEngine)->second);
    return clip;
}

}  // namespace forecourt::sounds
