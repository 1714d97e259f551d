#pragma once

#include "engine/scene/Component.h"
#include "race/racers/ICrashable.h"
#include "race/racers/RecentObjects.h"

/// Sits beside a racer's collider and passes each traffic car's crash on to the racer, once.
class RacerCollisionContact final : public Component, public ICrashable {
public:
    void OnCrashed(SceneObject* other) override;
    /// Whether the target was reported before. Asking records it.
    bool Exist(const SceneObject& target);

private:
    Task Start() override;

    Ref<ICrashable> presenter;
    RecentObjects triggeds;
};
