/*
 * Keeps a renderer's materials in slots that stay shared until GetMaterial needs a private copy.
 */
#include "engine/render/Renderer.h"

#include "engine/render/frame/Enabled.h"

inline namespace Engine {

HALVIK_REGISTER(MeshRenderer)

void Codec<MaterialSlot>::Read(MaterialSlot& slot, const DataNode& node, ReadContext& context)
{
    Codec<Shared<Material>>::Read(slot.material, node, context);
}

DataNode Codec<MaterialSlot>::Write(const MaterialSlot& slot, WriteStyle style)
{
    return Codec<Shared<Material>>::Write(slot.material, style);
}

void Codec<MaterialSlot>::Repoint(MaterialSlot& slot, const CloneMap&)
{
    // A cloned slot still points to the original's own copy, so it gets another; shared materials
    // stay shared.
    if (slot.isOwn)
        slot.material = slot.material->Copy();
}

Material* Renderer::GetMaterial(int index)
{
    if (index < 0 || index >= MaterialCount())
        return nullptr;
    MaterialSlot& slot = materials[index];
    // The mark prevents a second copy, so later calls return the same material.
    if (slot.material && !slot.isOwn)
        slot = {slot.material->Copy(), true};
    return slot.material.get();
}

Shared<Material> Renderer::SharedMaterial(int index) const
{
    return index >= 0 && index < MaterialCount() ? materials[index].material : nullptr;
}

void Renderer::SetSharedMaterial(Shared<Material> material, int index)
{
    // Setting index 2 with one slot leaves slot 1 empty. A negative index skips this and throws in
    // at().
    if (index >= MaterialCount())
        materials.resize(index + 1);
    materials.at(index) = {std::move(material)};
}

void Renderer::OnEnable()
{
    Enabled<Renderer>::Add(*this);
}

void Renderer::OnDisable()
{
    Enabled<Renderer>::Remove(*this);
}

} // namespace Engine
