#include "core/screens/UiShowHide.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "gallery/Gallery.h"
#include "ui/console/Logger.h"
#include "ui/localization/LocalKit.h"

namespace {

namespace LocalKit = Halvik::Localization::LocalKit;

void ShowSheet(Driver& driver, bool isPersian)
{
    LocalKit::OnRuntimeInitialize();
    LocalKit::SetLanguageIndex(isPersian ? LocalKit::Persian : LocalKit::English, isPersian);
    SceneObject& root = SceneObject::Create("Canvas");
    root.AddComponent<Canvas>();
    UiShowHide::ShowAll(Instantiate(*Ref{Resources::LoadTemplate("Kit/Sheet")}, &root));
    driver.Wait(1);
}

} // namespace

/// The typewriter is caught half way, and the input field with a part of its text selected.
GALLERY_LOCALISED_EXHIBIT(KitSheet)
{
    Driver driver{gallery.DriverOptions()};
    ShowSheet(driver, gallery.isPersian);
    driver.Tap("Input");
    driver.Type(gallery.isPersian ? "راننده GT 500 شب" : "Night Driver 500");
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
    ShowSheet(driver, false);
    Halvik::Console::Logger::SetConsoleEnabled(true);
    driver.Wait(1);
    driver.Tap("Console/Handle");
    driver.Tap("Console/Input");
    driver.Type("help");
    driver.Press(Key::Enter);
    driver.Wait(1);
    gallery.Save(driver);
}
