#pragma once

#include "app/Startup.h"
#include "core/screens/GameState.h"
#include "driver/Driver.h"
#include "driver/SimulatedNetwork.h"

#include <atomic>

/// What must outlive the driver's runtime.
struct GameLaunch {
    std::atomic<std::int64_t> serverSeconds;
    Startup startup;
    std::optional<SimulatedNetwork> roomNetwork;
};

/// The whole game under a Driver, with its built-in server on the same controlled clock.
class GameDriver : private GameLaunch, public Driver {
public:
    enum class Player {
        /// A first launch, or whatever the folder holds.
        AsSaved,
        /// Past the whole journey, with every hint seen, a few cars and plenty of money.
        Veteran
    };

    struct Options {
        Player player = Player::Veteran;
        /// A veteran owns this car too, and drives it.
        std::optional<int> car;
        Driver::Options driver;
        /// The built-in server when empty.
        std::string serverUrl;
        /// Without this the constructor returns before the first frame.
        bool waitsForHome = true;
    };

    GameDriver() : GameDriver{Options{}} {}
    explicit GameDriver(const Options& options);

    void Step(int frames = 1) override;
    /// Lets time pass at a stroke, on the server too, as when the game was left alone.
    void Skip(double seconds);
    /// Waits until the please-wait overlay is gone and the panels have slid into place.
    void Settle();
    /// Closes every popup, also those that were queued.
    void DismissPopups();
    /// Waits until no text on screen is still being typed out, as a player reads it to the end: a tap before that only
    /// shows the whole text.
    void Read();
    /// Taps through the rewards popup on top as a player does, turning over the first card and spinning the box,
    /// until it has closed.
    void CollectRewards();

    /// Stands in for the built-in room server, whose real clock would hold an online race to real time. Throws when
    /// the game was given another server.
    SimulatedNetwork& RoomNetwork() { return roomNetwork.value(); }

    /// The top popup or else the current state, when it is a T.
    template <class T>
    static Ref<T> Showing()
    {
        const Ref<Halvik::GameState> popup = Halvik::GameManager::CurrentPopup();
        return dynamic_cast<T*>(popup ? popup.Get() : Halvik::GameManager::CurrentState().Get());
    }

    /// As WaitUntil, but a failure also names the screen and the popup on top, which is where a player was stuck.
    void Await(const std::function<bool()>& condition, std::string_view what, float seconds = 30);

    /// Waits until that screen is on top and has settled, and answers the one on top then.
    template <class T>
    Ref<T> WaitFor(float seconds = 30)
    {
        Await([] { return Showing<T>() != nullptr; }, TypeName<T>(), seconds);
        Settle();
        return Showing<T>();
    }

    /// Taps, and waits for the screen that this must lead to.
    template <class T>
    Ref<T> TapInto(std::string_view path, float seconds = 30)
    {
        Tap(path);
        return WaitFor<T>(seconds);
    }

    /// Opens a state without the way that leads to it.
    template <class T>
    Ref<T> Open()
    {
        const Ref<T> state = Base::gameManager()->OpenState<T>();
        Settle();
        return state;
    }

private:
    void MakeVeteran(std::optional<int> car);

    std::int64_t serverSecondsAtStart;
};
