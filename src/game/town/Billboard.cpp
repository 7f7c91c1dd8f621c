/*
 * Runs a routine that shows a random advert for a random time, then raises the scan lines for half
 * a second before the next. Enabling starts it and disabling stops it; an empty list ends it at
 * once.
 */
#include "game/town/Billboard.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace forecourt {

Material& Billboard::Picture() const { return GetNode().Get<MeshRenderer>()->GetMaterial(); }

// The cycle overwrites the material's scan amount, so the resting value is kept here first.
void Billboard::OnWake() { Scans = Picture().scanAmount; }

void Billboard::OnEnable() { Start(Cycle()); }

Routine Billboard::Cycle() {
    constexpr float flickerLines = 160, flickerSeconds = .5f;
    while (!Adverts.empty()) {
        const auto [picture, lightColor] = random.Pick(Adverts);
        Picture().texture = picture;
        // Ends the flicker of the last round, or one cut short when the billboard was disabled.
        Picture().scanAmount = Scans;
        if (MainLight) MainLight->color = lightColor;
        co_await Seconds{random.Range(MinimumAdvertTime, MaximumAdvertTime)};
        Picture().scanAmount = flickerLines;
        co_await Seconds{flickerSeconds};
    }
}

}  // namespace forecourt
