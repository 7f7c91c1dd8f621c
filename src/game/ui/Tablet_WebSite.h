#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Random.h"
#include "engine/scene/Tween.h"

namespace forecourt {

class Label;
class Picture;
class PanelOpener;

/// The tablet's browser over the town's own sites. Opening a page first plays a load: the address changes at once,
/// and a bar fills in two steps of random length before the page shows.
class Tablet_WebSite final : public Behaviour {
public:
    /// Each of the two steps of a load takes up to this long.
    static constexpr float mostStepSeconds = 1;

    Ref<PanelOpener> panelOpener;
    /// Filled as the load goes.
    Ref<Picture> loadingBar;
    Ref<Node> loadingPage;
    Ref<Label> urlText;
    int lastSelected = 0;
    /// The load that is playing.
    Tween s;
    /// The address shown for each page.
    std::vector<std::string> urls;

    void OpenPage(int i);
    /// The end of a load.
    void OpenPage();

private:
    void OnEnable() override;
    void SetProgress(float share);

    /// Only seen, so it keeps to numbers of its own.
    RandomStream loadTimes{0x5eb};
};

}  // namespace forecourt
