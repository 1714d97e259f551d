#pragma once

#include "core/screens/Base.h"

class RacerCustomData;
class RacerPresenter;
class RacerProfile;

/// The stage of the garage scene, and the car on show behind every menu. While it is enabled cars are silent and
/// reflect the showroom.
class GarageRacer final : public Base {
public:
    /// Shows a catalogue racer with the player's own look and plate. An id of 0 does nothing, as does the id on show
    /// unless forced; one that the catalogue lacks empties the stage.
    static void LoadRacer(int id, bool force = false);
    /// Shows another player's racer, with an empty plate.
    static void LoadRacer(const RacerProfile* racerProfile);

    // Both take the wheels out of the car's own control, and do nothing on an empty stage.
    static void SetRacerWheelsAngle(float angle);
    static void SetRacerWheelsSpeed(float speed);

    /// The car on show. It goes with the home map, so it is null during and after a race.
    static inline Ref<RacerPresenter> racer;

private:
    static void Show(int id, const RacerCustomData* look);
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Degrees a second.
    float waterSpeed = 0.0001f;
    Ref<SceneObject> water;
    HALVIK_FIELDS(GarageRacer, Base, waterSpeed, water)
};
