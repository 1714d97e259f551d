#include "gallery/GalleryScreen.h"

#include "ui/localization/LocalKit.h"

void ShowScreen(const Gallery& gallery, void (*lead)(GameDriver&, const Gallery&))
{
    namespace LocalKit = Halvik::Localization::LocalKit;
    GameDriver game{{.driver = gallery.DriverOptions()}};
    if (gallery.isPersian)
        LocalKit::SetLanguageIndex(LocalKit::Persian, true);
    lead(game, gallery);
    game.Wait(1.5f);
    gallery.Save(game);
}
