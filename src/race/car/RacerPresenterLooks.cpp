/*
 * Applies a customisation record to the car. The setters keep a value in the car's own record and
 * pass it on to a part, a wheel or a material. SetupCustom replays a whole record in an order that
 * matters, because a new part arrives without paint and painting it reads the stored finish. Setup
 * must have run before, since it finds the body renderer, creates the base material parameters and
 * clears the record.
 */
#include "core/dev/DebugEx.h"
#include "core/helpers/SceneObjectEx.h"
#include "data/racers/RacerFactory.h"
#include "engine/render/LensFlare.h"
#include "race/car/ExhaustPresenter.h"
#include "race/car/RacerPresenter.h"

namespace {

// The body's materials, and the colour slots of the car shader.
constexpr int PaintMaterial = 0, TrimMaterial = 1;
// PaintSlot and WindowSlot share a number without clashing on the body, as they address different
// materials of it.
constexpr int PaintSlot = 1, WindowSlot = 1, LightsSlot = 2, RimSlot = 3;

constexpr int NoUnderglow = 80;
// A record's offset and camber are clamped to these limits before they reach the wheels.
constexpr int MinOffset = -1, MaxOffset = 8;
constexpr float MetresPerOffset = 0.025f;
constexpr int MinCamber = -4, MaxCamber = 10;
constexpr float DegreesPerCamber = 2;

/// The old part goes at the end of the frame; without an anchor there is no new one.
template <class Factory>
void Replace(Ref<RacerCustomPresenter>& part, int racerId, int partId, SceneObject* anchor)
{
    if (part)
        Destroy(part->Owner());
    // Without an anchor the reference becomes null, and the paint calls then pass this part over.
    part = anchor ? Factory::Create(racerId, partId, anchor) : nullptr;
}

// Returns the exhausts it found, so that SetExhaustColor can flare them without a second search.
std::vector<ExhaustPresenter*> TintExhausts(SceneObject& car, int colorId)
{
    const auto exhausts = car.GetComponentsInChildren<ExhaustPresenter>();
    // An id of 0 or less clears the tint.
    for (ExhaustPresenter* exhaust : exhausts)
        exhaust->SetFlameColor(colorId > 0 ? std::optional{RacerFactory::Colors::GetById(colorId)} : std::nullopt);
    return exhausts;
}

} // namespace

RacerPresenter& RacerPresenter::SetupCustom(const RacerCustomData& custom)
{
    SetPneumatics(custom.Pneumatics());
    SetHood(custom.Hood());
    SetHorn(custom.Horn());
    SetRoof(custom.Roof());
    SetSpoiler(custom.Spoiler());
    SetVinyl(custom.Vinyl());
    SetWheel(custom.Wheel());
    SetBodyColor(custom.BodyColor());
    SetWindowColor(custom.WindowColor());
    SetLightsColor(custom.LightsColor());
    SetHoodColor(custom.HoodColor());
    SetRoofColor(custom.RoofColor());
    SetSpoilerColor(custom.SpoilerColor());
    SetVinylColor(custom.VinylColor());
    SetRimColor(custom.RimColor());
    // Follows the part colours, because PaintPart uses the finish stored so far. This call brings
    // the hood, roof and spoiler to the record's own finish.
    SetColorModel(custom.ColorModel());
    SetZeonColor(custom.ZeonColor());
    SetWheelOffset(custom.WheelOffset());
    SetWheelCamber(custom.WheelCamber());
    // Stored directly, as SetExhaustColor would also make the flames flare while the car is being
    // set up.
    data.SetExhaustColor(custom.ExhaustColor());
    TintExhausts(Owner(), ExhaustColor());
    return *this;
}

void RacerPresenter::SetHood(int partId)
{
    if (partId == Hood())
        return;
    // Stored even when the template has no hood anchor, so the id reads back although no part is
    // mounted.
    data.SetHood(partId);
    Replace<RacerFactory::Hood>(hood, id, partId, bluePrint.hood);
}

void RacerPresenter::SetHorn(int partId)
{
    if (partId == Horn())
        return;
    data.SetHorn(partId);
    // A horn hangs on the car itself and needs no anchor from the blueprint.
    Replace<RacerFactory::Horns>(horn, id, partId, &Owner());
}

void RacerPresenter::SetRoof(int partId)
{
    if (partId == Roof())
        return;
    data.SetRoof(partId);
    Replace<RacerFactory::Roof>(roof, id, partId, bluePrint.roof);
}

void RacerPresenter::SetSpoiler(int partId)
{
    if (partId == Spoiler())
        return;
    data.SetSpoiler(partId);
    Replace<RacerFactory::Spoiler>(spoiler, id, partId, bluePrint.spoiler);
}

void RacerPresenter::SetVinyl(int partId)
{
    if (partId == Vinyl())
        return;
    data.SetVinyl(partId);
    RacerFactory::Vinyl::SetVinylTexture(id, partId, BodyMaterial(PaintMaterial));
}

