/*
 * Looks on each update whether the target has stopped, then cross-fades to the next clip in the
 * list.
 */
#include "core/animation/SequentialAnimation.h"

#include "core/animation/SimpleAnimation.h"

namespace Halvik {

HALVIK_REGISTER(SequentialAnimation)

const AnimationClip* SequentialAnimation::Play(const AnimationData& anim)
{
    target->CrossFade(anim.name, SimpleAnimation::CrossFadeTime);
    return target->Clip(anim.name);
}

void SequentialAnimation::Update()
{
    if (!target || target->IsPlaying() || animations.empty())
        return;
    // With three clips the index runs 1, 2, 0, 1, and a single clip repeats.
    currIndex = (currIndex + 1) % animations.size();
    Play(animations[currIndex]);
}

} // namespace Halvik
