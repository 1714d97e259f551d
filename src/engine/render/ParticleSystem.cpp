/*
 * Spawns, moves and retires particles in steps that come from LateUpdate or, by hand, from
 * Simulate. Advance moves the living, erases the dead and then lets Emit add the newborn, which
 * Spawn has already moved by their own age. Play and Stop switch the emission alone, so particles
 * already out live on until their time is up or the component is disabled.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

inline namespace Engine {
namespace {

Vec3 AroundForward(float radians)
{
    return {std::cos(radians), std::sin(radians), 0};
}

} // namespace

HALVIK_REGISTER(ParticleSystem)

Rect ParticleSystem::Sheet::FrameAt(float progress) const
{
    if (!enabled)
        return {{0, 0}, {1, 1}};
    const Vec2i grid = glm::max(Vec2i{columns, rows}, 1);
    const int frames = singleRow ? grid.x : grid.x * grid.y;
    // On a 4 by 2 sheet with 2 cycles, progress 0.75 gives 12, which wraps to frame 4. That is the
    // first cell of the second row; rows count from the top but v grows upwards, so its y is 0.
    const int frame = std::max(FloorToInt(progress * static_cast<float>(cycles * frames)), 0) % frames;
    const Vec2 cell{frame % grid.x, grid.y - 1 - (singleRow ? row : frame / grid.x)};
    return {cell / Vec2{grid}, (cell + 1.0f) / Vec2{grid}};
}

void ParticleSystem::Play(bool withChildren)
{
    SetEmitting(true, withChildren);
}

void ParticleSystem::Stop(bool withChildren)
{
    SetEmitting(false, withChildren);
}

void ParticleSystem::Simulate(float seconds)
{
    // Keeps LateUpdate from adding a step of its own.
    isAdvancedByHand = true;
    Advance(seconds);
}

Mat4 ParticleSystem::SimulationToWorld() const
{
    // World particles went through the emitter at birth, in Spawn; local ones still need it, and
    // so follow it about.
    return simulation == Simulation::Local ? EmitterToWorld() : Mat4{};
}

void ParticleSystem::OnCreate()
{
    // Twins, such as two exhausts, must not flicker in step.
    static std::int64_t systemsMade = 0;
    random.Seed(++systemsMade);
}

void ParticleSystem::OnEnable()
{
    if (playOnEnable)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    Stop(false);
    particles.clear();
}

void ParticleSystem::LateUpdate()
{
    if (!isAdvancedByHand)
        Advance(Time::Delta());
}

void ParticleSystem::SetEmitting(bool value, bool withChildren)
{
    if (withChildren) {
        Owner().ForEachInTree(
            [&](const SceneObject& object) {
                if (auto* system = object.GetComponent<ParticleSystem>())
                    system->SetEmitting(value, false);
            },
            Search::ActiveOnly);
    }
    // Starting anew takes a change from stopped to emitting. Play on a running system leaves its
    // cycle alone, as it does here when the walk above has already reached this one.
    if (std::exchange(isEmitting, value) || !value)
        return;
    particles.reserve(std::max(maxParticles, 0));
    // Otherwise a restart elsewhere would strew births along the way from the old place.
    lastPosition.reset();
    cycleTime = credit = 0;
    isBurstDue = true;
}

void ParticleSystem::Advance(float seconds)
{
    // Emit divides by the step, so zero must not get through.
    if (seconds <= 0)
        return;
    const Change change = ChangeOver(seconds);
    for (Particle& particle : particles)
        Move(particle, seconds, change);
    // Done before Emit, so that the dead leave room under maxParticles.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLife <= 0; });
    if (isEmitting)
        Emit(seconds);
}

void ParticleSystem::Emit(float seconds)
{
    const Vec3 position = Owner().Position();
    const Vec3 wayBack = lastPosition.value_or(position) - position;
    lastPosition = position;

    if (std::exchange(isBurstDue, false))
        for (int index = 0; index < burst; ++index)
            Spawn(0, {});

    // Births are spread over the step and along the emitter's way, so that a low frame rate makes no clumps.
    credit += rate * (loop ? seconds : Clamp(duration - cycleTime, 0, seconds));
    // At a rate of 10, a step of 0.25 earns 2.5: two births now, and 0.5 kept for the next step.
    // Births cut off by maxParticles are not owed later.
    const int births = std::min(TruncateToInt(credit), maxParticles);
    credit -= std::floor(credit);
    for (int index = births - 1; index >= 0; --index) {
        // Continuing that example, the two are 0.15 and 0.05 seconds old, and are set back by 60%
        // and 20% of the emitter's way.
        const float age = std::min((credit + static_cast<float>(index)) / rate, seconds);
        Spawn(age, wayBack * (age / seconds));
    }

    cycleTime += seconds;
    if (cycleTime >= duration) {
        cycleTime = duration > 0 ? Repeat(cycleTime, duration) : 0;
        // A looping system goes on with another burst due in its next step; any other stops here.
        isEmitting = isBurstDue = loop;
    }
}

void ParticleSystem::Spawn(float age, Vec3 lag)
{
    const float lifetime = Draw(life);
    // A particle that would be dead before the step ends is not made. The comparison heeds signs,
    // so a negative maxParticles leaves no room.
    if (std::cmp_greater_equal(particles.size(), maxParticles) || lifetime <= age)
        return;
    const Launch launch = DrawLaunch();
    Particle particle{.position = launch.position * (scaling == Scaling::Shape ? Owner().WorldScale() : Vec3{1}),
                      .velocity = launch.direction * Draw(startSpeed),
                      .rotation = Draw(startRotation),
                      .remainingLife = lifetime,
                      .startLife = lifetime,
                      .startSize = Draw(startSize),
                      .startColor = startColor.Evaluate(random.Float()),
                      .spin = Draw(spin)};
    if (simulation == Simulation::World) {
        const Mat4 emitter = EmitterToWorld();
        particle.position = TransformPoint(emitter, particle.position) + lag;
        particle.velocity = TransformVector(emitter, particle.velocity);
        particle.startSize *= length(Vec3{emitter[0]});
    }
    // Needed even at age 0, since Move is what sets the size and colour.
    Move(particles.emplace_back(particle), age, ChangeOver(age));
}

ParticleSystem::Change ParticleSystem::ChangeOver(float seconds) const
{
    return {acceleration * seconds, 1 + drag * seconds, !sizeOverLife.keys.empty() || !colorOverLife.keys.empty()};
}

void ParticleSystem::Move(Particle& particle, float seconds, const Change& change) const
{
    particle.remainingLife -= seconds;
    // Dividing slows a particle without ever turning it round: a drag of 4 over half a second
    // leaves a third of the speed, where multiplying by 1 - 2 would reverse it.
    particle.velocity = (particle.velocity + change.push) / change.damping;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    if (!change.isOverLife) {
        particle.size = particle.startSize;
        particle.color = particle.startColor;
        return;
    }
    const float progress = particle.Progress();
    particle.size = particle.startSize * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(progress));
    particle.color = particle.startColor * colorOverLife.Evaluate(progress);
}

ParticleSystem::Launch ParticleSystem::DrawLaunch()
{
    if (shape == Shape::Box)
        return {box * Vec3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})}, Axis::Forward};
    if (shape == Shape::Sphere) {
        const Vec3 point = random.InsideUnitSphere();
        return {point * radius, Normalized(point)};
    }
    // A cone fills its disc evenly, and a ring is that disc's rim.
    const Vec3 outwards = AroundForward(random.Float(0, 2 * Pi));
    // Area grows with the square of the radius, so the root evens out the spread: a draw of 0.25
    // gives half the radius, which encloses a quarter of the disc.
    const float share = shape == Shape::Ring ? 1 : std::sqrt(random.Float());
    const float tilt = angle * share * DegreesToRadians;
    return {outwards * (radius * share), outwards * std::sin(tilt) + Axis::Forward * std::cos(tilt)};
}

Mat4 ParticleSystem::EmitterToWorld() const
{
    // Takes in the parents' scales as well. Shape gets no scale here, because Spawn applies it to
    // the positions alone.
    if (scaling == Scaling::Hierarchy)
        return Owner().LocalToWorld();
    return Compose(Owner().Position(), Owner().Rotation(), scaling == Scaling::Local ? Owner().LocalScale() : Vec3{1});
}

} // namespace Engine
