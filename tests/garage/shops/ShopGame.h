#pragma once

#include "../economy/EconomyGame.h"
#include "data/racers/RacerFactory.h"
#include "engine/canvas/Button.h"
#include "ui/popups/Popup_Confirm.h"

#include <numeric>

/// A veteran's game, with what the tests of the selling screens share.
class ShopGame : public EconomyGame {
protected:
    static Wallet Changed(Wallet before, int gems, int coins) { return {before.first + gems, before.second + coins}; }

    static int AllCards()
    {
        const auto& racers = RacerFactory::Racer::All();
        return std::accumulate(racers.begin(), racers.end(), 0, [](int sum, const Ref<RacerConfig>& racer) {
            return sum + Profile::Racers::GetCollectedCards(racer->Id());
        });
    }

    bool CanTap(std::string_view path) const { return game.Find(path).GetComponent<Button>()->IsInteractable(); }

    /// Unlike DoubleTap, it first scrolls the object into view.
    void TapTwice(std::string_view path)
    {
        const Ref<SceneObject> object = game.Find(path);
        game.Tap(*object);
        if (object)
            game.TapAt(object->AsRect()->ScreenRect().Center());
    }

    /// The store's own question.
    void AnswerStore(bool pays)
    {
        game.WaitFor<Popup_Confirm>();
        DoubleTap(pays ? "Popup_Confirm/Ok" : "Popup_Confirm/Cancel");
        game.Settle();
    }
};
