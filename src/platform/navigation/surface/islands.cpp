/*
 * Floods the mesh from each polygon in turn, across the links between neighbours, and gives all
 * that a flood reaches one number. The table of labels must be complete before the first flood,
 * because that may cross into any tile.
 */
#include "platform/navigation/surface/islands.h"

#include <glm/gtc/type_ptr.hpp>

Islands::Islands(const dtNavMesh& mesh, NavAreaMask areas) : mesh(mesh) {
    for (int tile = 0; tile < mesh.getMaxTiles(); ++tile) {
        const dtMeshHeader* header = mesh.getTile(tile)->header;
        // An unused tile slot still gets a row, an empty one, so that rows match tile numbers.
        labels.emplace_back(header ? header->polyCount : 0, None);
    }
    for (size_t tile = 0; tile < labels.size(); ++tile) {
        const dtPolyRef first = mesh.getPolyRefBase(mesh.getTile(tile));
        for (size_t polygon = 0; polygon < labels[tile].size(); ++polygon) Flood(first + polygon, areas);
    }
}

void Islands::Flood(dtPolyRef seed, NavAreaMask areas) {
    Bounds extent;
    for (std::vector<dtPolyRef> open{seed}; !open.empty();) {
        const dtPolyRef next = open.back();
        open.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(next, &tile, &polygon);
        int& label = labels[mesh.decodePolyIdTile(next)][mesh.decodePolyIdPoly(next)];
        // Neighbours may push a polygon more than once; the label ends the repeats. One outside
        // the mask keeps `None` and passes nothing on, which is what parts islands.
        if (label != None || !areas.Has({polygon->getArea()})) continue;

        // The extent is added only after the flood, so this number holds throughout it and becomes
        // the index of that extent.
        label = static_cast<int>(extents.size());
        for (int i = 0; i < polygon->vertCount; ++i)
            extent.Include(glm::make_vec3(&tile->verts[3 * polygon->verts[i]]));
        // A hill or a hollow in the middle of a polygon lies beyond its corners.
        const dtPolyDetail& detail = tile->detailMeshes[polygon - tile->polys];
        for (int i = 0; i < detail.vertCount; ++i)
            extent.Include(glm::make_vec3(&tile->detailVerts[3 * (detail.vertBase + i)]));
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            open.push_back(tile->links[link].ref);
        }
    }
    // The seed was labelled before or is outside the mask, so no number is used up.
    if (extent.IsEmpty()) return;
    extents.push_back(extent);
    wholeExtent.Include(extent);
}
