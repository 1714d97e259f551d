#pragma once

#include "driver/GameDriver.h"
#include "gallery/Gallery.h"

/// Adds a screen to the gallery, in both languages. The body finds a veteran's game at home, and leads it to the
/// screen:
///
///     GALLERY_SCREEN(State_Shop) { game.Open<State_Shop>(); }
///
/// The picture is taken once it has settled; the body may save other views on the way with gallery.Save(game, "view").
#define GALLERY_SCREEN(name)                                                                                           \
    static void Show##name(GameDriver& game, const Gallery& gallery);                                                  \
    GALLERY_LOCALISED_EXHIBIT(name)                                                                                    \
    {                                                                                                                  \
        ShowScreen(gallery, Show##name);                                                                               \
    }                                                                                                                  \
    static void Show##name([[maybe_unused]] GameDriver& game, [[maybe_unused]] const Gallery& gallery)

void ShowScreen(const Gallery& gallery, void (*lead)(GameDriver&, const Gallery&));
