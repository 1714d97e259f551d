/*
 * Passes crashes up to the racer, dropping repeats of a remembered body; a null body has no
 * identity to remember, so it gets through every time.
 */
#include "race/racers/RacerCollisionContact.h"

HALVIK_REGISTER(RacerCollisionContact)

Task RacerCollisionContact::Start()
{
    // Starts from the parent, because this component is an ICrashable too.
    presenter = Owner().Parent()->GetComponentInParent<ICrashable>();
    return {};
}

void RacerCollisionContact::OnCrashed(SceneObject* other)
{
    if (!other || !Exist(*other))
        presenter->OnCrashed(other);
}

bool RacerCollisionContact::Exist(const SceneObject& target)
{
    if (triggeds.Contains(target))
        return true;
    triggeds.Add(target);
    return false;
}
