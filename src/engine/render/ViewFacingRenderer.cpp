/*
 * Rebuilds one mesh for each camera that asks, so an earlier pointer shows the latest build.
 */
#include "engine/render/ViewFacingRenderer.h"

#include "engine/render/Camera.h"

inline namespace Engine {

const Mesh* ViewFacingRenderer::MeshFor(const Camera& camera)
{
    static MeshDraft draft;
    Build(draft, camera.Owner());
    draft.MoveInto(mesh);
    return mesh.TriangleCount() > 0 ? &mesh : nullptr;
}

} // namespace Engine
