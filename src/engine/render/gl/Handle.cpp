#include "engine/render/gl/Handle.h"

#include "engine/render/gl/Context.h"

#include <GLES3/gl3.h>

#include <utility>

inline namespace Engine {
namespace Gl {
namespace {

struct Functions {
    void (*generate)(GLsizei, GLuint*);
    void (*release)(GLsizei, const GLuint*);
};

/// In the order of Handle::Kind.
constexpr Functions FunctionsByKind[] = {{glGenTextures, glDeleteTextures},
                                         {glGenBuffers, glDeleteBuffers},
                                         {glGenVertexArrays, glDeleteVertexArrays},
                                         {glGenFramebuffers, glDeleteFramebuffers},
                                         {glGenRenderbuffers, glDeleteRenderbuffers},
                                         {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
                                          [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }}};

} // namespace

Handle::Handle(Kind kind) : era{currentEra}, kind{kind}
{
    FunctionsByKind[static_cast<int>(kind)].generate(1, &name);
    count += kind != Kind::Program;
}

Handle::Handle(Handle&& other) noexcept : name{std::exchange(other.name, 0)}, era{other.era}, kind{other.kind} {}

Handle& Handle::operator=(Handle&& other) noexcept
{
    std::swap(name, other.name);
    std::swap(era, other.era);
    std::swap(kind, other.kind);
    return *this;
}

Handle::~Handle()
{
    if (!*this)
        return;
    FunctionsByKind[static_cast<int>(kind)].release(1, &name);
    count -= kind != Kind::Program;
    ForgetBindings();
}

void Handle::AbandonAll()
{
    ++currentEra;
    count = 0;
}

} // namespace Gl
} // namespace Engine
