/*
 * Builds a GL program from a shader's fragment source and a shared vertex shader, then lists its
 * active uniforms for later setting. The constructor compiles both stages, links them and puts the
 * program in use before it hands out texture units. Samplers go into one list, where the position
 * is the unit, and other uniforms go into another with their location and type. A GL context must
 * be current throughout.
 */
#include "engine/render/Program.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/core/Error.h"

namespace ringlets {

namespace {

// Positions arrive in clip space, so `vTargetUv` maps -1..1 to 0..1 across the target. The colour
// is premultiplied here, to match the textures.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec2 vTargetUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    vUv = uv;
    vTargetUv = position * 0.5 + 0.5;
    vColor = vec4(color.rgb * color.a, color.a);
})";

// The bias takes the sharper of the two nearest mipmaps, which costs half as much as mixing them.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
precision highp sampler2D;
in vec2 vUv;
in vec2 vTargetUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
uniform sampler2D _MainTex;
vec4 MainTexel(vec2 uv) { return texture(_MainTex, uv, -0.45); }
)";

// Longer logs and uniform names are cut to fit, with a terminating zero.
constexpr int kLongestText = 2048;

void Attach(GLuint program, GLenum kind, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, kLongestText> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives on as long as the program holds it.
    // Its log has to be read before this.
    glDeleteShader(shader);
    if (!isCompiled) throw Error{Concat("the shader \"", name, "\" does not compile: ", log.data())};
}

void Link(GLuint program, const std::string& name) {
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    std::array<char, kLongestText> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    if (!isLinked) throw Error{Concat("the shader \"", name, "\" does not link: ", log.data())};
}

}  // namespace

Program::Program(const Shader& shader, const Material::Keywords& keywords) : id{glCreateProgram()} {
    std::string fragment = kFragmentPrelude;
    // The macros follow the prelude because `#version` must come first in the source.
    for (const std::string& keyword : keywords) fragment += Concat("#define ", keyword, "\n");
    Attach(id, GL_VERTEX_SHADER, kVertexShader, shader.name);
    Attach(id, GL_FRAGMENT_SHADER, Concat(fragment, "#line 1\n", shader.source), shader.name);
    Link(id, shader.name);
    // glUniform1i below acts on the program in use, not on `id`.
    glUseProgram(id);

    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    // GL lists active uniforms only, so one that the compiler removed as unused appears in neither
    // list.
    for (GLint index = 0; index < count; ++index) {
        std::array<char, kLongestText> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, index, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(id, name.data());
        if (type == GL_SAMPLER_2D) {
            // The size before the append is the new sampler's index: the first gets unit 0, the
            // second unit 1.
            glUniform1i(location, static_cast<GLint>(samplers.size()));
            samplers.emplace_back(name.data());
        } else {
            uniforms.push_back({name.data(), location, type});
        }
    }
}

// Values are stored as a Vec4 whatever their type, so the uniform's declared type decides how many
// components are sent. A type outside this list throws here, when it is set, not when the program
// is built.
void Program::Uniform::Set(const Vec4& value) const {
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
        case GL_INT:
        case GL_BOOL: return glUniform1i(location, ToInt(value.x));
        default: throw Error{"a shader property must be a float, a vector, an int, a bool or a sampler2D"};
    }
}

}  // namespace ringlets
