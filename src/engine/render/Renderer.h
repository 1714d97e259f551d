#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

inline namespace Engine {

class Camera;

/// A renderer's material for one part. Content writes it as the material alone.
struct MaterialSlot {
    Shared<Material> material;
    /// Whether it is the renderer's own copy.
    bool isOwn = false;
};

template <>
struct Codec<MaterialSlot> {
    static void Read(MaterialSlot& slot, const DataNode& node, ReadContext& context);
    static DataNode Write(const MaterialSlot& slot, WriteStyle style);
    static void Repoint(MaterialSlot& slot, const CloneMap& clones);
};

/// A component that cameras draw while it is enabled: one material for each part of its mesh. Materials
/// beyond the parts draw the last part again.
class Renderer : public Component {
public:
    int MaterialCount() const { return static_cast<int>(materials.size()); }
    /// A material that only this renderer uses, copied from the shared one on first need; null when there is none. A
    /// clone of the renderer looks the same and gets a copy of its own.
    Material* GetMaterial(int index = 0);
    /// The material as it is, which other renderers may use too.
    Shared<Material> SharedMaterial(int index = 0) const;
    void SetSharedMaterial(Shared<Material> material, int index = 0);
    std::span<const MaterialSlot> Slots() const { return materials; }

    /// What to draw for this camera, or null for nothing.
    virtual const Mesh* MeshFor(const Camera& camera) = 0;
    /// From the mesh's coordinates to the world's.
    virtual Mat4 MeshToWorld() const { return Owner().LocalToWorld(); }

    /// Whether the nearest reflection probe supplies the reflection, and not the scene's own.
    bool blendProbes = true;
    /// For a mesh that its shader moves, so that its bounds say nothing.
    bool neverCulled = false;
    /// Kept by the LodGroup that lists it.
    bool isOtherLevel = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MaterialSlot> materials;
    HALVIK_FIELDS(Renderer, Component, materials, blendProbes, neverCulled)
};

class MeshRenderer final : public Renderer {
public:
    const Mesh* MeshFor(const Camera&) override { return mesh.get(); }

    Shared<Mesh> mesh;
    HALVIK_FIELDS(MeshRenderer, Renderer, mesh)
};

} // namespace Engine
