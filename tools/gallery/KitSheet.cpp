/*
 * Pictures the interface kit in both languages and the console once, each by acting on the kit
 * stage through the driver.
 */
#include "driver/KitStage.h"
#include "gallery/Gallery.h"
#include "ui/console/Logger.h"

/// The typewriter is caught half way, and the input field with a part of its text selected.
GALLERY_LOCALISED_EXHIBIT(KitSheet)
{
    Driver driver{gallery.DriverOptions()};
    ShowKitStage(driver, gallery.isPersian);
    driver.Tap("Input");
    driver.Type(gallery.isPersian ? "راننده GT 500 شب" : "Night Driver 500");
    // The caret stands after the typed text. Persian runs right to left, so the arrow that reaches
    // back into the text is mirrored, and shift makes it select.
    Input::Post(KeyEvent{.key = gallery.isPersian ? Key::Right : Key::Left, .shift = true});
    gallery.Save(driver);

    SceneObject& dialog = *Ref{driver.Find("Sheet").Find("Body/Dialog")};
    dialog.SetActive(true);
    UiShowHide::ShowAll(dialog);
    driver.Wait(1);
    gallery.Save(driver, "dialog");
}

GALLERY_EXHIBIT(Console)
{
    Driver driver{gallery.DriverOptions()};
    ShowKitStage(driver);
    // Comes before the taps, which need the console's handle on the stage.
    Halvik::Console::Logger::SetConsoleEnabled(true);
    driver.Wait(1);
    driver.Tap("Console/Handle");
    driver.Tap("Console/Input");
    driver.Type("help");
    driver.Press(Key::Enter);
    driver.Wait(1);
    gallery.Save(driver);
}
