/*
 * Owns the name of one OpenGL object, which is created with the handle, passed on by moves and
 * deleted by the destructor. A table picks the functions for its kind, and shared counts follow
 * what is alive. AbandonAll moves on to a new era without deleting anything.
 */
#include "engine/render/gl/Handle.h"

#include "engine/render/gl/Context.h"

#include <GLES3/gl3.h>

#include <numeric>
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
    ++counts[static_cast<int>(kind)];
}

// The source is left with name 0, so the object is not deleted twice; the counts stay the same.
Handle::Handle(Handle&& other) noexcept : name{std::exchange(other.name, 0)}, era{other.era}, kind{other.kind} {}

Handle& Handle::operator=(Handle&& other) noexcept
{
    // The old object passes to the other handle, which releases it when destroyed.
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
    --counts[static_cast<int>(kind)];
    ForgetBindings();
}

int Handle::Count()
{
    // Programs are left out by starting below zero: 8 other objects and 2 programs give -2 + 10 =
    // 8.
    return std::accumulate(counts.begin(), counts.end(), -Count(Kind::Program));
}

void Handle::AbandonAll()
{
    ++currentEra;
    counts = {};
}

} // namespace Gl
} // namespace Engine
