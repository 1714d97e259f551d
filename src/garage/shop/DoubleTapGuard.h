#pragma once

#include "engine/scene/Time.h"

/// Keeps the second half of a double tap from buying again, for a button that stays in place after a purchase.
class DoubleTapGuard {
public:
    /// False for a tap that follows the last accepted one too closely.
    bool Accept()
    {
        if (Time::SinceStartup() < quietUntil)
            return false;
        quietUntil = Time::SinceStartup() + QuietSeconds;
        return true;
    }

private:
    static constexpr double QuietSeconds = 0.35;

    double quietUntil = 0;
};
