#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

/// The please-wait overlay. It blocks the screen at once but shows its panel only after a delay, so a short wait goes
/// unseen, and it stays until every Display has had its Hide. It is also where a failed start-up is explained.
class Popup_Loading final : public Halvik::GameState {
public:
    /// What the overlay needs of the remote configuration.
    struct RemoteValues {
        bool forceUpdate = false;
        std::string storeUrl;
        std::string termsUrl;
    };

    /// The delay is in real seconds, and counts only for the request that opens the overlay.
    static void Display(float delay = 2);
    /// Does nothing while the remote configuration forces an update.
    static void Hide();
    static bool IsOpen() { return instance; }

    // Both do nothing while the overlay is closed.
    /// The function runs at most once; the button then stays away until the next call.
    static void DisplayRetryButton(Action function);
    static void DisplaySuspendedAccount();

    /// Set by the login when the server demands an update.
    static inline bool ForceUpdate = false;
    /// Supplied by whoever holds the configuration, and asked whenever a value is needed.
    static inline std::function<RemoteValues()> remoteValues;

    float PreClose() override;
    void Back() override {}

private:
    struct WaitingPanel {
        Ref<SceneObject> mainPanel;
        /// The retry message with its button.
        Ref<SceneObject> accountNotFounded;
        Ref<SceneObject> suspendedAccount;
        Ref<Button> retryButton;
        Ref<Button> termsButton;
        HALVIK_RECORD(WaitingPanel, mainPanel, accountNotFounded, suspendedAccount, retryButton, termsButton)
    };

    struct UpdatePanel {
        Ref<SceneObject> mainPanel;
        Ref<Button> forceButton;
        HALVIK_RECORD(UpdatePanel, mainPanel, forceButton)
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { logHook.reset(); }
    Task Start() override;
    void Retry();

    static inline Ref<Popup_Loading> instance;

    // The overlay owns its count, which therefore ends with it by whatever route it closes.
    int count = 0;
    float waitTime = 2;
    Action onRetry;
    std::optional<Log::Hook> logHook;

    /// Clear, so that a short wait does not flicker; dark behind a wait that is shown at once.
    Ref<Image> blocker;
    Ref<Label> logLabel;
    WaitingPanel waitingPanel;
    UpdatePanel updatePanel;
    HALVIK_FIELDS(Popup_Loading, GameState, blocker, logLabel, waitingPanel, updatePanel)
};
