/*
 * Draws repeatable numbers by seeding the shared generator from the room's base seed and the
 * caller's own.
 */
#include "race/StableRandom.h"

#include "engine/base/Random.h"

void StableRandom::Begin(int seed)
{
    // Added as unsigned, so that a sum beyond int wraps instead of being undefined.
    Random::Shared().Seed(static_cast<int>(static_cast<unsigned>(seed) + static_cast<unsigned>(bseed)));
}

int StableRandom::Get(int min, int max)
{
    // Int leaves out its upper end: Get(1, 3) asks for Int(1, 4).
    return Random::Shared().Int(min, max + 1);
}
