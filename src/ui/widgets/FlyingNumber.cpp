/*
 * Flies one of several child texts from one point to another. Play picks the text and resets the
 * flight, and Update moves and fades it until it switches the object off, after which Play can
 * start it again.
 */
#include "ui/widgets/FlyingNumber.h"

#include "core/helpers/TransformEx.h"

HALVIK_REGISTER(FlyingNumber)

FlyingNumber& FlyingNumber::Play(int index, Vec3 start, Vec3 end, float seconds, float fadeSeconds)
{
    // First, since one that has never been active has not found its texts yet.
    SetActive(true);
    if (textMeshes.empty())
        return *this;

    index = Clamp(index, 0, static_cast<int>(textMeshes.size()) - 1);
    current = textMeshes[index];
    // An earlier flight may have left this text faded.
    current->color.a = 1;
    TransformEx::SetActiveChild(this, index);
    from = start;
    to = end;
    duration = seconds;
    fadeDuration = fadeSeconds;
    timer = 0;
    Owner().SetLocalPosition(from);
    return *this;
}

void FlyingNumber::OnCreate()
{
    const std::vector<TextMesh*> found = Owner().GetComponentsInChildren<TextMesh>(Search::IncludeInactive);
    textMeshes.assign(found.begin(), found.end());
    current = found.empty() ? nullptr : found.front();
}

void FlyingNumber::Update()
{
    timer += Time::Delta();
    // Leaving on a zero duration also keeps it out of the division below.
    if (timer > duration || duration <= 0)
        return SetActive(false);
    Owner().SetLocalPosition(Lerp(from, to, timer / duration));
    // With a duration of 2 and a fade of 1, alpha is 0.5 at 1.5 seconds.
    if (current && duration - timer < fadeDuration)
        current->color.a = (duration - timer) / fadeDuration;
}
