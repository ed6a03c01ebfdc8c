// The long shadows of the scenery. They are drawn into a map once, and again only when the sun or the set of
// casters changes.
//
// The map lies on the ground. Each texel stands for the sunbeam that lands there, and holds the height at
// which that beam is first stopped; whatever is lower on the same beam is in the shade, moving things too.
#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/program.h"
#include "platform/render/model.h"

namespace gl {

class SunShadows {
public:
    explicit SunShadows(Device& device);

    // Once a picture, before any camera: it may bind a target of its own.
    void Update();
    bool Exist() const { return map.has_value(); }
    // Sets the uniforms through which a surface shader reads the map.
    void Apply(Program& program) const;

private:
    void Fit();
    void Bake();

    Device& device;
    Program program;
    std::vector<Ref<const Model>> casters;
    Vec3 toSun;
    std::optional<TextureName> map;
    IVec2 size;
    float texelSize = 0;  // in metres
    Mat4 worldToMap;      // 0..1 each way
};

}  // namespace gl
