// A compiled pair of shaders.
#pragma once

#include <map>
#include <span>
#include <string>

#include <GLES3/gl3.h>

#include "platform/base/name_id.h"
#include "platform/math/color.h"

namespace gl {

class Program {
public:
    // The sources have no version line, and the first is given the `VertexInputs`. Throws a `StartupError` if
    // the driver refuses them.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    // While it is in use. A uniform that it lacks is passed over, since variants share their callers.
    void Set(NameId uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(NameId uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(NameId uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(NameId uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(NameId uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(NameId uniform, Color value) { Set(uniform, value.Channels()); }
    void Set(NameId uniform, const Mat4& value) {
        glUniformMatrix4fv(Location(uniform), 1, false, &value[0].x);
    }
    void Set(NameId uniform, std::span<const Vec4> values) {
        glUniform4fv(Location(uniform), values.size(), &values[0].x);
    }

private:
    GLint Location(NameId uniform);

    GLuint name = glCreateProgram();
    std::map<uint64_t, GLint> locations;
};

}  // namespace gl
