#pragma once

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Label;
class TopSpeedPistEntryer;
class TopSpeedSceneData;

/// The truck's offer: a fee for a visit to one of the two tracks with the car in its bay.
class TopSpeedSelectPanel final : public UI_PanelBase {
public:
    /// The tracks, as their buttons name them.
    enum Track { Forest, Desert };
    /// How long the cover stands before the track's scene loads, while the game is saved.
    static constexpr float leaveSeconds = 3;

    float entryPrice = 30;
    /// Set from the first track chosen on: everything else is ignored then.
    bool isOpening = false;
    /// What goes along to the track, made when the panel opens.
    Ref<TopSpeedSceneData> data;
    /// Covers the screen while the track is being loaded.
    Ref<Node> blackPanel;
    Ref<Label> entryPriceText;

    void Init(TopSpeedPistEntryer& entryer);
    /// Pays and leaves for that track, when the fee can be paid.
    void SelectMap(int id);
    void Back() override;
    /// Drops what would have gone to the track.
    void Close() override;

private:
    Routine SaveAndOpen(int id);
};

}  // namespace forecourt
