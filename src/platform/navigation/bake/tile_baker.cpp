/*
 * Cuts the world into square tiles and bakes each on whichever thread is free: voxels, open
 * ground, regions, outlines, polygons, then a block of Detour data. The threads only read the
 * geometry and the world's bounds, and write to no tile but the one they have drawn. Once they
 * have finished, the calling thread adds the blocks to the mesh in grid order, so timing leaves no
 * trace in the result.
 */
#include "platform/navigation/bake/tile_baker.h"

#include <atomic>
#include <bit>
#include <thread>

#include <recastnavigation/DetourNavMeshBuilder.h>

#include "platform/base/log.h"
#include "platform/navigation/bake/voxels.h"

namespace nav_bake {
namespace {

// In cells.
constexpr int ClearanceCells = static_cast<int>(Clearance / CellSize);
constexpr int Border = ClearanceCells + 3;  // a tile sees this far into its neighbours, so that they meet
constexpr int SmallestIsland = 16;
constexpr int SmallestRegion = 400;
constexpr float OutlineError = 1.1f;
constexpr int LongestEdge = 32;  // long slivers mislead the search

// In metres. Rough will do, because `GroundHeights` has the last word.
constexpr float HeightSampleSpacing = 4;
constexpr float HeightError = 0.3f;
// Keeps round heights off the boundaries of cells, where level faces could fall on either side.
constexpr float HeightMargin = 1.013f;

// A polygon's reference has this many bits for its tile and its number together.
constexpr int ReferenceBits = 22;

struct Tile {
    IVec2 place;
    uint8_t* data = nullptr;  // stays null where there is no ground; the mesh takes it over
    int size = 0;
    bool failed = false;
};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

bool FindOpenGround(rcContext& context, const NavGeometry& geometry, const Bounds& world, IVec2 place,
                    rcCompactHeightfield& open) {
    constexpr int Cells = CellsPerTile + 2 * Border;
    // `place.y` counts along z. The field starts a border early: for `place.x` 1 it begins 96 - 4
    // = 92 cells, or 46 m, from the world's edge, while the tile itself begins at 48 m. All tiles
    // share one floor, so heights round alike on both sides of a seam.
    const Vec3 low =
        world.min + Vec3(place.x * CellsPerTile - Border, 0, place.y * CellsPerTile - Border) * CellSize;
    const Vec3 high(low.x + Cells * CellSize, world.max.y, low.z + Cells * CellSize);
    rcHeightfield solid;
    if (!rcCreateHeightfield(&context, solid, Cells, Cells, &low.x, &high.x, CellSize, CellHeight))
        return false;
    Voxelize(geometry, solid);
    return rcBuildCompactHeightfield(&context, HeightInCells(Headroom), HeightInCells(HighestStep), solid,
                                     open) &&
           rcErodeWalkableArea(&context, ClearanceCells, open);
}

bool Trace(rcContext& context, rcCompactHeightfield& open, rcPolyMesh& polygons, rcPolyMeshDetail& heights) {
    rcContourSet outlines;
    // Each step needs the result of the one before, and the first failure ends the chain. The
    // regions leave out the border, so the polygons cover only the tile's own 96 cells a side.
    return rcBuildDistanceField(&context, open) &&
           rcBuildRegions(&context, open, Border, SmallestIsland, SmallestRegion) &&
           rcBuildContours(&context, open, OutlineError, LongestEdge, outlines,
                           RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES) &&
           rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons) &&
           rcBuildPolyMeshDetail(&context, polygons, open, HeightSampleSpacing, HeightError, heights);
}

bool Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights, Tile& tile) {
    // Undoes the shift by one that `VoxelArea` made. It works in place, so a mesh can go through
    // here only once.
    for (int i = 0; i < polygons.npolys; ++i) {
        const NavArea area = AreaOfVoxel(polygons.areas[i]);
        polygons.areas[i] = area.index;
        polygons.flags[i] = NavAreaMask(area).Bits();
    }
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .detailMeshes = heights.meshes,
                                 .detailVerts = heights.verts,
                                 .detailVertsCount = heights.nverts,
                                 .detailTris = heights.tris,
                                 .detailTriCount = heights.ntris,
                                 .tileX = tile.place.x,
                                 .tileY = tile.place.y,
                                 .walkableHeight = Headroom,
                                 .walkableRadius = Clearance,
                                 .walkableClimb = HighestStep,
                                 .cs = CellSize,
                                 .ch = CellHeight,
                                 .buildBvTree = true};
    // Recast took the border off these bounds when it traced the outlines, so they are the tile's
    // own square.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    return dtCreateNavMeshData(&params, &tile.data, &tile.size);
}

