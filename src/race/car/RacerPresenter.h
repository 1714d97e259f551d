#pragma once

#include "data/racers/RacerCustomData.h"
#include "data/racers/RacerMaterial.h"
#include "race/car/IRacerPart.h"
#include "race/car/WheelPresenter.h"

inline namespace Engine {
class BoxCollider;
class LensFlare;
class MeshRenderer;
class Renderer;
} // namespace Engine
class RacerEngine;

/// The one visual car of the game, on the root of every car template: the race drives it, the garage shows it and the
/// imager photographs it. It turns each value of a customisation record into parts and paint.
///
/// Create it through RacerFactory, then call Setup, SetupCustom, SetupCameras and SetLights in that order. Records come
/// from other players too, so an id that names nothing gives no part or a grey paint, never a failure.
class RacerPresenter final : public Component {
public:
    /// The right-hand wheel, then the left. They are null while the car has no wheels.
    using Axle = std::array<Ref<WheelPresenter>, 2>;

    /// Where a template wants its parts.
    struct BluePrint {
        Ref<SceneObject> hood;
        Ref<SceneObject> roof;
        Ref<SceneObject> spoiler;
        Ref<SceneObject> frontWheel;
        Ref<SceneObject> rearWheel;
        std::vector<Ref<LensFlare>> headLights;
        Ref<MeshRenderer> shadow;
        HALVIK_RECORD(BluePrint, hood, roof, spoiler, frontWheel, rearWheel, headLights, shadow)
    };

    RacerPresenter& Setup();
    RacerPresenter& SetupCustom(const RacerCustomData& custom);
    /// Destroys the camera rigs that the template brought.
    RacerPresenter& SetupCameras();
    /// The night lights.
    RacerPresenter& SetLights(bool value);
    /// The look of an opponent, which dissolves near the camera.
    RacerPresenter& SetTransparent(bool value);
    /// For an opponent: while it is near enough to this eye to dissolve, it is drawn after the solid scene, so that it
    /// fades as one; further away it is drawn with the solid scene, which costs less.
    void SeeThroughFrom(Vec3 eye);
    RacerPresenter& SetId(int racerId, int racerGroupId);

    int Id() const { return id; }
    int GroupId() const { return groupId; }
    /// Width, height and length.
    Vec3 Size() const { return size; }

    void UpdateInRace(float forwardSpeed, float sideSpeed);
    /// 0 at the bottom of the present gear and 1 at its top; not clamped.
    float EngineTorque() const;
    bool IsShifting() const;

    /// Visits the wheels that exist, the front ones first.
    void ForEachWheel(const std::function<void(WheelPresenter&)>& visit) const;
    static void ForEachWheel(const Axle& axle, const std::function<void(WheelPresenter&)>& visit);

    /// The front height in the low byte, the rear one in the high byte.
    int Pneumatics() const { return data.Pneumatics(); }
    void SetPneumatics(int value) { data.SetPneumatics(value); }
    int WheelOffset() const { return data.WheelOffset(); }
    void SetWheelOffset(int value);
    int WheelCamber() const { return data.WheelCamber(); }
    void SetWheelCamber(int value);

    // Setting the part that the car already has does nothing. A new part comes unpainted.
    int Hood() const { return data.Hood(); }
    void SetHood(int partId);
    int Horn() const { return data.Horn(); }
    void SetHorn(int partId);
    int Roof() const { return data.Roof(); }
    void SetRoof(int partId);
    int Spoiler() const { return data.Spoiler(); }
    void SetSpoiler(int partId);
    int Vinyl() const { return data.Vinyl(); }
    void SetVinyl(int partId);
    int Wheel() const { return data.Wheel(); }
    /// An id that names no wheel leaves the car on the wheels it has.
    void SetWheel(int partId);

    // A colour is applied even when it is the stored one.
    int ColorModel() const { return data.ColorModel(); }
    void SetColorModel(int finishId);
    int BodyColor() const { return data.BodyColor(); }
    void SetBodyColor(int colorId);
    int WindowColor() const { return data.WindowColor(); }
    void SetWindowColor(int colorId);
    int LightsColor() const { return data.LightsColor(); }
    void SetLightsColor(int colorId);
    int HoodColor() const { return data.HoodColor(); }
    void SetHoodColor(int colorId);
    int RoofColor() const { return data.RoofColor(); }
    void SetRoofColor(int colorId);
    int SpoilerColor() const { return data.SpoilerColor(); }
    void SetSpoilerColor(int colorId);
    int VinylColor() const { return data.VinylColor(); }
    void SetVinylColor(int colorId);
    int RimColor() const { return data.RimColor(); }
    void SetRimColor(int colorId);
    /// The underglow. None reads as black, which is a plain shadow.
    int ZeonColor() const;
    void SetZeonColor(int colorId);
    /// The nitro flames; 0 leaves them their own blue. The exhausts flare for a moment to show it.
    int ExhaustColor() const { return data.ExhaustColor(); }
    void SetExhaustColor(int colorId);

    Ref<SceneObject> bodyTransform;
    Ref<BoxCollider> boxCollider;
    Ref<SceneObject> cameraTargetTransform;
    BluePrint bluePrint;
    Axle frontWheels;
    Axle rearWheels;
    /// Those that were on the car when Setup ran, and any that added themselves since.
    std::vector<Ref<IRacerPart>> parts;
    /// Whether the wheels follow the car's own motion.
    bool autoSteeringWheel = false;
    bool autoWheelRotation = false;

private:
    void MountAxle(Axle& axle, WheelPresenter& right, SceneObject& anchor);
    void PaintPart(RacerCustomPresenter* part, int colorId) const;
    Material* BodyMaterial(int index) const;
    void SetSeenThrough(bool value);

    Ref<RacerCustomPresenter> hood;
    Ref<RacerCustomPresenter> horn;
    Ref<RacerCustomPresenter> roof;
    Ref<RacerCustomPresenter> spoiler;
    Ref<RacerEngine> engine;
    Ref<Renderer> bodyRenderer;
    RacerMaterial::BaseParam materialParam;
    RacerCustomData data;
    int id = 0;
    int groupId = 0;
    bool isOpponent = false;
    bool isSeenThrough = false;
    Vec3 size;
    HALVIK_FIELDS(RacerPresenter, Component, bodyTransform, boxCollider, cameraTargetTransform, bluePrint)
};
