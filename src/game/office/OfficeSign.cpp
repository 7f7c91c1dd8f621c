/*
 * Splits a name into characters, finds a model for each and sets the models in a row centred on
 * the pivot. UpdateSign destroys the old row, builds the new one and ends in SetNight, which sets
 * the lights and colours the letters through Dress. `currentColor` and `isNight` are kept, so a
 * later change between day and night needs no rebuilding.
 */
#include "game/office/OfficeSign.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"

namespace forecourt {
namespace {

/// The text lower-cased, one string to a character.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character gives its length: 0xC4, which begins "ı", gives 2. A
        // stray continuation byte counts as 1, so the loop still moves on.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        std::string character(text.substr(i, length));
        // Only single bytes are lower-cased; a longer character must match its model's name as
        // typed.
        if (length == 1) character[0] = static_cast<char>(std::tolower(lead));
        characters.push_back(std::move(character));
        i += length;
    }
    return characters;
}

}  // namespace

// Characters has already lower-cased the text, so a capital "I" ends up as "ı" too.
std::string OfficeSign::ReturnChar(std::string character) { return character == "i" ? "ı" : character; }

const OfficeSign::LetterModel* OfficeSign::Find(std::string_view name) const {
    const auto found = std::ranges::find(letters, name, &LetterModel::name);
    return found == letters.end() ? nullptr : &*found;
}

void OfficeSign::UpdateSign(std::string_view text, float letterSpace, float letterSize, float letterSizeMultiplier,
                            Color color) {
    currentColor = color;
    // Without a clock the last known state stands.
    if (const TimeManager* clock = EventManager::TimeEvents().TimeManager()) isNight = clock->IsNight();
    for (const Ref<Node>& letter : currentLetter)
        if (letter) letter->Destroy();
    currentLetter.clear();

    const std::vector<std::string> characters = Characters(text);
    // Blanks and characters without a model count too, so the gaps keep their width. Three
    // characters spaced 2 apart stand at x = 2, 0 and -2.
    const float count = static_cast<float>(characters.size());
    for (int i = 0; i < std::ssize(characters); ++i) {
        const std::string character = ReturnChar(characters[i]);
        if (character.empty() || std::isspace(static_cast<unsigned char>(character[0]))) continue;
        const LetterModel* model = Find(character);
        if (!model) continue;
        // The sign faces +z, so whoever reads it has -x on the right.
        const float x = count * letterSpace / 2 - letterSpace / 2 - static_cast<float>(i) * letterSpace;
        Node& letter = pivot->AddChild(character, [&](Node& made) {
            made.SetLocalPosition({x, 0, 0}).SetLocalScale(Vec3(letterSize * letterSizeMultiplier));
            made.Add<MeshRenderer>(model->mesh).castsShadow = false;
            // Dress reads the renderer's material, so the mesh has to be added first.
            Dress(made);
        });
        currentLetter.emplace_back(letter);
    }
    SetNight(isNight);
}

void OfficeSign::SetNight(bool night) {
    isNight = night;
    for (const Ref<Light>& light : lights) {
        if (!light) continue;
        light->SetEnabled(night);
        light->color = currentColor;
    }
    for (const Ref<Node>& letter : currentLetter)
        if (letter) Dress(*letter);
}

void OfficeSign::Dress(Node& letter) const {
    Material& face = letter.Get<MeshRenderer>()->GetMaterial(0);
    face.color = currentColor;
    face.emission = isNight ? currentColor * nightGlow : Color{0, 0, 0, 1};
}

}  // namespace forecourt
