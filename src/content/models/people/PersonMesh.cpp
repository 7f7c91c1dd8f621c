/*
 * Draws a figure's mesh when it is first asked for and keeps it for the run.
 */
#include "content/models/people/PersonMesh.h"

#include <map>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

struct Wardrobe {
    std::map<std::pair<std::string, PersonDetail>, SharedMesh> meshes;
};

}  // namespace

SharedMesh PersonMesh(const Look& look, PersonDetail detail) {
    // Keyed by name, not by the whole look: two looks of one name get whichever mesh was drawn
    // first.
    SharedMesh& mesh = PerRun<Wardrobe>().meshes[{std::string(look.name), detail}];
    if (!mesh) {
        MeshBuilder pen;
        DrawBody(pen, look, detail);
        DrawHead(pen, look, detail);
        mesh = pen.Build();
    }
    return mesh;
}

}  // namespace forecourt
