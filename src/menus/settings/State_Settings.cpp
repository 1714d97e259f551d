/*
 * Fills the settings screen from the stored preferences and wires each control to write its change
 * back. Start binds the groups one after another and shows the panels last, when the controls
 * already hold their values. Steering, language and the graphics test open popups of their own,
 * and the steering popup calls back so that its icon is redrawn. The selected tab is kept in the
 * preferences between visits.
 */
#include "menus/settings/State_Settings.h"

#include "BuildSettings.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/CoreEx.h"
#include "core/helpers/TransformEx.h"
#include "core/screens/GameManager.h"
#include "core/screens/UiShowHide.h"
#include "core/storage/Core.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "garage/scene/GarageCamera.h"
#include "menus/settings/GameSettings.h"
#include "menus/settings/Links.h"
#include "menus/settings/Popup_AutoConfig.h"
#include "menus/settings/Popup_Languages.h"
#include "menus/settings/Popup_SteeringMode.h"
#include "race/hud/PlayerHud.h"
#include "services/sharing/SocialAndSharing.h"

HALVIK_REGISTER(State_Settings)

namespace {

constexpr std::string_view LastTabKey = "Setting_LastSelectionSelectedIndex";
constexpr int ShortestLink = 3;
/// The whole id would log its reader in.
constexpr int DeviceIdDigitsInMail = 8;

// The value is set silently before the listener is added, so opening the screen does not store the
// setting again. The setter is a plain function, which needs nothing of the screen.
void Bind(Toggle& toggle, bool isOn, void (*store)(bool))
{
    toggle.SetOnSilently(isOn);
    toggle.onValueChanged.Add(store);
}

} // namespace

int State_Settings::LastSelectedSecionIndex()
{
    return Preferences::GetInt(LastTabKey);
}

void State_Settings::SetLastSelectedSecionIndex(int index)
{
    Preferences::SetInt(LastTabKey, index);
}

void State_Settings::SendEmail()
{
    SendEmail(BuildSettings::SupportMail);
}

void State_Settings::SendEmail(std::string_view address)
{
    // The build line serves twice, as the tail of the subject and as the first line of the
    // details.
    const std::string build = fmt::format("{} - {} - Google", BuildSettings::ApplicationId, BuildSettings::Version);
    // The blank lines at the top leave the player room to write above the details. An id shorter
    // than the limit goes in whole, since substr stops at the end.
    const std::string body =
        fmt::format("\r\n\r\n\r\n{}\r\nOS:{}|\r\nModel:{}|\r\nUsername:{}|\r\nDeviceId:{}|\r\n\r\n", build,
                    Device::OperatingSystem(), Device::Model(), Account::Username(),
                    Halvik::Core::DeviceId().substr(0, DeviceIdDigitsInMail));
    Halvik::SocialAndSharing::SendEmail(std::string{address}, "Support - " + build, body);
}

// An index without a section hides them all and is still stored, which is why BindTabs checks the
// range when it reads the index back.
void State_Settings::ActiveSection(int index)
{
    for (int section = 0; section < std::ssize(tabSections); ++section)
        tabSections[section]->SetActive(section == index);
    SetLastSelectedSecionIndex(index);
}

Task State_Settings::Start()
{
    // The tabs come first, and selecting the remembered one already shows its section.
    BindTabs();
    BindSwitches();
    BindVolumes();
    BindPopups();
    BindLinks();
    ShowSteering();
    GarageCamera::SetCameraId(GarageCamera::Home);
    UiShowHide::ShowAll(this);
    return {};
}

void State_Settings::BindTabs()
{
    for (int index = 0; index < std::ssize(tabToggles); ++index) {
        // The toggles are first cleared without a report, so that the SetOn below is a real change
        // and reaches ActiveSection through the listener just added.
        tabToggles[index]->SetOnSilently(false);
        tabToggles[index]->onValueChanged.Add(*this, [this, index](bool) { ActiveSection(index); });
    }
    const int last = LastSelectedSecionIndex();
    // A stored index that no longer fits falls back to the first tab: with four tabs, 3 is kept,
    // but 4 and -1 become 0. At least one tab must exist.
    tabToggles[last >= 0 && last < std::ssize(tabToggles) ? last : 0]->SetOn(true);
}

