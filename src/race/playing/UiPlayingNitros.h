#pragma once

#include "engine/canvas/Image.h"

inline namespace Engine {
class Animation;
class AudioSource;
} // namespace Engine
class PlayerPresenter;
class State_Playing;

/// The nitro's bar and button. A press lights the nitro and lays a boost zone on the bar; a second press, while the
/// draining tank is inside the zone, boosts it. There is one try in a burn.
class UiPlayingNitros final : public Component {
public:
    static bool IsBoostInRange();

private:
    /// In the bar's own units, of which the zone needs at least 250.
    struct BoostZone {
        float start;
        float width;
        float barWidth;
    };

    Task Start() override;
    void Update() override;
    void OnDisable() override { boostCoods.reset(); }

    void HandleInput(PlayerPresenter& player);
    void TryBoost(PlayerPresenter& player);
    void AncherNosBooster(int racerPower);
    void HideBoostZone();

    void UpdateHint(bool isFull);
    void HandleNextNitrosBar(float level, float delta);
    void UpdateBar(float level, bool isFull);
    void UpdateButtons(float level, bool isReady);
    float BarWidth() const { return nitrosBar->AsRect()->Width(); }

    /// Nothing while no zone is shown.
    static inline std::optional<BoostZone> boostCoods;

    /// Marks what the latest near miss gained.
    Ref<RectTransform> nextNitrosBar;
    Ref<Image> nitrosBar;
    Ref<RectTransform> nitrosBarShining;
    Color nitrosBarFullColor{1, 0, 0};
    Ref<AudioSource> nosFullAudio;
    Ref<RectTransform> nitrosBonus;
    Ref<SceneObject> nitrosBonusButtons;
    std::vector<Ref<Image>> nitrosButtonImage;
    std::vector<Ref<Animation>> nitrosButtonAnimation;
    HALVIK_FIELDS(UiPlayingNitros, Component, nextNitrosBar, nitrosBar, nitrosBarShining, nitrosBarFullColor,
                  nosFullAudio, nitrosBonus, nitrosBonusButtons, nitrosButtonImage, nitrosButtonAnimation)

    Ref<State_Playing> screen;
    Color nitrosBarDefaultColor = Color::White;
    float nitrosHintTimer = 0;
    /// Counts the marker's time down; its drawn width stays.
    float nextNitorsWidth = 0;
    bool wasFull = false;
};
