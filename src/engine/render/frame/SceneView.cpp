#include "engine/render/frame/SceneView.h"

#include "engine/render/Graphics.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshDraft.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/frame/Enabled.h"
#include "engine/render/frame/Frustum.h"
#include "engine/render/frame/LightingGlobals.h"

#include <algorithm>
#include <chrono>
#include <tuple>

inline namespace Engine {
namespace {

/// The draws of one view. The memory is kept from frame to frame.
class DrawList {
public:
    struct Subject {
        const Mesh* mesh;
        Mat4 model;
        const ReflectionProbe* probe;
    };

    void Clear()
    {
        subjects.clear();
        draws.clear();
    }

    void AddSubject(const Subject& subject) { subjects.push_back(subject); }

    /// Draws a part of the last subject. Solid things go near to far, so that hidden pixels are never shaded. What is
    /// seen through is drawn twice, and all of it into depth before any of it in colour.
    void AddDraw(const Material& material, int part, float range)
    {
        const int queue = material.Queue();
        if (queue != RenderQueue::SeeThrough) {
            Add(queue, range, part, material, Draw::Whole);
            return;
        }
        Add(queue, range, part, material, Graphics::SeeThroughDepthPass);
        Add(queue + 1, range, part, material, Graphics::SeeThroughColorPass);
    }

    void Submit(const RenderSettings& lighting, std::span<const Rect> parts)
    {
        using Clock = std::chrono::steady_clock;
        std::ranges::sort(draws, {}, [](const Draw& draw) { return std::tuple{draw.queue, draw.order, draw.serial}; });
        const ReflectionProbe* probe = nullptr;
        Clock::time_point handedOver = Clock::now();
        for (const Draw& draw : draws) {
            if (Clock::now() - handedOver > PartDuration) {
                Graphics::Flush();
                handedOver = Clock::now();
            }
            const Subject& subject = subjects[draw.subject];
            if (std::exchange(probe, subject.probe) != subject.probe)
                LightingGlobals::SetReflection(lighting, probe);
            const auto submit = [&] {
                if (draw.pass == Draw::Whole)
                    Graphics::Draw(*subject.mesh, *draw.material, subject.model, draw.part);
                else
                    Graphics::DrawSeeThrough(*subject.mesh, *draw.material, subject.model, draw.part, draw.pass);
            };
            // Each draw sets its own scissor, which a turn to another target on the way would have ended.
            Graphics::DrawInParts(parts, submit);
        }
    }

private:
    /// How long the draws are given before they are handed to the device, without waiting for it. A device that
    /// starts drawing only what it has been handed, as a software renderer does, then draws the first parts while the
    /// rest are given, rather than all of it once the picture is read or shown. A scene that is quickly given goes
    /// over whole; nothing drawn changes.
    static constexpr std::chrono::milliseconds PartDuration{2};

    struct Draw {
        /// In place of a see-through material's pass.
        static constexpr int Whole = -1;

        int queue;
        float order;
        int serial;
        int subject;
        int part;
        const Material* material;
        int pass;
    };

    void Add(int queue, float range, int part, const Material& material, int pass)
    {
        draws.push_back({queue, queue > RenderQueue::Sky ? -range : range, static_cast<int>(draws.size()),
                         static_cast<int>(subjects.size()) - 1, part, &material, pass});
    }

    std::vector<Subject> subjects;
    std::vector<Draw> draws;
};

const Mesh& SkyMesh()
{
    static Mesh mesh;
    if (mesh.PartCount() == 0) {
        MeshDraft draft;
        draft.AddCube(-1);
        draft.MoveInto(mesh);
    }
    return mesh;
}

/// The culling of one view: by its culling matrix, and where the picture is bent, also by the picture itself.
struct Sight {
    Frustum culling;
    std::optional<Frustum> picture;
    Vec3 eye;
};

/// Answers whether the bend keeps every part of the renderer out of the picture. A renderer with a material whose
/// share is unknown is kept.
bool IsBentAway(const Renderer& renderer, const Bounds& bounds, const Bend& bend, const Sight& sight)
{
    Bend::Share most;
    for (int index = 0; index < renderer.MaterialCount(); ++index) {
        const Material* material = renderer.Slots()[index].material.get();
        if (!material)
            continue;
        const std::optional<Bend::Share> share = bend.shareOf(*material);
        if (!share)
            return false;
        most.sway = glm::max(most.sway, glm::abs(share->sway));
        most.sinks |= share->sinks;
    }
    return !sight.picture->Touches(Bent(bounds, bend, most, sight.eye));
}

void AddIfSeen(DrawList& list, Renderer& renderer, const SceneView& scene, const Sight& sight)
{
    if (renderer.isOtherLevel || !(scene.layers >> renderer.Owner().layer & 1))
        return;
    const Mesh* mesh = renderer.MeshFor(scene.viewer);
    if (!mesh || mesh->TriangleCount() == 0)
        return;
    const Mat4 model = renderer.MeshToWorld();
    const Bounds bounds = mesh->LocalBounds().Transformed(model);
    const float range = distance(bounds.center, sight.eye);
    if (std::isnan(range))
        return;
    if (!renderer.neverCulled &&
        (!sight.culling.Touches(bounds) || (sight.picture && IsBentAway(renderer, bounds, *scene.bend, sight))))
        return;

    const bool usesProbe = scene.usesProbes && renderer.blendProbes;
    list.AddSubject({mesh, model, usesProbe ? ReflectionProbe::Nearest(bounds.center) : nullptr});
    for (int index = 0; index < renderer.MaterialCount(); ++index)
        if (const Material* material = renderer.Slots()[index].material.get())
            list.AddDraw(*material, std::min(index, mesh->PartCount() - 1), range);
}

} // namespace

void SceneView::Draw() const
{
    static DrawList list;
    list.Clear();
    for (LodGroup* group : Enabled<LodGroup>::All())
        group->Select(viewer);

    const Vec3 eye = glm::inverse(view)[3];
    const Sight sight{Frustum{culling},
                      bend && bend->shareOf ? std::optional{Frustum{projection * view}} : std::nullopt, eye};
    for (Renderer* renderer : Enabled<Renderer>::All())
        AddIfSeen(list, *renderer, *this, sight);
    if (hasSky && lighting.skyMaterial) {
        list.AddSubject({&SkyMesh(), Compose(eye), nullptr});
        list.AddDraw(*lighting.skyMaterial, 0, std::numeric_limits<float>::max());
    }

    Graphics::SetViewProjection(view, projection);
    Graphics::SetDepthTesting(true);
    LightingGlobals::Set(lighting);
    list.Submit(lighting, parts);
}

} // namespace Engine
