/*
 * Hands each Object a slot and that slot's current generation as its id, and raises the generation
 * when the object is invalidated, so older ids stop matching. Freed slots are reused last in,
 * first out. The tables have no lock.
 */
#include "engine/base/Object.h"

#include <stdexcept>
#include <vector>

inline namespace Engine {
namespace {

constexpr std::uint32_t FirstGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{FirstGeneration};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: static objects hold assets and references until the process ends.
Slots& TheSlots()
{
    static Slots* slots = new Slots;
    return *slots;
}

} // namespace

// Points at a valid entry for slot 0 before any object exists; the default id's generation 0
// differs from it.
constinit const std::uint32_t* ObjectId::generations = &FirstGeneration;

Object::Object()
{
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(FirstGeneration);
        // push_back may have moved the array, and IsAlive reads through this pointer.
        ObjectId::generations = slots.generations.data();
    }
    instanceId = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object()
{
    Invalidate();
}

void Object::Invalidate()
{
    // A second call, such as the destructor's after an early Invalidate, must not free the slot
    // twice.
    if (!instanceId.IsAlive())
        return;
    ++TheSlots().generations[instanceId.slot];
    TheSlots().free.push_back(instanceId.slot);
}

void ThrowNullReference()
{
    throw std::logic_error{"a reference to a missing or destroyed object was followed"};
}

} // namespace Engine
