#pragma once

#include "engine/base/Text.h"

#include <cstdlib>

/// The endurance tests run a short form. OUTPACE_SOAK=n makes them n times as long, and OUTPACE_SEED changes their
/// dice.
namespace Soak {

inline int FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return Text::Parse<int>(value ? value : "").value_or(1);
}

inline int Rounds(int inShortForm)
{
    return inShortForm * FromEnvironment("OUTPACE_SOAK");
}

inline int Seed()
{
    return FromEnvironment("OUTPACE_SEED");
}

} // namespace Soak
