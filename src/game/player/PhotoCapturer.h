#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class TabletMainPanel;

/// The camera app's page on the tablet's screen: showing it turns the tablet into a camera.
class PhotoCapturer final : public Behaviour {
public:
    Ref<TabletMainPanel> tabletPanel;

private:
    void OnEnable() override;
};

}  // namespace forecourt
