#pragma once

#include "engine/render/Renderer.h"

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
    };

    /// Frames of one texture, played over a particle's life.
    struct Sheet {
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
    bool IsPlaying() const;
    /// Advances by hand. From the first call on, the frame no longer advances it.
    void Simulate(float seconds);
    std::span<const Particle> Particles() const;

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
    HALVIK_FIELDS(ParticleSystem, Component, playOnEnable, loop, duration, rate, burst, maxParticles, life, startSpeed,
                  startSize, startRotation, spin, startColor, colorOverLife, sizeOverLife, acceleration, drag, shape,
                  angle, radius, box, simulation, scaling, sheet)
};

/// Draws the particles of its object as quads that face the camera.
class ParticleRenderer final : public Renderer {
public:
    const Mesh* MeshFor(const Camera& camera) override;

    /// Above 0, a quad lies along its velocity and is as much longer as it travels in so many seconds.
    float stretch = 0;

private:
    HALVIK_FIELDS(ParticleRenderer, Renderer, stretch)
};

} // namespace Engine
