/*
 * Pictures the popups that several screens share, opened over the kit stage instead of in a
 * running game. Each exhibit starts a driver, sets the stage in its language, opens a popup and
 * saves it after a fixed wait. Further views follow within the same run, so each starts from what
 * the one before left behind.
 */
#include "core/screens/GameManager.h"
#include "driver/KitStage.h"
#include "gallery/Gallery.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_InputText.h"
#include "ui/popups/Popup_Loading.h"

namespace {

constexpr int LoadProgressQuestion = 111062;
constexpr int EraseProgressPrompt = 111177;
constexpr int SaveFailedMessage = 111178;
constexpr int IdentifierLostQuestion = 111179;

void SaveSettled(const Gallery& gallery, Driver& driver, std::string_view view = {})
{
    driver.Wait(1.5f);
    gallery.Save(driver, view);
}

} // namespace

GALLERY_LOCALISED_EXHIBIT(Popup_Confirm)
{
    Driver driver{gallery.DriverOptions()};
    ShowKitStage(driver, gallery.isPersian);
    Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup(LoadProgressQuestion, true, true, {});
    SaveSettled(gallery, driver);
    for (const auto& [message, showsCancel, view] : {std::tuple{SaveFailedMessage, false, "save-failed"},
                                                     std::tuple{IdentifierLostQuestion, true, "identifier-lost"}}) {
        // The popup before is closed and given a second to go, so that the next one is not
        // pictured over it.
        Base::gameManager()->ClosePopup(true);
        driver.Wait(1);
        Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup(message, true, showsCancel, {});
        SaveSettled(gallery, driver, view);
    }
}

GALLERY_LOCALISED_EXHIBIT(Popup_InputText)
{
    Driver driver{gallery.DriverOptions()};
    ShowKitStage(driver, gallery.isPersian);
    // Looked up after the stage has been told the language, since the text depends on it.
    const std::string prompt = Halvik::Localization::LocalKit::Get(EraseProgressPrompt);
    Base::gameManager()->OpenPopup<Popup_InputText>()->Setup(prompt, "", {});
    SaveSettled(gallery, driver);
}

GALLERY_LOCALISED_EXHIBIT(Popup_Loading)
{
    Driver driver{gallery.DriverOptions()};
    ShowKitStage(driver, gallery.isPersian);
    Popup_Loading::Display(0);
    SaveSettled(gallery, driver);
    // The loading popup is not closed between views: this call and the ones below act on what
    // Display opened, so their order matters.
    Popup_Loading::DisplayRetryButton([] {});
    SaveSettled(gallery, driver, "retry");
    Popup_Loading::DisplaySuspendedAccount();
    SaveSettled(gallery, driver, "suspended");
    // Nothing sets this back. It lasts as long as the exhibit's process.
    Popup_Loading::ForceUpdate = true;
    SaveSettled(gallery, driver, "update");
}
