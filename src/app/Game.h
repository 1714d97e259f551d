#pragma once

#include "core/screens/GameManager.h"

namespace Halvik {

/// The start-up object: it leads from the launch to the home screen, and then stays for the life of the process as the
/// screen manager. It is also the one way to load a map, and the one way to pay a price.
class Game final : public GameManager {
public:
    struct Events {
        static inline Event<> OnRaceFinished;
        static inline Event<> OnRacerUpgraded;

        static void CallRaceFinished() { OnRaceFinished(); }
        static void CallRacerUpgraded() { OnRacerUpgraded(); }
    };

    /// What a payment answers. It says nothing: being called back means having paid.
    using Receipt = std::array<int, 5>;
    using OnPaid = std::function<void(const Receipt&)>;

    /// The garage, which stands behind the menus.
    static constexpr int HomeMap = -1;

    /// Calls back once the map is in place. The home map loads under the please-wait overlay.
    static void LoadMap(int mapId, int skyId, Action callback = {});

    // Both call back before they return, and only when the price was paid. gate and item label it for analytics.
    /// Spends gems. With too few, the shop popup opens.
    static void InitializeEnvironment(const std::string& gate, const std::string& item, int value,
                                      const OnPaid& callback);
    /// Spends coins. With too few, the player is offered the shop.
    static void InitializeLevel(const std::string& gate, const std::string& item, int value, const OnPaid& callback);

    static inline bool IsQuiting = false;

private:
    void OnCreate() override;
    Task Start() override;
    void Login();
    Task Welcome();
    Task OpenMainState();

    /// Loaded with the first scene, and so before any screen needs them.
    std::vector<Shared<Asset>> preloadAssets;
    HALVIK_FIELDS(Game, GameManager, preloadAssets)
};

} // namespace Halvik
