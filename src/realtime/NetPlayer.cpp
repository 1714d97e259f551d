/*
 * Tracks who a room member is and when it was last heard; Update turns the time since the last
 * Stamptime into the active flag.
 */
#include "realtime/NetPlayer.h"

#include "engine/scene/Time.h"
#include "realtime/Radio.h"

#include <fmt/core.h>

namespace Halvik::Realtime {

void NetPlayer::SetId(int8_t value)
{
    id = value;
    isMine = id == Radio::PlayerId();
}

void NetPlayer::Stamptime()
{
    lastActiveTime = Time::Now();
}

float NetPlayer::Update(float activeTimeout)
{
    const float idle = Time::Now() - lastActiveTime;
    // Not final: a member stamped after a silence is active again at the next call.
    isActive = idle < activeTimeout;
    return idle;
}

std::string NetPlayer::ToString() const
{
    return fmt::format("Id:{} IsActive:{} IsMine:{}", id, isActive ? "True" : "False", isMine ? "True" : "False");
}

} // namespace Halvik::Realtime
