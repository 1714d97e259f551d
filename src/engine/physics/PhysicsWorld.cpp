/*
 * Steps the physics world and tells listeners what changed. Step moves the free bodies, notes how
 * far each collider has come since the last step, sweeps every pair along that way and pushes free
 * bodies out of solid obstacles. The order matters: the ways must include this step's motion, and
 * the places kept for the next step must include the push-outs. Enter and exit messages come from
 * comparing this step's contacts with the last one's. Between steps, Extrapolate shows free bodies
 * ahead of their stored pose without changing that pose.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/assets/Resources.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

inline namespace Engine {
namespace {

/// More than the fastest car covers in the longest frame.
constexpr float LongestWay = 60;

const PhysicsSettings& Settings()
{
    static const PhysicsSettings defaults;
    static Ref<PhysicsSettings> loaded;
    // Until a load succeeds, each call asks again and hands out the defaults.
    if (!loaded)
        loaded = Resources::Load<PhysicsSettings>("Configs/Physics").get();
    return loaded ? *loaded : defaults;
}

Quat Turned(Quat rotation, float radians)
{
    // Multiplying from the left turns about the world's upright axis, not the body's own.
    // Normalizing keeps rounding errors from piling up over many steps.
    return glm::normalize(AngleAxis(radians * RadiansToDegrees, Axis::Up) * rotation);
}

OrientedBox Moved(OrientedBox box, Vec3 way)
{
    box.center += way;
    return box;
}

} // namespace

HALVIK_REGISTER(PhysicsSettings)

bool PhysicsSettings::LayersMeet(int first, int second) const
{
    return std::ranges::none_of(
        ignoredLayers, [&](const Vec2i& pair) { return pair == Vec2i{first, second} || pair == Vec2i{second, first}; });
}

PhysicsWorld& PhysicsWorld::Get()
{
    // Never deleted, so it stays valid even for components that unregister while static objects
    // are being destroyed.
    static PhysicsWorld* world = new PhysicsWorld;
    return *world;
}

std::optional<PhysicsWorld::CastHit> PhysicsWorld::BoxCast(const OrientedBox& box, Vec3 way,
                                                           std::uint32_t layerMask) const
{
    std::optional<CastHit> nearest;
    for (BoxCollider* collider : colliders) {
        // The shift happens before the `&`: layer 3 is let through by a mask with the value 8 set.
        if (collider->isTrigger || (layerMask >> collider->Owner().layer & 1) == 0)
            continue;
        const auto hit = Sweep(box, way, collider->WorldBox());
        // A hit's time is a fraction of the way: 0.25 of a way of 10 is a distance of 2.5. On a
        // tie the collider found first stays.
        if (hit && (!nearest || hit->time * length(way) < nearest->distance))
            nearest.emplace(CastHit{*collider, hit->time * length(way), hit->normal});
    }
    return nearest;
}

void PhysicsWorld::Step()
{
    const PhysicsSettings& settings = Settings();
    MoveBodies(settings);
    GatherShapes();
    // Swapping keeps the previous contacts for ReportContacts and reuses the memory of both lists.
    std::swap(contacts, lastContacts);
    contacts.clear();
    for (std::size_t first = 0; first < shapes.size(); ++first)
        for (std::size_t second = first + 1; second < shapes.size(); ++second)
            Collide(shapes[first], shapes[second], settings);
    // Only after all pairs, when the boxes include every push-out. Otherwise the next step would
    // count the push as travel.
    for (const Shape& shape : shapes)
        shape.collider->lastCenter = shape.box.center;
    ReportContacts();
}

void PhysicsWorld::Extrapolate()
{
    const float ahead = Time::SinceFixedStep();
    // Writes to the object alone, so calling this several times between steps adds nothing up:
    // position 10 at velocity 20 shows as 10.2 after 0.01 s, whatever was shown before.
    for (const RigidBody* body : bodies) {
        if (body->isFree) {
            body->Owner().SetPosition(body->position + body->velocity * ahead);
            body->Owner().SetRotation(Turned(body->rotation, body->spin * ahead));
        }
    }
}

void PhysicsWorld::MoveBodies(const PhysicsSettings& settings)
{
    constexpr float SpinDrag = 0.8f;
    for (RigidBody* body : bodies) {
        // Comes before the check below because AddForce also frees the body. The mass cancels out,
        // so every body gains the same speed from gravity.
        if (body->useGravity)
            body->AddForce(settings.gravity * body->mass);
        if (!body->isFree)
            continue;
        body->spin = Lerp(body->spin, 0, SpinDrag * Time::FixedDelta);
        body->position += body->velocity * Time::FixedDelta;
        body->rotation = Turned(body->rotation, body->spin * Time::FixedDelta);
        // Replaces the extrapolated pose. A position that code gave directly to a free body's
        // object is overwritten here too.
        body->Owner().SetPosition(body->position);
        body->Owner().SetRotation(body->rotation);
    }
}

void PhysicsWorld::GatherShapes()
{
    shapes.clear();
    for (BoxCollider* collider : colliders) {
        const OrientedBox box = collider->WorldBox();
        // A collider without a last place gets a zero way, and so does one that jumped further
        // than LongestWay: both are tested only where they stand now.
        const Vec3 way = box.center - collider->lastCenter.value_or(box.center);
        shapes.push_back({collider, collider->Body(), box, length(way) <= LongestWay ? way : Vec3{}});
    }
}

void PhysicsWorld::Collide(Shape& first, Shape& second, const PhysicsSettings& settings)
{
    // Seen from the second box, where it is now, the first has come this way.
    const Vec3 way = first.way - second.way;
    // A cheap test with bounding spheres, widened by the relative way because the centres are
    // those at its end. Radii of 1 and 1 with a way of 10 give a reach of 12.
    const float reach = length(first.box.extents) + length(second.box.extents) + length(way);
    // Equal bodies include two nulls, so colliders without any body never meet each other.
    if (first.body == second.body || distance(first.box.center, second.box.center) > reach ||
        !settings.LayersMeet(first.collider->Owner().layer, second.collider->Owner().layer))
        return;
    // Starts the first box where the way began. Its present rotation is used for the whole sweep.
    const auto hit = Sweep(Moved(first.box, -way), way, second.box);
    if (!hit)
        return;

    // Goes back from the end of the way to the moment of touching: time 0.25 on a way of 8 moves
    // the box back by 6.
    const OrientedBox touching = Moved(first.box, way * (hit->time - 1));
    const Vec3 point = second.box.ClosestPoint(touching.ClosestPoint(second.box.ClosestPoint(touching.center)));
    const bool isTrigger = first.collider->isTrigger || second.collider->isTrigger;
    contacts.push_back({first.collider, second.collider, isTrigger, point, hit->normal});
    if (!isTrigger) {
        // Each call moves only its first argument's body, so the normal is turned round for the
        // second. That call sees the box as already corrected and does not resolve the same
        // overlap twice.
        Separate(first, second, hit->normal, settings.friction);
        Separate(second, first, -hit->normal, settings.friction);
    }
}

/// Lifts a free body out of the obstacle and takes away its speed into it. Friction takes as much again, in proportion,
/// from its speed along it.
void PhysicsWorld::Separate(Shape& shape, const Shape& obstacle, Vec3 normal, float friction)
{
    RigidBody* body = shape.body;
    // Radii of 1 and 0.5 with centres 1.2 apart along the normal give 0.3. A body that shot
    // through has a negative distance, say -2, and the depth of 3.5 brings it back to the side it
    // came from.
    const float depth =
        shape.box.Radius(normal) + obstacle.box.Radius(normal) - dot(shape.box.center - obstacle.box.center, normal);
    if (!body || !body->isFree || depth <= 0)
        return;
    body->position += normal * depth;
    // Later pairs of this step test the box, not the body, so both must move.
    shape.box.center += normal * depth;

    // Scenery stands still even when code moves its collider along under the body.
    const Vec3 obstacleVelocity = !obstacle.body ? Vec3{}
                                  : obstacle.body->isFree
                                      ? obstacle.body->velocity
                                      : obstacle.way / std::max(Time::FixedDelta, Time::UnscaledDelta());
    // An obstacle placed by code gets its speed from its way over the longer of step and frame: 1
    // m in a 0.05 s frame counts as 20 m/s, not as 50 with a step of 0.02 s.
    const Vec3 relative = body->velocity - obstacleVelocity;
    const float approach = std::max(0.0f, -dot(relative, normal));
    // Bodies slip off each other, or one that is being shoved along would stick to what shoves it.
    const float grip = obstacle.body ? 0 : friction * approach;
    // With a relative velocity of (3, -4, 0), an upward normal and friction 0.6, the approach is
    // 4, the speed along the surface 3 and the grip 2.4, which leaves 0.6. A body already moving
    // away keeps its velocity.
    if (approach > 0)
        body->velocity = obstacleVelocity + MoveTowards(relative + normal * approach, Vec3{}, grip);
}

void PhysicsWorld::ReportContacts()
{
    const auto tell = [](const Ref<BoxCollider>& self, const Ref<BoxCollider>& other, auto message) {
        // Checked for each message, since an earlier listener may have destroyed either collider.
        if (self && other)
            self->Owner().Notify<IContactListener>([&](IContactListener& listener) { message(listener, *other); });
    };
    const auto tellBoth = [&](const Contact& contact, auto message) {
        tell(contact.first, contact.second, message);
        tell(contact.second, contact.first, message);
    };

    for (const Contact& contact : contacts) {
        // Contacts compare equal by both ids in order, so a pair is recognised only while its
        // colliders keep their relative order in the list.
        if (std::ranges::find(lastContacts, contact) != lastContacts.end())
            continue;
        tellBoth(contact, [&](IContactListener& listener, BoxCollider& other) {
            if (contact.isTrigger)
                listener.OnTriggerEnter(other);
            else
                listener.OnCollisionEnter(
                    {other, contact.point, &other == contact.second ? contact.normal : -contact.normal});
        });
    }
    // Solid contacts end silently. A box that crosses a whole trigger within one step enters in
    // that step and exits in the next.
    for (const Contact& contact : lastContacts)
        if (contact.isTrigger && std::ranges::find(contacts, contact) == contacts.end())
            tellBoth(contact, [](IContactListener& listener, BoxCollider& other) { listener.OnTriggerExit(other); });
}

} // namespace Engine
