#include "core/helpers/Utilities.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Animation.h"
#include "race/RaceInfo.h"
#include "race/hud/UiPlayingMission.h"
#include "race/network/PlayNetwork.h"

/// The time left, which beats and beeps through the last ten seconds.
class UiPlayingMissionTimer final : public UiPlayingMission {
    void Tick() override
    {
        constexpr int FirstBeep = 10;
        const float remaining =
            std::max(0.0f, static_cast<float>(RaceInfo::specs.playDuration) - PlayNetwork::PlayTime());
        displayLebel->SetText(Halvik::Utilities::TimeToString(remaining, 1));

        const int second = FloorToInt(remaining);
        if (second > FirstBeep || std::exchange(timerAudioPlayed, second) == second)
            return;
        timerAudios[second <= 0 ? 1 : 0]->Play();
        timeBeat->Play();
    }

    Ref<Animation> timeBeat;
    /// The beep of each second, and the final one.
    std::array<Ref<AudioSource>, 2> timerAudios;
    int timerAudioPlayed = -1;
    HALVIK_FIELDS(UiPlayingMissionTimer, UiPlayingMission, timeBeat, timerAudios)
};

HALVIK_REGISTER(UiPlayingMissionTimer)
