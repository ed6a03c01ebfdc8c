// A model cut into the pieces that a change of form folds: each plate, limb, wheel or wing that its mesh is
// made of, with where it rests. Shapes that touch stay together, and so do shapes on one bone when there
// would be too many pieces to fold one by one.
//
//     for (const FoldPiece& piece : CutIntoPieces({{models::Robot()}}))
//         fold.AddChild("Piece").SetLocalPosition(piece.rest).Add<Model>(piece.model);
#pragma once

#include <vector>

#include "platform/render/model_data.h"

namespace effects {

// A model as it stands in a rig: its mesh at rest, placed in the rig's space.
struct PlacedModel {
    ModelData model;
    Mat4 placement{1};
};
// All that a form looks like.
using FormLook = std::vector<PlacedModel>;

struct FoldPiece {
    // Without a skeleton, centred on `rest`.
    ModelData model;
    // Its middle, in the rig's space.
    Vec3 rest;
    // Half its largest extent.
    float reach = 0;
};

// About 2,000 triangles fold well in this many pieces; more make a cloud of crumbs, fewer a few blocks.
inline constexpr int FoldPieceCount = 40;

std::vector<FoldPiece> CutIntoPieces(const FormLook& look, int mostPieces = FoldPieceCount);

}  // namespace effects