bool BakeTile(const NavGeometry& geometry, const Bounds& world, Tile& tile) {
    rcContext context(false);
    rcCompactHeightfield open;
    rcPolyMesh polygons;
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Ground without polygons counts as baked. Detour refuses to pack nothing, so without the
    // check an empty tile would be reported as failed.
    return FindOpenGround(context, geometry, world, tile.place, open) &&
           Trace(context, open, polygons, *heights) &&
           (polygons.npolys == 0 || Pack(polygons, *heights, tile));
}

void BakeTiles(const NavGeometry& geometry, const Bounds& world, std::vector<Tile>& tiles) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < tiles.size(); i = next++)
            tiles[i].failed = !BakeTile(geometry, world, tiles[i]);
    };
    // Declared after `next` and `work`, so it is destroyed first: the threads are joined before
    // what they use goes away.
    std::vector<std::jthread> workers;
    // The one added is the calling thread: 5 tiles on 8 cores start 4 threads. An unknown core
    // count reads as 0, which starts none and leaves the caller all the work.
    while (workers.size() + 1 < std::min<size_t>(std::thread::hardware_concurrency(), tiles.size())) {
        workers.emplace_back(work);
    }
    work();
}

// As wide as the ground, but as high as everything: a tower that lost its roof or its base would be hollow.
Bounds WorldRound(const NavGeometry& geometry) {
    Bounds world = geometry.groundBounds.IsEmpty() ? Bounds::Around({}, {}) : geometry.groundBounds;
    for (const NavPiece& piece : geometry.pieces) {
        world.min.y = std::min(world.min.y, piece.bounds.min.y);
        world.max.y = std::max(world.max.y, piece.bounds.max.y);
    }
    // With the lowest face at 0 m the floor lies at -1.013 m, so that face falls 10.13 cells up,
    // clear of a boundary.
    const Vec3 margin(CellSize, HeightMargin, CellSize);
    return {world.min - margin, world.max + margin};
}

std::vector<Tile> TilesOver(const Bounds& world) {
    std::vector<Tile> tiles;
    // Strictly less, so 96 m takes two tiles and 100 m takes three.
    for (int z = 0; z * TileSize < world.Size().z; ++z) {
        for (int x = 0; x * TileSize < world.Size().x; ++x) tiles.push_back({{x, z}});
    }
    return tiles;
}

}  // namespace

void Bake(const NavGeometry& geometry, dtNavMesh& mesh) {
    const Bounds world = WorldRound(geometry);
    std::vector<Tile> tiles = TilesOver(world);
    BakeTiles(geometry, world, tiles);

    // A power of two, so that tiles and polygons share the bits exactly: 100 tiles become 128, or
    // 7 bits, which leaves 4194304 / 128 = 32768 polygons a tile, or 15 bits.
    const int mostTiles = static_cast<int>(std::bit_ceil(std::max<size_t>(tiles.size(), 64)));
    const dtNavMeshParams params{{world.min.x, world.min.y, world.min.z},
                                 TileSize,
                                 TileSize,
                                 mostTiles,
                                 (1 << ReferenceBits) / mostTiles};
    mesh.init(&params);
    for (const Tile& tile : tiles) {
        const bool refused =
            tile.data && dtStatusFailed(mesh.addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr));
        // The mesh owns only the blocks that it accepted.
        if (refused) dtFree(tile.data);
        if (refused || tile.failed)
            Log::Error("navigation tile {}, {} did not bake", tile.place.x, tile.place.y);
    }
}

}  // namespace nav_bake
