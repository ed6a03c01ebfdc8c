#include "content/effects/folding/fold_pieces.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

#include "platform/base/per_run.h"

namespace effects {

namespace {

// Metres: a piece longer than this is cut in two while there are few pieces.
constexpr float LongestPanel = .8f;
// Corners closer than this are one corner: the builder's shapes share positions, not indices.
constexpr float Weld = 1e-3f;

class Groups {
public:
    explicit Groups(size_t count) : parent(count) { std::iota(parent.begin(), parent.end(), 0); }
    size_t Of(size_t item) {
        while (parent[item] != item) item = parent[item] = parent[parent[item]];
        return item;
    }
    void Join(size_t a, size_t b) { parent[Of(a)] = Of(b); }

private:
    std::vector<size_t> parent;
};

// The triangles of one piece, by their first index, with what they came from.
struct Cut {
    size_t source = 0;
    int bone = 0;
    std::vector<size_t> triangles;
    Bounds bounds;
};

std::vector<Cut> CutOne(const Mesh& mesh, size_t source, const Mat4& placement) {
    const size_t triangleCount = mesh.indices.size() / 3;
    Groups corners(mesh.vertices.size());
    std::map<std::tuple<long, long, long, int>, size_t> welded;
    for (size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Vertex& vertex = mesh.vertices[index];
        const auto key =
            std::make_tuple(std::lround(vertex.position.x / Weld), std::lround(vertex.position.y / Weld),
                            std::lround(vertex.position.z / Weld), int(vertex.bone));
        const auto [found, added] = welded.try_emplace(key, index);
        if (!added) corners.Join(index, found->second);
    }
    for (size_t triangle = 0; triangle < triangleCount; ++triangle) {
        corners.Join(mesh.indices[triangle * 3], mesh.indices[triangle * 3 + 1]);
        corners.Join(mesh.indices[triangle * 3], mesh.indices[triangle * 3 + 2]);
    }
    std::map<size_t, size_t> pieceOfGroup;
    std::vector<Cut> cuts;
    for (size_t triangle = 0; triangle < triangleCount; ++triangle) {
        const uint32_t first = mesh.indices[triangle * 3];
        const auto [found, added] = pieceOfGroup.try_emplace(corners.Of(first), cuts.size());
        if (added) cuts.push_back({source, mesh.vertices[first].bone, {}, {}});
        Cut& cut = cuts[found->second];
        cut.triangles.push_back(triangle);
        for (int corner = 0; corner < 3; ++corner)
            cut.bounds.Include(
                TransformPoint(placement, mesh.vertices[mesh.indices[triangle * 3 + corner]].position));
    }
    return cuts;
}

float Volume(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return (size.x + .01f) * (size.y + .01f) * (size.z + .01f);
}

// The smallest piece goes into the nearest other of its model, of the same bone if it can, until few enough
// are left. Pieces of different models have different materials, so a model that is one piece stays one.
void MergeDown(std::vector<Cut>& cuts, int most) {
    std::vector<bool> alone(cuts.size(), false);
    while (static_cast<int>(cuts.size()) > most) {
        std::optional<size_t> smallest;
        for (size_t i = 0; i < cuts.size(); ++i) {
            if (alone[i]) continue;
            if (!smallest || Volume(cuts[i].bounds) < Volume(cuts[*smallest].bounds)) smallest = i;
        }
        if (!smallest) return;
        const Cut& piece = cuts[*smallest];
        const Vec3 centre = piece.bounds.Center();
        std::optional<size_t> nearest;
        for (const bool sameBone : {true, false}) {
            float best = Infinity;
            for (size_t i = 0; i < cuts.size(); ++i) {
                if (i == *smallest || cuts[i].source != piece.source) continue;
                if (sameBone && cuts[i].bone != piece.bone) continue;
                const float distance = cuts[i].bounds.DistanceTo(centre);
                if (distance < best) best = distance, nearest = i;
            }
            if (nearest) break;
        }
        if (!nearest) {
            alone[*smallest] = true;
            continue;
        }
        Cut& into = cuts[*nearest];
        into.triangles.insert(into.triangles.end(), piece.triangles.begin(), piece.triangles.end());
        into.bounds.Include(piece.bounds);
        cuts.erase(cuts.begin() + static_cast<long>(*smallest));
        alone.erase(alone.begin() + static_cast<long>(*smallest));
    }
}

Vec3 TriangleMiddle(const PlacedModel& placed, size_t triangle) {
    const Mesh& mesh = *placed.model.mesh;
    Vec3 sum{0};
    for (int corner = 0; corner < 3; ++corner)
        sum += mesh.vertices[mesh.indices[triangle * 3 + corner]].position;
    return TransformPoint(placed.placement, sum / 3.f);
}

Bounds BoundsOf(const PlacedModel& placed, const std::vector<size_t>& triangles) {
    const Mesh& mesh = *placed.model.mesh;
    Bounds bounds;
    for (size_t triangle : triangles)
        for (int corner = 0; corner < 3; ++corner)
            bounds.Include(TransformPoint(placed.placement,
                                          mesh.vertices[mesh.indices[triangle * 3 + corner]].position));
    return bounds;
}

// A car's body or a dragon's wing is one shape, but folds as panels: the longest piece is cut across its
// length, at the middle of its triangles, until no piece is long or there are plenty.
void SplitUp(std::vector<Cut>& cuts, const FormLook& look, int most) {
    std::vector<bool> whole(cuts.size(), false);
    while (static_cast<int>(cuts.size()) < most) {
        std::optional<size_t> longest;
        float length = LongestPanel;
        for (size_t i = 0; i < cuts.size(); ++i) {
            const Vec3 size = cuts[i].bounds.Size();
            const float longer = std::max({size.x, size.y, size.z});
            if (!whole[i] && longer > length) length = longer, longest = i;
        }
        if (!longest) return;
        Cut& cut = cuts[*longest];
        const Vec3 size = cut.bounds.Size();
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        const PlacedModel& placed = look[cut.source];
        std::vector<std::pair<float, size_t>> along;
        for (size_t triangle : cut.triangles)
            along.push_back({TriangleMiddle(placed, triangle)[axis], triangle});
        std::sort(along.begin(), along.end());
        const float middle = (cut.bounds.min[axis] + cut.bounds.max[axis]) / 2;
        Cut far{cut.source, cut.bone, {}, {}};
        std::vector<size_t> near;
        for (const auto& [at, triangle] : along) (at < middle ? near : far.triangles).push_back(triangle);
        if (near.empty() || far.triangles.empty()) {
            whole[*longest] = true;
            continue;
        }
        cut.triangles = std::move(near);
        cut.bounds = BoundsOf(placed, cut.triangles);
        far.bounds = BoundsOf(placed, far.triangles);
        cuts.push_back(std::move(far));
        whole.push_back(false);
    }
}

FoldPiece Build(const Cut& cut, const PlacedModel& placed) {
    const Mesh& mesh = *placed.model.mesh;
    const Vec3 centre = cut.bounds.Center();
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placed.placement)));
    auto piece = std::make_shared<Mesh>();
    std::map<uint32_t, uint32_t> renumbered;
    for (size_t triangle : cut.triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            const uint32_t index = mesh.indices[triangle * 3 + corner];
            const auto [found, added] =
                renumbered.try_emplace(index, static_cast<uint32_t>(piece->vertices.size()));
            if (added) {
                Vertex vertex = mesh.vertices[index];
                vertex.position = TransformPoint(placed.placement, vertex.position) - centre;
                vertex.normal = Normalized(turn * vertex.normal);
                vertex.bone = 0;
                piece->vertices.push_back(vertex);
            }
            piece->indices.push_back(found->second);
        }
    }
    const Vec3 size = cut.bounds.Size();
    return {
        {.mesh = piece, .material = placed.model.material}, centre, std::max({size.x, size.y, size.z}) / 2};
}

