#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Element;
class Label;

/// The tablet's home page: a welcome with the office's name, and the apps. During the tutorial the apps that it holds
/// back are dimmed and cannot be opened.
class Tablet_MainMenu final : public Behaviour {
public:
    static constexpr float heldBackAlpha = .5f;
    /// The tutorial's step in which a car is posted, when the sale site's app is pointed out.
    static constexpr int postingStep = 3;

    Ref<Label> officeNameText;
    std::string welcome = "Welcome {0}";
    /// The apps that the tutorial holds back.
    std::vector<Ref<Element>> menuBtns;

    void Localize();
    void UpdateText();
    void ShowWebPageInTutorial();

private:
    void OnEnable() override;
    void HoldBack(bool held);
};

}  // namespace forecourt
