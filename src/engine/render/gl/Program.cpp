/*
 * Builds shader programs from a single text that holds both stages, and sends uniform values to
 * them when they change. Program compiles, links and then lets go of the stages; ListUniforms asks
 * the linked program for its active uniforms. Each Uniform keeps its location, its type and the
 * last value sent, and the type decides which GL call carries a new value.
 */
#include "engine/render/gl/Program.h"

#include "engine/render/gl/Context.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

inline namespace Engine {
namespace Gl {
namespace {

constexpr int LongestName = 128;
constexpr int LongestLog = 2048;

// The shader and program log functions share one signature, so either can be passed. A longer log
// is cut to 2047 characters and the closing zero.
std::string ReadLog(decltype(glGetShaderInfoLog) read, GLuint object)
{
    std::array<char, LongestLog> text{};
    read(object, LongestLog, nullptr, text.data());
    return text.data();
}

void AttachStage(GLuint program, GLenum stage, std::string_view source)
{
    // The version directive must come before anything else in the shader, so the source may not
    // bring its own. Fragment shaders have no default precision for floats, hence the precision
    // lines.
    const std::string text = fmt::format("#version 300 es\n#define {}\nprecision highp float;\nprecision highp int;\n"
                                         "precision highp sampler2D;\nprecision highp samplerCube;\n{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    // Once attached, it lives until the program is linked.
    glAttachShader(program, shader);
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // Thrown from within the constructor of Program, whose handle is already built and so still
    // releases the program.
    if (!isCompiled)
        throw std::runtime_error{ReadLog(glGetShaderInfoLog, shader)};
}

} // namespace

Uniform::Uniform(unsigned program, int index)
{
    std::array<char, LongestName> text{};
    GLint elements = 0;
    glGetActiveUniform(program, index, LongestName, nullptr, &elements, &type, text.data());
    name = text.data();
    // The location is -1 for a uniform inside a block, and GL ignores values sent there.
    location = glGetUniformLocation(program, text.data());
}

bool Uniform::IsSampler() const
{
    return type == GL_SAMPLER_2D || IsCubeSampler();
}

bool Uniform::IsCubeSampler() const
{
    return type == GL_SAMPLER_CUBE;
}

void Uniform::Set(const Mat4& value)
{
    // The remembered value starts as zeros, which is also what linking gives every uniform, so a
    // first value of zero can be skipped.
    if (value == known)
        return;
    known = value;
    if (type == GL_FLOAT_MAT4)
        glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
    else
        glUniformMatrix3fv(location, 1, GL_FALSE, &glm::mat3{value}[0].x);
}

// Vectors share the first column of the remembered matrix, the one that Set compares with. All
// four components count there, so a change in one that the uniform lacks still costs a call.
void Uniform::Send(Vec4 value)
{
    known[0] = value;
    switch (type) {
    case GL_FLOAT:
        glUniform1fv(location, 1, &value.x);
        break;
    case GL_FLOAT_VEC2:
        glUniform2fv(location, 1, &value.x);
        break;
    case GL_FLOAT_VEC3:
        glUniform3fv(location, 1, &value.x);
        break;
    case GL_FLOAT_VEC4:
        glUniform4fv(location, 1, &value.x);
        break;
    default:
        // Samplers, integers and booleans land here: a value of 3 for a sampler picks texture unit
        // 3.
        glUniform1i(location, RoundToInt(value.x));
    }
}

Program::Program(std::string_view source) : handle{Handle::Kind::Program}
{
    AttachStage(handle.Name(), GL_VERTEX_SHADER, source);
    AttachStage(handle.Name(), GL_FRAGMENT_SHADER, source);
    glLinkProgram(handle.Name());

    // Each stage keeps what the compiler made of it for as long as it stays attached, and a linked program no longer
    // needs it.
    std::array<GLuint, 2> stages{};
    GLsizei stageCount = 0;
    glGetAttachedShaders(handle.Name(), stages.size(), &stageCount, stages.data());
    for (GLsizei index = 0; index < stageCount; ++index)
        glDetachShader(handle.Name(), stages[index]);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(handle.Name(), GL_LINK_STATUS, &isLinked);
    // Reports what compiling a stage alone can't show, such as an input of the fragment stage that
    // the vertex stage doesn't declare.
    if (!isLinked)
        throw std::runtime_error{ReadLog(glGetProgramInfoLog, handle.Name())};
}

void Program::Use() const
{
    UseProgram(handle.Name());
}

std::vector<Uniform> Program::ListUniforms() const
{
    GLint count = 0;
    glGetProgramiv(handle.Name(), GL_ACTIVE_UNIFORMS, &count);
    std::vector<Uniform> uniforms;
    uniforms.reserve(count);
    for (int index = 0; index < count; ++index)
        uniforms.emplace_back(handle.Name(), index);
    return uniforms;
}

} // namespace Gl
} // namespace Engine
