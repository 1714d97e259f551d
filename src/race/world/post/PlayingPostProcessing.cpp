/*
 * Start plays a fixed opening on the effect, and waitForStart holds Update back until that ends,
 * so the two do not write the same settings at once. From then on Update eases the effect's values
 * towards targets picked by RacerCamera's two static nitro flags, and works out the on/off
 * switches from flags and values together.
 */
#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "engine/scene/Time.h"
#include "race/camera/RacerCamera.h"
#include "race/world/post/MobilePostProcessing.h"

/// Drives the race camera's image effect: darkness while the racers line up, a fade-in, and then the blur, distortion
/// and vignette of nitro.
class PlayingPostProcessing final : public Component {
    Task Start() override
    {
        if (!postProcessing)
            postProcessing = GetComponent<MobilePostProcessing>();
        waitForStart = true;
        postProcessing->WarmUp();
        postProcessing->Vignette = true;
        postProcessing->VignetteAmount = postProcessing->VignetteSoftness = 1;
        for (const bool isOn : {false, true, false}) {
            postProcessing->Blur = postProcessing->Distortion = isOn;
            co_await RealSeconds(1);
        }
        co_await FadeIn();
        waitForStart = false;
        Log::Info("PlayingPostProcessing waitForStart = false!");
    }

    Task FadeIn()
    {
        constexpr float RestingVignette = 0.1f;
        // The target is 0, but the loop ends at the first value of 0.1 or less: from 1, at one
        // unit a second, after about 0.9 seconds. Unscaled time keeps the fade independent of the
        // game's time scale.
        while (postProcessing->VignetteAmount > RestingVignette) {
            co_await EndOfFrame();
            postProcessing->VignetteAmount = MoveTowards(postProcessing->VignetteAmount, 0, Time::UnscaledDelta());
        }
    }

    void Update() override
    {
        constexpr float NitroBlur = 0.6f, BoostSoftness = 0.6f, RestingSoftness = 0.001f;
        constexpr float Faint = 0.01f, FaintSoftness = 0.0015f;
        if (waitForStart)
            return;
        MobilePostProcessing& effect = *postProcessing;
        const bool burns = RacerCamera::isUsingNitors, boosts = RacerCamera::boostingNitors;
        // One unit a second for every value, so a full blur of 0.6 takes 0.6 seconds and a full
        // distortion 1 second.
        const auto move = [](float& value, float target) { value = MoveTowards(value, target, Time::Delta()); };
        move(effect.BlurAmount, burns ? NitroBlur : 0);
        move(effect.LensDistortion, burns ? 1 : 0);
        move(effect.VignetteSoftness, boosts ? BoostSoftness : RestingSoftness);
        // The switches outlast the flags, so that an effect fades out instead of snapping off.
        effect.Blur = burns || boosts || effect.BlurAmount > Faint;
        effect.Distortion = burns || boosts || effect.LensDistortion > Faint;
        // Resting softness, 0.001, lies just under the 0.0015 limit, so the vignette does switch
        // off at rest.
        effect.Vignette = boosts || effect.VignetteSoftness > FaintSoftness;
    }

    Ref<MobilePostProcessing> postProcessing;
    HALVIK_FIELDS(PlayingPostProcessing, Component, postProcessing)

    bool waitForStart = false;
};

HALVIK_REGISTER(PlayingPostProcessing)
