#include "engine/canvas/Label.h"
#include "race/PlayerData.h"
#include "race/RaceInfo.h"

/// The speedometer. Its dial is scaled to the top speed that the garage shows for the player's car, and a second needle
/// follows the engine through the gears.
class UiPayingSpeedMeter final : public Component {
    Task Start() override
    {
        constexpr int FirstMark = 20;
        const int count = static_cast<int>(speeds.size());
        const int rounding = TopSpeed() < count * 11 ? 5 : 10;
        for (int index = 0; index < count; ++index) {
            const int speed = FirstMark + index * ((TopSpeed() - FirstMark) / count);
            Mark(*speeds[index], speed - speed % rounding);
        }
        return {};
    }

    /// Moves the label round the dial to where the needle will point at that speed.
    void Mark(Label& label, int speed) const
    {
        label.text = std::to_string(speed);
        const float radius = length(label.AsRect()->AnchoredPosition());
        const Quat turn = Turn(speedRange, static_cast<float>(speed) / static_cast<float>(TopSpeed()));
        label.AsRect()->SetAnchoredPosition(turn * Axis::Up * radius);
    }

    void Update() override
    {
        constexpr float RoomForNitro = 5;
        const RaceInfo::PlayerInfo& player = *RaceInfo::Player;
        if (!player.presenter)
            return;
        const float share =
            player.speed.z / (RaceInfo::specs.maxForwardSpeed + player.data->RacerMaxSpeed + RoomForNitro);
        speedIndicator->SetLocalRotation(Turn(speedRange, share));
        engineIndicator->SetLocalRotation(Turn(engineRange, player.engineTorque));
        speedLabel->text = std::to_string(std::max(0, RoundToInt(share * static_cast<float>(TopSpeed()))));
    }

    static int TopSpeed() { return std::max(1, RaceInfo::Player->data->DisplayMaxSpeed); }
    static Quat Turn(Vec2 range, float share) { return Euler(0, 0, Lerp(range.x, range.y, share)); }

    std::vector<Ref<Label>> speeds;
    Ref<Label> speedLabel;
    Ref<SceneObject> speedIndicator;
    /// Each needle's angle at rest and at its limit.
    Vec2 speedRange{130, -130};
    Ref<SceneObject> engineIndicator;
    Vec2 engineRange{120, 0};
    HALVIK_FIELDS(UiPayingSpeedMeter, Component, speeds, speedLabel, speedIndicator, speedRange, engineIndicator,
                  engineRange)
};

HALVIK_REGISTER(UiPayingSpeedMeter)
