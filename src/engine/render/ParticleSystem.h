#pragma once

#include "engine/base/Random.h"
#include "engine/render/ViewFacingRenderer.h"

inline namespace Engine {

/// Emits and moves particles, with a random generator of its own. A ParticleRenderer on the same object draws them.
class ParticleSystem final : public Component {
public:
    enum class Shape { Cone, Box, Sphere, Ring };
    enum class Simulation { Local, World };
    enum class Scaling { Hierarchy, Local, Shape };

    struct Particle {
        /// In the simulation's space.
        Vec3 position;
        Vec3 velocity;
        float rotation = 0;
        /// Both as they are now, with the changes over life applied.
        float size = 0;
        Color color;
        float remainingLife = 0;
        float startLife = 0;
        float startSize = 0;
        Color startColor;
        float spin = 0;

        /// From 0 at birth to 1.
        float Progress() const { return 1 - remainingLife / startLife; }
    };

    /// Frames of one texture, played over a particle's life.
    struct Sheet {
        /// The frames run from the top left. The whole texture while the sheet is not enabled.
        Rect FrameAt(float progress) const;

        bool enabled = false;
        int columns = 1;
        int rows = 1;
        int cycles = 1;
        bool singleRow = false;
        int row = 0;
        HALVIK_RECORD(Sheet, enabled, columns, rows, cycles, singleRow, row)
    };

    /// Stopping ends the emission; the particles live on.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    /// While it emits or has particles.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    /// Advances by hand. From the first call on, the frame no longer advances it.
    void Simulate(float seconds);
    std::span<const Particle> Particles() const { return particles; }
    /// From the simulation's space to the world's.
    Mat4 SimulationToWorld() const;

    // A Vec2 is a range from which each particle draws; one number is a constant.
    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;
    /// Particles a second, and particles at the start of each cycle.
    float rate = 10;
    int burst = 0;
    int maxParticles = 100;
    Vec2 life{1};
    /// Along the object's forward direction, as spread by the shape.
    Vec2 startSpeed{1};
    Vec2 startSize{1};
    Vec2 startRotation;
    Vec2 spin;
    /// Each particle takes the colour at a random point.
    Gradient startColor;
    Gradient colorOverLife;
    /// A factor; without keys, 1.
    Curve sizeOverLife;
    Vec3 acceleration;
    float drag = 0;
    Shape shape = Shape::Cone;
    float angle = 15;
    float radius = 0;
    Vec3 box{1};
    Simulation simulation = Simulation::Local;
    Scaling scaling = Scaling::Hierarchy;
    Sheet sheet;

private:
    struct Launch {
        Vec3 position;
        Vec3 direction;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetEmitting(bool value, bool withChildren);
    void Advance(float seconds);
    void Emit(float seconds);
    /// The age is how long before the end of this step it was born, and the lag where the emitter was then.
    void Spawn(float age, Vec3 lag);
    /// What a step of so many seconds does alike to every particle, worked out once for all of them.
    struct Change {
        Vec3 push;
        float damping = 1;
        /// Without changes over life, a particle's progress need not be worked out.
        bool isOverLife = true;
    };
    Change ChangeOver(float seconds) const;
    void Move(Particle& particle, float seconds, const Change& change) const;
    Launch DrawLaunch();
    float Draw(Vec2 range) { return random.Float(range.x, range.y); }
    Mat4 EmitterToWorld() const;

    std::vector<Particle> particles;
    Random random;
    std::optional<Vec3> lastPosition;
    float cycleTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float credit = 0;
    bool isEmitting = false;
    bool isBurstDue = false;
    bool isAdvancedByHand = false;

    HALVIK_FIELDS(ParticleSystem, Component, playOnEnable, loop, duration, rate, burst, maxParticles, life, startSpeed,
                  startSize, startRotation, spin, startColor, colorOverLife, sizeOverLife, acceleration, drag, shape,
                  angle, radius, box, simulation, scaling, sheet)
};

/// Draws the particles of its object as quads that face the camera.
class ParticleRenderer final : public ViewFacingRenderer {
public:
    /// Above 0, a quad lies along its velocity and is as much longer as it travels in so many seconds.
    float stretch = 0;

private:
    void Build(MeshDraft& draft, const SceneObject& eye) override;

    HALVIK_FIELDS(ParticleRenderer, Renderer, stretch)
};

} // namespace Engine
