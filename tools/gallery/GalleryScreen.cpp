#include "gallery/GalleryScreen.h"

#include "ui/localization/LocalKit.h"

namespace {

/// An exhibit named after a screen ends on that screen (or on a view of it, "State_GoToRace_League"), perhaps under a
/// popup that it opened, so that a tap that opened nothing fails it instead of leaving a picture of another screen.
void ExpectShowing(const std::string& exhibit)
{
    if (!exhibit.starts_with("State_") && !exhibit.starts_with("Popup_"))
        return;
    const auto nameOf = [](const Ref<Halvik::GameState>& screen) -> std::string {
        const Halvik::GameState* shown = screen.Get();
        return shown ? TypeName(typeid(*shown)) : "nothing";
    };
    const auto shows = [&](const std::string& name) { return exhibit == name || exhibit.starts_with(name + "_"); };
    const std::string state = nameOf(Halvik::GameManager::CurrentState());
    const std::string popup = nameOf(Halvik::GameManager::CurrentPopup());
    if (!shows(state) && !shows(popup))
        throw std::runtime_error{fmt::format("the exhibit {} ended on {}, under {}", exhibit, state, popup)};
}

} // namespace

void ShowScreen(const Gallery& gallery, void (*lead)(GameDriver&, const Gallery&))
{
    namespace LocalKit = Halvik::Localization::LocalKit;
    GameDriver game{gallery.GameOptions()};
    if (gallery.isPersian)
        LocalKit::SetLanguageIndex(LocalKit::Persian, true);
    lead(game, gallery);
    game.Wait(1.5f);
    ExpectShowing(gallery.name);
    gallery.Save(game);
}