void State_Settings::BindSwitches()
{
    using namespace GameSettings;
    Bind(*notifFullFuel, IsFullFuelActiveNotificationActive(), SetIsFullFuelActiveNotificationActive);
    Bind(*notifFreePackage, IsFreePackageNotificationActive(), SetIsFreePackageNotificationActive);
    Bind(*notifNewLeague, IsNewLeagueNotificationActive(), SetIsNewLeagueNotificationActive);
    Bind(*notifLegendStore, IsBlackMarketActive(), SetIsBlackMarketActive);
    Bind(*notifCommons, IsCommonsNotificationActive(), SetIsCommonsNotificationActive);
    Bind(*matchMakingWaitMoreToggle, WaitMore(), SetWaitMore);
    Bind(*displayHudToggle, PlayerHud::DisplayBox(), PlayerHud::SetDisplayBox);
}

void State_Settings::BindVolumes()
{
    // Both sliders take their value silently, so that opening the screen neither stores a volume
    // nor plays the test sound.
    playMusic->SetValueSilently(AudioManager::MusicVolume());
    playMusic->onValueChanged.Add(AudioManager::SetMusicVolume);

    playSfx->SetValueSilently(AudioManager::FxVolume());
    playSfx->onValueChanged.Add(*this, [this](float volume) {
        // The volume is set before the sample plays, so the player hears the new level.
        AudioManager::SetFxVolume(volume);
        // A dragged slider reports many values in a row. The sample is left to finish instead of
        // being started over at each of them.
        if (!playSfxTest->IsPlaying())
            playSfxTest->Play();
    });
}

void State_Settings::BindPopups()
{
    steeringButton->onClick.Add(*this, [this] {
        // The popup runs this action after it has stored the choice, so ShowSteering reads the new
        // mode. It also runs when nothing was chosen, and then just draws the same icon again.
        gameManager()->OpenPopup<Popup_SteeringMode>()->Setup(Guarded(*this, [this] { ShowSteering(); }));
    });
    languageButton->onClick.Add([] { gameManager()->OpenPopup<Popup_Languages>(); });
    testGraphicButton->onClick.Add([] { gameManager()->OpenPopup<Popup_AutoConfig>(); });
}

void State_Settings::BindLinks()
{
    // The addresses come from the remote configuration, so a link can appear or vanish without a
    // change here.
    const Config::Models::Socials& socials = GlobalConfig::RemoteConfig().socials;
    Links::Bind(*telegramButton, socials.contactTelegramUrl);
    Links::Bind(*discordButton, socials.contactDiscordUrl);
    Links::Bind(*surveyButton, socials.contactSurveyUrl);
    Links::Bind(*licencesButton, socials.licencesUrl);
    Links::Bind(*creditsButton, socials.termsUrl);
    // This button must also pass a length check. It comes after Links::Bind so that its result is
    // the one that stands.
    discordButton->SetActive(CoreEx::HasContent(socials.contactDiscordUrl, ShortestLink));

    emailButton->SetActive(CoreEx::HasContent(BuildSettings::SupportMail));
    emailButton->onClick.Add([] { SendEmail(); });

    // The column is hidden when none of its children is left visible. This has to follow the
    // SetActive calls above, because it counts their outcome.
    SceneObject& column = *emailButton->Owner().Parent();
    column.SetActive(TransformEx::GetActiveChildCount(column) > 0);
}

void State_Settings::ShowSteering()
{
    // The mode is read from the preference and not passed in, so the same call serves the start
    // and the popup's closing.
    steeringImage->sprite = GlobalFactory::GetSteeringIcon(static_cast<int>(GameSettings::SteeringMode()));
}
