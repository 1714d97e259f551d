#pragma once

#include <array>
#include <cstdint>

inline namespace Engine {
namespace Gl {

/// Owns one object on the graphics device. It reads empty once the context that made it is closed, and is then dropped
/// without a call, so its owner may outlive the window and makes the object anew under the next one.
class Handle {
public:
    enum class Kind : std::uint8_t { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    Handle() = default;
    /// The context must be open.
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    explicit operator bool() const { return name != 0 && era == currentEra; }
    unsigned Name() const { return name; }

    /// How many objects exist, programs aside.
    static int Count();
    static int Count(Kind kind) { return counts[static_cast<int>(kind)]; }
    /// Empties every handle.
    static void AbandonAll();
    /// Grows whenever the handles are emptied.
    static int Era() { return currentEra; }

private:
    inline static int currentEra = 0;
    inline static std::array<int, static_cast<int>(Kind::Program) + 1> counts{};

    unsigned name = 0;
    int era = 0;
    Kind kind = Kind::Texture;
};

} // namespace Gl
} // namespace Engine
