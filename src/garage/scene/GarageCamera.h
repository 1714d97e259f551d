#pragma once

#include "engine/scene/Component.h"

/// A viewpoint on the car that stands at the garage's origin. Screens name the rig they want, and that rig eases the
/// main camera and the main light towards its own values; the camera's state is shared, so one rig picks up where the
/// last left off.
///
/// A rig's id is the number before the first "_" of its object's name. Its object gives the direction from which it
/// looks and what it looks at; its distance comes from `zoom`.
class GarageCamera : public Component {
public:
    /// The rigs of the garage scene.
    enum Rig { Orbit = 0, Home = 1, Workshop = 2, Wheels = 5, Spoilers = 6, Unlock = 7 };

    /// Null, with nothing changed, when there is no such rig.
    static GarageCamera* SetCameraId(int id);

    int Id() const { return id; }
    bool IsActive() const { return id == currentId; }

    /// Scales every rig's distance and target to the car on show.
    static inline float radiusFactor = 1;

protected:
    void Update() override;
    virtual Vec3 ComputeSpherical();
    virtual Vec3 UpdateCameraPosition();
    virtual void UpdateCameraDirection();

    float blendSpeed = 5;
    float fieldOfView = 20;
    float zoom = 1;
    Vec3 lightDirection{0, -1, 0};
    float lightIntensity = 1;
    /// The radius, the angle from straight up, and the angle from +x towards +z, in radians.
    Vec3 destSpherical{1};
    Vec3 destTarget;

private:
    static GarageCamera* Find(int id);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static inline int currentId = 0;
    static inline std::vector<GarageCamera*> all;
    static inline Vec3 currSpherical{1};
    static inline Vec3 currTarget;
    static inline Vec3 upvector = Axis::Up;

    int id = -1;
    HALVIK_FIELDS(GarageCamera, Component, blendSpeed, fieldOfView, zoom, lightDirection, lightIntensity)
};
