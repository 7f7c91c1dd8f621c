#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class AutoSaveSystem;
class Element;
class ImersiveAdsRc;
class Label;
class TutorialManager;

/// The town's timed ad breaks and its video for cash, and the way to a few things that many in the town need.
class InGameAd final : public Behaviour, public Single<InGameAd> {
public:
    static constexpr float videoCash = 1000;

    Ref<TutorialManager> TM;
    Ref<AutoSaveSystem> autoSaveSystem;
    /// The town's billboard ads.
    Ref<ImersiveAdsRc> imersiveAdsRc;
    /// Shown only after the tutorial: the skip-day button and the super cars on show.
    Ref<Node> skipDay, envSuperCars;
    /// The first day points at these: the chair at the office computer (with an outline) and the sale site's mark.
    Ref<Node> officeChair, webPageTutorialHighlite;
    /// The lorry that takes cars to the tracks, shown once the first day is over.
    Ref<Node> speedTestTruck;
    /// The first day's car has been posted.
    bool isPostDone = false;
    /// Set while the office is being edited: the automatic save waits, and a break that falls due waits for its end.
    bool isOfficeEdit = false;

    Ref<Node> adCounter, adBreak;
    Ref<Label> numbering;
    /// The frame of the break's panel.
    Ref<Element> adBreakUI;
    bool showAbdreakMrec = true;

    /// Starts the timer of the next break.
    void CheckScenerio();
    /// Ends the break with an interstitial.
    void ShowInterAd();
    void ShowADBreakMrec() const;
    /// Edit mode is over, or never began: a break held back meanwhile comes in its turn.
    void SetOfficeEdit();

    void WatchVideo();
    static void OpenDailyReward();
    static void WriteAnalytics(std::string_view event);

private:
    void OnWake() override { BecomeInstance(); }
    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine ShowTimerInter();
    void Freeze();

    bool isFrozen = false;
    bool isBreakHeldBack = false;
};

}  // namespace forecourt
