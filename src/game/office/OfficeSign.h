#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Light;

/// The office's name over its front, built of one model to a letter, lit in its own colour at night.
class OfficeSign final : public Behaviour {
public:
    /// The model of one character, found by the character that it draws.
    struct LetterModel {
        std::string name;
        SharedMesh mesh;
    };
    /// Glow at night, as a multiple of the sign's colour.
    static constexpr float nightGlow = 15;

    /// Frames the sign, for the screens that change it.
    Ref<Node> signCam;
    std::vector<LetterModel> letters;
    /// The letters built now, in the order of the name.
    std::vector<Ref<Node>> currentLetter;
    /// The letters are built centred on it.
    Ref<Node> pivot;
    bool isNight = false;
    std::vector<Ref<Light>> lights;
    Color currentColor{1, 1, 1, 1};

    /// Builds the name afresh: each character takes a slot `letterSpace` wide, and one that has no model, or is
    /// white space, leaves its slot empty.
    void UpdateSign(std::string_view text, float letterSpace, float letterSize, float letterSizeMultiplier,
                    Color color);
    void OnDay() { SetNight(false); }
    void OnNight() { SetNight(true); }
    /// The model that draws a character: an "i" is drawn without its dot.
    static std::string ReturnChar(std::string character);

private:
    void SetNight(bool night);
    void Dress(Node& letter) const;
    const LetterModel* Find(std::string_view name) const;
};

}  // namespace forecourt
