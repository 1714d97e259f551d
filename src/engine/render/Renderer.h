#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

inline namespace Engine {

class Camera;

/// A component that cameras draw while it is enabled: one material for each part of its mesh.
class Renderer : public Component {
public:
    int MaterialCount() const { return static_cast<int>(materials.size()); }
    /// A material that only this renderer uses, copied from the shared one on first need; null when there is none. A
    /// clone of the renderer looks the same and copies in its turn.
    Material* GetMaterial(int index = 0);
    /// The material as it is, which other renderers may use too.
    Shared<Material> SharedMaterial(int index = 0) const;
    void SetSharedMaterial(Shared<Material> material, int index = 0);

    /// What to draw for this camera, or null for nothing.
    virtual const Mesh* MeshFor(const Camera& camera) = 0;
    /// From the mesh's coordinates to the world's.
    virtual Mat4 MeshToWorld() const { return Owner().LocalToWorld(); }

    /// Whether the nearest reflection probe supplies the reflection, and not the scene's own.
    bool blendProbes = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Shared<Material>> materials;
    HALVIK_FIELDS(Renderer, Component, materials, blendProbes)
};

class MeshRenderer final : public Renderer {
public:
    const Mesh* MeshFor(const Camera&) override { return mesh.get(); }

    Shared<Mesh> mesh;
    HALVIK_FIELDS(MeshRenderer, Renderer, mesh)
};

} // namespace Engine
