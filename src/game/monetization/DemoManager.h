#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "services/feedback/FeedbackSender.h"

namespace forecourt {

class Control;
class TextField;
class Toggle;

/// The end of the demo edition: the saved game is wiped, the player is asked what they thought, and the answers go
/// to a hosted form before the game starts over. While it is enabled the game counts as the demo.
class DemoManager final : public Behaviour {
public:
    DemoManager();
    ~DemoManager() override;

    /// Where the answers go, and the ids of the form's fields.
    FeedbackAddress URL;
    Ref<TextField> feedback1;
    Ref<Toggle> yes, no, good, bad;
    /// The answers as they were sent.
    std::string doyoulikegameText, optimizasyonText;
    Ref<Node> demoPanel;
    Ref<Control> sendButton;
    /// The demo's last day.
    int endDay = 4;

    void CheckEnd() { OpenDemoPanel(); }
    void OpenDemoPanel();
    void Send();
    void GoToMainMenu();
    /// Opens the game's page in the desktop store.
    void Steam();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Post(std::string text);

    std::unique_ptr<FeedbackSender> sender;
    Result<> posted;
};

}  // namespace forecourt
