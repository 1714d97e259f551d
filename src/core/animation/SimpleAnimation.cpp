/*
 * Picks a clip by id or by weighted draw, cross-fades the target to it and remembers it as the
 * last one. Update counts down the seconds left of that clip, which decides whether a draw in
 * DiscardNext mode is ignored.
 */
#include "core/animation/SimpleAnimation.h"

#include "core/helpers/CoreEx.h"

namespace Halvik {

HALVIK_REGISTER(SimpleAnimation)

const AnimationClip* SimpleAnimation::Play(const AnimationData& anim)
{
    lastId = anim.id;
    lastState = target->Clip(anim.name);
    target->CrossFade(anim.name, CrossFadeTime);
    return RestartTimer();
}

const AnimationClip* SimpleAnimation::PlayById(int id)
{
    if (id == lastId)
        return lastState;
    const auto entry = std::ranges::find(animations, id, &AnimationData::id);
    if (entry == animations.end())
        return nullptr;
    // Forgetting the group makes the next draw rebuild its pool and skip the DiscardNext check,
    // even if this clip is still running.
    lastGroup = -1;
    return Play(*entry);
}

const AnimationClip* SimpleAnimation::PlayRandom(int group, Mode mode)
{
    if (group != lastGroup)
        BuildPool(group);
    else if (mode == Mode::DiscardNext && animLength > 0)
        return lastState;

    const AnimationData* drawn = CoreEx::RandomOne(groups);
    if (!drawn)
        return lastState;
    // Drawing the same clip again lets it run on and only sets the countdown back to its full
    // length.
    return drawn->id == lastId ? RestartTimer() : Play(*drawn);
}

void SimpleAnimation::Validate() const
{
    for (const AnimationData& anim : animations)
        if (!target->Clip(anim.name))
            throw std::runtime_error{"the target has no clip named " + anim.name};
}

void SimpleAnimation::BuildPool(int group)
{
    lastGroup = group;
    groups.clear();
    // Chances of 3 and 1 give four entries, so the first clip is drawn three times in four. The
    // entries point into the animations list, which must not be resized while the pool is in use.
    for (const AnimationData& anim : animations)
        if (anim.group == group && anim.chance > 0)
            groups.insert(groups.end(), anim.chance, &anim);
}

const AnimationClip* SimpleAnimation::RestartTimer()
{
    animLength = lastState ? lastState->Length() : 0;
    return lastState;
}

} // namespace Halvik
