/*
 * Keeps a list of matrices, one for each copy of a piece, and stamps the piece's form into a mesh
 * once for each. The list starts with the identity, and every placing step multiplies it, so
 * nothing touches vertices until `AppendTo`.
 */
#include "content/models/kit/placement.h"

#include "content/models/kit/paired_bones.h"

namespace {

void AppendCopy(Mesh& mesh, const Mesh& form, const Mat4& matrix, const Skeleton* skeleton) {
    const bool reflected = glm::determinant(matrix) < 0;
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling. No
    // scale factor may be 0, as the matrix would have no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());

    for (Vertex vertex : form.vertices) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        // A copy reflected twice has a positive determinant and so keeps its own bone.
        if (reflected && skeleton) {
            vertex.bone = BoneIndex(*skeleton, OppositeBone(skeleton->bones[vertex.bone].name));
        }
        mesh.vertices.push_back(vertex);
    }
    for (size_t i = 0; i < form.indices.size(); i += 3) {
        // A reflection turns clockwise into anticlockwise.
        for (int corner : {0, reflected ? 2 : 1, reflected ? 1 : 2}) {
            mesh.indices.push_back(first + form.indices[i + corner]);
        }
    }
}

}  // namespace

Placement& Placement::Mirror() { return Multiply({Mat4(1), Compose({}, NoRotation, {-1, 1, 1})}); }

Placement& Placement::Row(int count, Vec3 step) {
    std::vector<Mat4> steps;
    // Three copies stand at -1, 0 and 1 steps, two at -.5 and .5. A count of 0 leaves no copies at
    // all.
    for (int i = 0; i < count; ++i) steps.push_back(Compose(step * (i - (count - 1) / 2.f), NoRotation));
    return Multiply(steps);
}

Placement& Placement::Around(int count, Vec3 about) {
    std::vector<Mat4> steps;
    for (int i = 0; i < count; ++i) steps.push_back(Compose({}, AngleAxis(360.f * i / count, about)));
    return Multiply(steps);
}

Placement& Placement::Multiply(const std::vector<Mat4>& steps) {
    std::vector<Mat4> product;
    for (const Mat4& step : steps) {
        // The new step goes on the left, to act after the earlier ones. Counts multiply: a row of
        // 2, mirrored, makes 4 copies.
        for (const Mat4& copy : copies) product.push_back(step * copy);
    }
    copies = std::move(product);
    return *this;
}

void Placement::AppendTo(Mesh& mesh, const Skeleton* skeleton) const {
    const Mesh form = Form();
    for (const Mat4& copy : copies) AppendCopy(mesh, form, copy, skeleton);
}