void RacerPresenter::SetWheel(int partId)
{
    // 0 means no choice of wheel: the mounted wheels and the stored id both stay.
    if (partId == 0 || partId == Wheel())
        return;
    const bool hasAnchors = bluePrint.frontWheel && bluePrint.rearWheel;
    const Ref<WheelPresenter> first =
        hasAnchors
            ? RacerFactory::InstantiateFromPath<WheelPresenter>(RacerFactory::Path::sharedWheels, partId, &Owner())
            : nullptr;
    // Nothing has been destroyed or stored yet, so a failure here leaves the old wheels and their
    // id in place.
    if (!first)
        return Log::Error("Error on RacerPresenter[{}].Data[{}].Wheel = {}", id, Halvik::DebugEx::GetStringDebug(data),
                          partId);

    // The new wheel is in neither axle yet, so this removes just the old ones.
    ForEachWheel([](WheelPresenter& wheel) { Destroy(wheel.Owner()); });
    MountAxle(frontWheels, *first, *bluePrint.frontWheel);
    // The rear wheel is a copy of the front right one. MountAxle then gives it the rear anchor's
    // values, so one loaded wheel serves all four corners.
    MountAxle(rearWheels, Instantiate(*first, &Owner()), *bluePrint.rearWheel);
    data.SetWheel(partId);
    // The new wheels don't know the stored offset and camber, so both are applied again. The rim
    // colour is not; it needs its own call.
    SetWheelOffset(WheelOffset());
    SetWheelCamber(WheelCamber());
}

// Places the right wheel by the anchor, then clones it and mirrors the clone across the car's
// middle: a wheel at local x 0.8 gets its twin at -0.8. The negative x scale turns the shape round
// as well.
void RacerPresenter::MountAxle(Axle& axle, WheelPresenter& right, SceneObject& anchor)
{
    TransformEx::CopyValuesFrom(right.Owner(), anchor);
    WheelPresenter& left = Instantiate(right, &Owner());
    left.isLeft = true;
    TransformEx::ScaleLocalPosition(left.Owner(), -1, 1, 1);
    TransformEx::Scale(left.Owner(), -1, 1, 1);
    axle = {right, left};
}

void RacerPresenter::SetWheelOffset(int value)
{
    data.SetWheelOffset(Clamp(value, MinOffset, MaxOffset));
    // Reads the clamped value back: 12 is stored as 8 and moves the wheel 0.2 m, while -1 gives
    // -0.025 m.
    ForEachWheel([this](WheelPresenter& wheel) { wheel.offset = static_cast<float>(WheelOffset()) * MetresPerOffset; });
}

void RacerPresenter::SetWheelCamber(int value)
{
    data.SetWheelCamber(Clamp(value, MinCamber, MaxCamber));
    // A value of 12 is stored as 10 and gives 20 degrees; the lowest, -4, gives -8.
    ForEachWheel(
        [this](WheelPresenter& wheel) { wheel.camber = static_cast<float>(WheelCamber()) * DegreesPerCamber; });
}

void RacerPresenter::SetColorModel(int finishId)
{
    data.SetColorModel(finishId);
    RacerFactory::Colors::SetModel(finishId, BodyMaterial(PaintMaterial), materialParam, PaintSlot);
    for (const Ref<RacerCustomPresenter>& part : {hood, roof, spoiler})
        if (part)
            part->SetMaterialModel(materialParam, finishId, PaintSlot);
}

void RacerPresenter::SetBodyColor(int colorId)
{
    data.SetBodyColor(colorId);
    RacerFactory::Colors::SetDiffuseColor(colorId, BodyMaterial(PaintMaterial), PaintSlot, false);
}

void RacerPresenter::SetWindowColor(int colorId)
{
    data.SetWindowColor(colorId);
    RacerFactory::Colors::SetDiffuseColor(colorId, BodyMaterial(TrimMaterial), WindowSlot, false);
}

void RacerPresenter::SetLightsColor(int colorId)
{
    data.SetLightsColor(colorId);
    RacerFactory::Colors::SetDiffuseColor(colorId, BodyMaterial(TrimMaterial), LightsSlot, false);
    for (const Ref<LensFlare>& flare : bluePrint.headLights)
        flare->color = RacerFactory::Colors::GetById(colorId);
}

void RacerPresenter::PaintPart(RacerCustomPresenter* part, int colorId) const
{
    // The finish is set here too, because Replace gives a new part none. Without a part the colour
    // is merely stored, and a part mounted later needs this call again.
    if (part)
        part->SetMaterialModel(materialParam, ColorModel(), PaintSlot).SetColor(colorId, PaintSlot);
}

void RacerPresenter::SetHoodColor(int colorId)
{
    data.SetHoodColor(colorId);
    PaintPart(hood, colorId);
}

void RacerPresenter::SetRoofColor(int colorId)
{
    data.SetRoofColor(colorId);
    PaintPart(roof, colorId);
}

void RacerPresenter::SetSpoilerColor(int colorId)
{
    data.SetSpoilerColor(colorId);
    PaintPart(spoiler, colorId);
}

void RacerPresenter::SetVinylColor(int colorId)
{
    data.SetVinylColor(colorId);
    RacerFactory::Vinyl::SetVinylColor(colorId, BodyMaterial(PaintMaterial));
}

void RacerPresenter::SetRimColor(int colorId)
{
    data.SetRimColor(colorId);
    ForEachWheel([colorId](WheelPresenter& wheel) { wheel.SetColor(colorId, RimSlot); });
}

int RacerPresenter::ZeonColor() const
{
    // The record itself keeps the 0; this substitute id is just what callers read.
    return data.ZeonColor() == 0 ? NoUnderglow : data.ZeonColor();
}

void RacerPresenter::SetZeonColor(int colorId)
{
    data.SetZeonColor(colorId);
    if (bluePrint.shadow)
        RacerFactory::Zeon::SetZeonColor(*bluePrint.shadow, colorId);
}

void RacerPresenter::SetExhaustColor(int colorId)
{
    data.SetExhaustColor(colorId);
    for (ExhaustPresenter* exhaust : TintExhausts(Owner(), colorId))
        exhaust->Flare();
}
