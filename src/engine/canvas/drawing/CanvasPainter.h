#pragma once

#include "engine/canvas/drawing/CanvasMesh.h"
#include "engine/render/Material.h"

inline namespace Engine {

class Graphic;
class RectTransform;
class SceneObject;

/// Turns every canvas into batches of triangles for each frame, and draws them. A graphic whose shape is as it was is
/// not built again: what it added last is added again.
class CanvasPainter {
public:
    /// Needs no graphics device. The batches are good until the next call.
    std::span<const CanvasMesh::Batch> Build();
    /// Whether what was built hides the whole window.
    bool HidesWindow() const { return mesh.HidesWindow(); }
    /// The largest part of the window, in whole pixels, that what was built hides; empty when none.
    Rect Hidden() const { return mesh.Hidden(); }
    /// What is left out of a batch that was built, as something after it hides it.
    Rect HiddenFrom(std::size_t batch) const { return mesh.HiddenFrom(batch); }
    /// Draws what was built last. Each kind of picture that no warm-up has met is made ready where it is first drawn.
    void Draw();
    /// Meets every kind of picture that the interface draws, once, so that no screen is held up by the first picture
    /// of a kind. It takes the software renderer most of a second.
    void WarmUp();

private:
    void MakeMaterials();
    void BuildCanvases();
    void BuildObject(const SceneObject& object, CanvasMesh::Context context, bool isCanvas);
    void BuildGraphic(Graphic& graphic, const RectTransform& rect);

    CanvasMesh mesh;
    ShapeKey shape;
    /// One for each batch, so that none is overwritten while the device still reads it.
    std::vector<std::unique_ptr<Mesh>> deviceMeshes;
    Shared<Material> textured;
    Shared<Material> plain;
    bool isWarm = false;
};

} // namespace Engine
