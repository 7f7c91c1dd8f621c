#include "content/models/office/SignLetters.h"

#include "content/models/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace forecourt::office {
namespace {

/// The sign's size and spacing scale the letters up a hundredfold.
constexpr float height = .01f, depth = .0008f, backOffset = .0004f;

SharedMesh Letter(std::string_view drawn) {
    MeshBuilder pen;
    // The face is white ink in the first slot, which the sign colours and lights.
    pen.Ink(Rgb(0xFFFFFF)).Text(drawn, {0, 0, depth}, height);
    pen.Slot(1).Ink(palette::navy).Text(drawn, {-backOffset, -backOffset, 0}, height);
    return pen.Build();
}

}  // namespace

std::vector<OfficeSign::LetterModel> SignLetters() {
    std::vector<OfficeSign::LetterModel> letters;
    for (char c = 'a'; c <= 'z'; ++c)
        if (c != 'i') letters.push_back({std::string(1, c), Letter(std::string(1, c))});
    // Every i of a name is drawn with this one, which has no dot, as the capitals have none.
    letters.push_back({"ı", Letter("I")});
    for (char c = '0'; c <= '9'; ++c) letters.push_back({std::string(1, c), Letter(std::string(1, c))});
    return letters;
}

}  // namespace forecourt::office
