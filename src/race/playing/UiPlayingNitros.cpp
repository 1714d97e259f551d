/*
 * Draws the player's tank as a bar and turns a click or an upward swipe into lighting the nitro or
 * trying for the boost. Update handles the input first and then draws from the tank's level. The
 * shared boostCoods ties the parts together: lighting the nitro sets it, and a try, the end of the
 * burn or disabling the component clears it. While it is set the normal button images are hidden,
 * and IsBoostInRange compares the tank with it.
 */
#include "race/playing/UiPlayingNitros.h"

#include "core/input/InputManager.h"
#include "data/config/GlobalConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Animation.h"
#include "race/PlayerData.h"
#include "race/playing/State_Playing.h"
#include "race/playing/UiPlayingGesture.h"
#include "race/racers/PlayerPresenter.h"

HALVIK_REGISTER(UiPlayingNitros)

namespace {

/// In real time, so that the bar keeps up with the tank in the tutorial's slow motion.
constexpr float FillEasing = 3;

} // namespace

bool UiPlayingNitros::IsBoostInRange()
{
    if (!boostCoods)
        return false;
    // On a bar 400 wide, a tank of 0.5 stands at 200. For a zone that starts at 120 and is 100
    // wide, that is 80 into it, a hit. Both ends themselves count as misses.
    const float into = RaceInfo::Player->nitrous * boostCoods->barWidth - boostCoods->start;
    return into > 0 && into < boostCoods->width;
}

Task UiPlayingNitros::Start()
{
    screen = GetComponentInParent<State_Playing>();
    // Kept before UpdateBar starts to blend the colour, as it is the one to return to.
    nitrosBarDefaultColor = nitrosBar->color;
    nitrosBar->fillAmount = 0;
    HideBoostZone();
    nextNitrosBar->SetActive(false);
    return {};
}

void UiPlayingNitros::Update()
{
    PlayerPresenter* player = RaceInfo::Player->presenter;
    if (!player)
        return;
    if (screen->AllowsUserHandle())
        HandleInput(*player);

    const float level = Clamp01(player->Info().nitrous);
    const bool isFull = player->IsNitrosFull();
    UpdateHint(isFull);
    // Has to come before UpdateBar, which moves the fill towards the level and so shrinks the gap
    // measured here.
    HandleNextNitrosBar(level, level - nitrosBar->fillAmount);
    UpdateBar(level, isFull);
    UpdateButtons(level, player->IsNitrousReady());
    // Plays on the change to full, not in each full frame. The exchange stands first so that
    // wasFull stays current after the finish as well.
    if (!std::exchange(wasFull, isFull) && isFull && !screen->IsRaceFinished())
        nosFullAudio->Play();
    // Drops a zone whose burn ended without a try. IsNitrosUsing must already be true in the frame
    // of UseNitrous, or the zone just laid would vanish here.
    if (!player->IsNitrosUsing())
        HideBoostZone();
}

void UiPlayingNitros::HandleInput(PlayerPresenter& player)
{
    if (!Halvik::InputManager::Boost.isPointerClick() && !UiPlayingGesture::UseNitors())
        return;
    if (player.IsNitrosUsing() && boostCoods) {
        TryBoost(player);
    } else if (player.IsNitrousReady()) {
        player.UseNitrous();
        AncherNosBooster(player.Info().data->RacerPower);
    }
}

void UiPlayingNitros::TryBoost(PlayerPresenter& player)
{
    const bool isHit = IsBoostInRange();
    if (isHit) {
        player.BoostNitrous();
        nosFullAudio->Play();
    }
    // A miss is recorded too, so an earlier hit does not linger.
    player.Info().stats.WasLastNitroBoosts = isHit;
    HideBoostZone();
}

void UiPlayingNitros::AncherNosBooster(int racerPower)
{
    constexpr float EarliestStart = 70;
    constexpr float LatestEnd = 200;
    constexpr float HelpForWeakest = 30;
    const auto leastWidth = static_cast<float>(GlobalConfig::Race().nosBonusWidth);
    // With a least width of 60 the start lies between 70 and 140. The weakest racer's zone can
    // then be 60 + 30 + 20 = 110 wide, which ends at 250 at the furthest.
    const float start = Random::Shared().Float(EarliestStart, LatestEnd - leastWidth);
    const float width = leastWidth + HelpForWeakest * (1 - PlayerPresenter::PowerShare(racerPower)) +
                        static_cast<float>(Random::Shared().Int(0, 20));
    boostCoods = {start, width, BarWidth()};
    nitrosBonus->SetAnchoredPosition({start, nitrosBonus->AnchoredPosition().y});
    nitrosBonus->SetWidth(width);
    nitrosBonus->SetActive(true);
}

void UiPlayingNitros::HideBoostZone()
{
    boostCoods.reset();
    nitrosBonus->SetActive(false);
}

void UiPlayingNitros::UpdateHint(bool isFull)
{
    constexpr float Patience = 5;
    nitrosHintTimer = isFull ? nitrosHintTimer + Time::Delta() : 0;
    if (nitrosHintTimer <= Patience)
        return;
    // Starting over makes the hint repeat for as long as the tank stays full.
    nitrosHintTimer = 0;
    for (Animation* animation : nitrosButtonAnimation)
        animation->Play();
}

void UiPlayingNitros::HandleNextNitrosBar(float level, float delta)
{
    constexpr float Sliver = 0.01f;
    if (delta <= 0 || level <= Sliver || level >= 1 - Sliver) {
        nextNitorsWidth = 0;
    } else if (RaceInfo::Player->nitrousOfDodging > 0) {
        // With the fill at 0.4 and the level at 0.5, a bar 400 wide gets a marker 40 wide at 160.
        nextNitorsWidth = BarWidth() * delta;
        nextNitrosBar->SetWidth(nextNitorsWidth);
        nextNitrosBar->SetAnchoredPosition({nitrosBar->fillAmount * BarWidth(), 0});
    }
    // The target lies just below zero because easing towards zero itself would only come ever
    // closer, and the marker would not be hidden.
    if (nextNitorsWidth > 0)
        nextNitorsWidth = Lerp(nextNitorsWidth, -Sliver, FillEasing * Time::UnscaledDelta());
    nextNitrosBar->SetActive(nextNitorsWidth > 0);
}

void UiPlayingNitros::UpdateBar(float level, bool isFull)
{
    constexpr float FlashRate = 15;
    constexpr float ColorEasing = 5;
    // A drop shows at once, so that the bar can be trusted when aiming for the zone.
    float& fill = nitrosBar->fillAmount;
    fill = std::min(level, Lerp(fill, level, FillEasing * Time::UnscaledDelta()));
    nitrosBarShining->SetActive(level > 0.1f && level < 0.9f);
    nitrosBarShining->SetAnchoredPosition({fill * BarWidth(), 0});

    const float flash = isFull ? std::sin(Time::Unscaled() * FlashRate) + 0.5f : 0;
    const Color target = Lerp(nitrosBarDefaultColor, nitrosBarFullColor, flash);
    nitrosBar->color = Lerp(nitrosBar->color, target, ColorEasing * Time::UnscaledDelta());
}

void UiPlayingNitros::UpdateButtons(float level, bool isReady)
{
    for (Image* image : nitrosButtonImage) {
        image->fillAmount = Lerp(image->fillAmount, level, FillEasing * Time::UnscaledDelta());
        image->SetActive(isReady && !boostCoods);
    }
    // Shown just while a press would hit.
    nitrosBonusButtons->SetActive(IsBoostInRange());
}
