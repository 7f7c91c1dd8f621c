#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// A page of the tablet that grows and fades in when shown, and shrinks and fades out before it goes.
class TabletPanel final : public Behaviour {
public:
    static constexpr float seconds = .3f;

    /// Also brings back a page that is fading out.
    void Open();
    /// Switches the page off once it has faded.
    void Close();

private:
    void OnEnable() override;
    void ClosePanel();
};

}  // namespace forecourt
