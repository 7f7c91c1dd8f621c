#include "game/player/PhotoCapturer.h"

#include "game/ui/Tablet.h"

namespace forecourt {

void PhotoCapturer::OnEnable() {
    if (tabletPanel && tabletPanel->tablet) tabletPanel->tablet->OpenCamera();
}

}  // namespace forecourt