// Without their materials, each with the part of the look that it came from.
std::vector<std::pair<size_t, FoldPiece>> CutAnew(const FormLook& look, int mostPieces) {
    std::vector<Cut> cuts;
    for (size_t source = 0; source < look.size(); ++source) {
        if (!look[source].model.mesh) continue;
        for (Cut& cut : CutOne(*look[source].model.mesh, source, look[source].placement))
            cuts.push_back(std::move(cut));
    }
    // Long panels first, so that it is the crumbs that merge.
    SplitUp(cuts, look, static_cast<int>(cuts.size()) + mostPieces / 2);
    MergeDown(cuts, std::max(mostPieces, 1));
    std::vector<std::pair<size_t, FoldPiece>> pieces;
    pieces.reserve(cuts.size());
    for (const Cut& cut : cuts) pieces.emplace_back(cut.source, Build(cut, look[cut.source]));
    return pieces;
}

// A form's look is cut alike for every fold that it takes part in, going in or coming out, and there are
// dozens of folds: they share one cut of it. The memory of a cut keeps nothing of the look alive, so that a
// look made anew for another scene is cut anew, and the old cut goes with the old look.
struct Remembered {
    struct Source {
        std::weak_ptr<const Mesh> mesh;
        std::weak_ptr<const Material> material;
        bool hasMaterial;
        Mat4 placement;
    };
    std::vector<Source> sources;
    int mostPieces;
    std::vector<std::pair<size_t, FoldPiece>> pieces;

    bool IsGone() const {
        return std::ranges::any_of(sources, [](const Source& each) {
            return each.mesh.expired() || (each.hasMaterial && each.material.expired());
        });
    }
    bool Cuts(const FormLook& look, int most) const {
        if (most != mostPieces || look.size() != sources.size()) return false;
        for (size_t i = 0; i < look.size(); ++i) {
            const Source& source = sources[i];
            if (source.mesh.lock() != look[i].model.mesh ||
                source.material.lock() != look[i].model.material || source.placement != look[i].placement)
                return false;
        }
        return true;
    }
};

std::vector<FoldPiece> Worn(const std::vector<std::pair<size_t, FoldPiece>>& cut, const FormLook& look) {
    std::vector<FoldPiece> pieces;
    pieces.reserve(cut.size());
    for (const auto& [source, piece] : cut) {
        pieces.push_back(piece);
        pieces.back().model.material = look[source].model.material;
    }
    return pieces;
}

}  // namespace

std::vector<FoldPiece> CutIntoPieces(const FormLook& look, int mostPieces) {
    if (std::ranges::any_of(look, [](const PlacedModel& each) { return !each.model.mesh; }))
        return Worn(CutAnew(look, mostPieces), look);
    std::vector<Remembered>& memory = PerRun<std::vector<Remembered>>();
    std::erase_if(memory, std::mem_fn(&Remembered::IsGone));
    auto found =
        std::ranges::find_if(memory, [&](const Remembered& cut) { return cut.Cuts(look, mostPieces); });
    if (found == memory.end()) {
        Remembered cut{{}, mostPieces, CutAnew(look, mostPieces)};
        for (const PlacedModel& each : look)
            cut.sources.push_back(
                {each.model.mesh, each.model.material, each.model.material != nullptr, each.placement});
        for (auto& [source, piece] : cut.pieces) piece.model.material = nullptr;
        found = memory.insert(memory.end(), std::move(cut));
    }
    return Worn(found->pieces, look);
}

}  // namespace effects
