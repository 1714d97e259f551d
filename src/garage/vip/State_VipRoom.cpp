/*
 * Lets the host choose the race settings, prices them and starts the room. Every change of a
 * picker recomputes the price, which is kept in a field, and PayAndStart charges that stored
 * value. StartRoom runs from the receipt callback and passes the pickers' values on through
 * FriendsRace. The room key comes from the host's user name, so the screen needs an account that
 * has one.
 */
#include "garage/vip/State_VipRoom.h"

#include "BuildSettings.h"
#include "app/Game.h"
#include "core/screens/UiShowHide.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "engine/base/Text.h"
#include "garage/fuel/FuelSystem.h"
#include "garage/scene/GarageCamera.h"
#include "garage/vip/FriendsRace.h"
#include "garage/vip/VipRoom.h"
#include "race/RaceInfo.h"
#include "race/world/GameMap.h"
#include "services/analytics/GlobalAnalytics.h"
#include "services/sharing/SocialAndSharing.h"
#include "ui/localization/LocalKit.h"
#include "ui/widgets/UiChangeNumber.h"
#include "ui/widgets/UiMapImage.h"

namespace {

constexpr int InvitationMessage = 111152;
// The seconds that the basic price covers.
constexpr int FreePlaySeconds = 60;
constexpr int FreeWaitSeconds = 30;
constexpr int PointsPerPlayer = 10;

// Fills the localized message with the product name, the host's user name and the store entry, in
// that order. Guests need the user name, as it is what they type to join.
void ShareInvitation()
{
    const std::string text =
        Format(Halvik::Localization::LocalKit::Get(InvitationMessage), std::string{BuildSettings::ProductName},
               Account::Username(), GlobalConfig::RemoteConfig().socials.store_google);
    Halvik::SocialAndSharing::ShareText(std::string{Text::Trim(text)}, "");
}

} // namespace

HALVIK_REGISTER(State_VipRoom)

Task State_VipRoom::Start()
{
    // Without a user name there is no room key to share, so the screen closes before anything is
    // bound.
    if (Account::Username().empty()) {
        Back();
        return {};
    }

    infoLabel->SetFormatedText(Account::Username());
    mapId->SetChoices(GameMap::NameKeys());
    // Each picker reports a change when it starts, which is after this.
    for (const Ref<UiChangeNumber>& picker : {waitDuration, playDuration, maxPlayers, mapId, mapTime})
        picker->OnChanged.Add(*this, [this] {
            UpdatePrice();
            mapImage->Setup(mapId->CurrentValue(), mapTime->CurrentValue());
        });
    shareButton->onClick.Add(*this, ShareInvitation);
    startButton->onClick = [this] { PayAndStart(); };
    GarageCamera::SetCameraId(GarageCamera::Home);
    UiShowHide::ShowAll(this);
    return {};
}

// The points are a base plus the extras, and they multiply the price of the racer in use. With
// factors of 0.01 and 10, a racer at 500, 90 seconds of play, 30 of waiting and 4 players, the
// points are 10 + 30 + 0 + 40 = 80 and the price is 400. Times below the covered seconds add
// nothing and give no discount.
void State_VipRoom::UpdatePrice()
{
    const Vec2 factors = GlobalConfig::Shop().vipRoomFactors;
    const int racerPrice = RacerFactory::Racer::GetConfig(Profile::Racers::GetCurrentProfile()->Id())->Price();
    const int points = RoundToInt(factors.y) + std::max(0, playDuration->CurrentValue() - FreePlaySeconds) +
                       std::max(0, waitDuration->CurrentValue() - FreeWaitSeconds) +
                       std::max(0, maxPlayers->CurrentValue() * PointsPerPlayer);
    // Kept unformatted, since PayAndStart needs the same number that the label shows.
    price = RoundToInt(factors.x * static_cast<float>(racerPrice) * static_cast<float>(points));
    priceLabel->SetFormatedText(price);
}

void State_VipRoom::PayAndStart()
{
    Halvik::Game::InitializeEnvironment(GlobalAnalytics::Convert(RaceInfo::Mode::Friends), "start", price,
                                        [this](const Halvik::Game::Receipt&) { StartRoom(); });
}

void State_VipRoom::StartRoom()
{
    // The screen stays for as long as an advert takes, and the room is paid for once.
    startButton->SetInteractable(false);
    // A guest's typing is lower-cased, so the host's name is too, or a name with capitals could never be joined.
    const FriendsRace race{.isOwner = true,
                           .roomKey = VipRoom::ConvertUsername(Text::ToLower(Account::Username())),
                           .waitDuration = waitDuration->CurrentValue(),
                           .playDuration = playDuration->CurrentValue(),
                           .maxPlayers = maxPlayers->CurrentValue(),
                           .mapId = mapId->CurrentValue(),
                           .skyId = mapTime->CurrentValue()};
    // Copies the settings before it returns, so this local need not outlive the advert.
    race.Start();
}
