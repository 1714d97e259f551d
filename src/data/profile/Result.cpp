/*
 * Holds the single record behind the slot queries, filled with random values on first use and then
 * overwritten one slot at a time. Callers get a reference to that same record, so a later write to
 * a slot replaces an answer not yet read.
 */
#include "data/profile/Result.h"

#include "engine/base/Random.h"

namespace {

Result Scrambled()
{
    constexpr int Spread = 1000;
    Random& random = Random::Shared();
    Result result;
    for (int slot = 0; slot < Result::SlotCount; ++slot) {
        result.i[slot] = random.Int(-Spread, Spread);
        result.f[slot] = random.Float(-Spread, Spread);
        result.b[slot] = random.Float(-Spread, Spread) > 0;
    }
    return result;
}

Result& Instance()
{
    static Result result = Scrambled();
    return result;
}

} // namespace

const Result& Result::SetInteger(int index, int value)
{
    Instance().i.at(index) = value;
    return Instance();
}

const Result& Result::SetFloat(int index, float value)
{
    Instance().f.at(index) = value;
    return Instance();
}

const Result& Result::SetBool(int index, bool value)
{
    Instance().b.at(index) = value;
    return Instance();
}
