#pragma once

#include "engine/render/MeshDraft.h"
#include "engine/render/Renderer.h"

inline namespace Engine {

/// A renderer whose mesh is built anew for each camera, in world coordinates.
class ViewFacingRenderer : public Renderer {
public:
    const Mesh* MeshFor(const Camera& camera) final;
    Mat4 MeshToWorld() const final { return {}; }

protected:
    /// Half the width of something that lies along a direction and shows its face to another.
    static Vec3 Across(Vec3 along, Vec3 facing, float width) { return Normalized(cross(along, facing)) * (width / 2); }

private:
    /// The eye is the camera's object.
    virtual void Build(MeshDraft& draft, const SceneObject& eye) = 0;

    Mesh mesh;
};

} // namespace Engine
