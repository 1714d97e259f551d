#pragma once

#include "engine/render/Mesh.h"

inline namespace Engine {

/// Collects quads and bands for a mesh that is made at run time.
class MeshDraft {
public:
    /// Reaches as far as right and up from its centre, and faces a viewer to whom those point right and up.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color = Color::White, const Rect& uv = {{0, 0}, {1, 1}});
    /// The same for a run of quads, such as a particle system's: room is made for them at once, each adds only its
    /// corners, and the run's triangles are joined in one go at its end.
    void BeginQuads(std::size_t count);
    void AddQuadCorners(Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv);
    void EndQuads();
    /// A negative reach turns the faces inwards.
    void AddCube(float reach);
    /// A cross-section of a band, joined to the one before unless it starts anew. u runs along the band and v across.
    void AddRung(Vec3 center, Vec3 side, Color color, float u, bool startsBand);

    /// Empties the draft, which keeps its memory for the next.
    void MoveInto(Mesh& mesh);

private:
    /// Two triangles over the last four vertices, which are two pairs from the bottom up.
    void JoinLastPairs();
    /// Two triangles over each four vertices from the first given to the last.
    void JoinQuadsFrom(std::size_t first);
    /// The corners of a quad or a rung share their normal and colour, so those are packed once for all of them.
    void AddCorner(const Gl::PackedVertex& shared, Vec3 position, Vec2 uv);

    /// Packed as they come: a draft is made anew every frame for each of thousands of particles.
    std::vector<Gl::PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// The first vertex of the run of quads begun.
    std::size_t runStart = 0;
};

/// In the header, so that a particle system's loop over thousands of quads calls nothing for each.
[[gnu::always_inline]] inline void MeshDraft::AddQuadCorners(Vec3 center, Vec3 right, Vec3 up, Color color,
                                                             const Rect& uv)
{
    const Gl::PackedVertex shared{Vertex{.normal = Normalized(cross(up, right)), .color = color}};
    AddCorner(shared, center - right - up, uv.min);
    AddCorner(shared, center - right + up, {uv.min.x, uv.max.y});
    AddCorner(shared, center + right - up, {uv.max.x, uv.min.y});
    AddCorner(shared, center + right + up, uv.max);
}

inline void MeshDraft::AddCorner(const Gl::PackedVertex& shared, Vec3 position, Vec2 uv)
{
    // Field by field into the vector, which spares each corner a copy by way of the stack.
    Gl::PackedVertex& corner = vertices.emplace_back();
    corner.position = position;
    corner.normal = shared.normal;
    corner.uv = uv;
    corner.color = shared.color;
}

} // namespace Engine
