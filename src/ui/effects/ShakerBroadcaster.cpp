/*
 * Passes a shake on to every listed shaker, or only to those whose object has the chosen tag.
 */
#include "ui/effects/ShakerBroadcaster.h"

#include "ui/effects/ShakerBase.h"

namespace Halvik::Widgets {

HALVIK_REGISTER(ShakerBroadcaster)

void ShakerBroadcaster::ShakeAll(float seconds) const
{
    if (targetTag.empty())
        ShakerBase::ShakeAll(seconds);
    else
        ShakerBase::ShakeAll(seconds, targetTag);
}

} // namespace Halvik::Widgets
