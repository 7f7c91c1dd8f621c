#pragma once

#include "content/models/people/Look.h"
#include "engine/render/Mesh.h"

namespace forecourt {

class MeshBuilder;

enum class PersonDetail { Near, Far };

/// Somebody drawn on the skeleton at rest. It is built once in a run and then shared.
SharedMesh PersonMesh(const Look& look, PersonDetail detail);

/// From the neck down.
void DrawBody(MeshBuilder& pen, const Look& look, PersonDetail detail);
/// With its face, hair and hat.
void DrawHead(MeshBuilder& pen, const Look& look, PersonDetail detail);

}  // namespace forecourt
