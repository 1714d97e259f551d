/*
 * Fills one leaderboard row and decides what its garage button does. Setup cleans the nickname
 * first, so that Display and the button's handler both work with the cleaned copy. The player's
 * own row gets a tint and a disabled button, a row with a hidden name explains itself, and any
 * other row requests the player's data and opens their garage.
 */
#include "menus/leaderboards/UiLeaderboardItem.h"

#include "core/helpers/CoreEx.h"
#include "core/helpers/TransformEx.h"
#include "core/screens/GameManager.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "menus/leaderboards/State_OtherUserAccount.h"
#include "ui/localization/BadWordsFinder.h"
#include "ui/localization/LocalKit.h"
#include "ui/localization/TextEx.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_Loading.h"

HALVIK_REGISTER(UiLeaderboardItem)

namespace {

constexpr int NoGarageMessage = 111143;
constexpr int HiddenName = 111147;
constexpr int HiddenGarageMessage = 111148;
constexpr Color OwnRowColor{1, 0, 0, 1};

void ExplainHiddenGarage()
{
    Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup(HiddenGarageMessage, true, false, {});
}

void VisitGarage(const UiLeaderboardItem::Entry& profile)
{
    Popup_Loading::Display();
    // The entry is captured by value and the reply touches nothing of the row, so the row may be
    // gone by the time it arrives.
    Network::GetPlayerInfo(profile.username, [profile](const Shared<Halvik::Network::PlayerInfoResponse>& data) {
        Popup_Loading::Hide();
        if (data)
            Base::gameManager()->OpenState<State_OtherUserAccount>()->Setup(profile, *data);
        else
            Base::gameManager()
                ->OpenPopup<Popup_Confirm>()
                ->Setup(false, true, {})
                .SetText(NoGarageMessage, {profile.nickname});
    });
}

} // namespace

UiLeaderboardItem& UiLeaderboardItem::Setup(Entry profile, int decisecondDelay)
{
    if (profile.nickname.empty())
        profile.nickname = "player";
    const bool hasBadWord = BadWordsFinder::HasBadWord(profile.nickname);
    if (hasBadWord)
        profile.nickname = Halvik::Localization::LocalKit::Get(HiddenName);
    Display(profile, decisecondDelay);

    // This test comes before the bad word one, so the player's own row never gets a handler, even
    // when its name is hidden.
    if (profile.username == Account::Username()) {
        GetComponent<Image>()->color = OwnRowColor;
        garageButton->SetEnabled(false);
    } else if (hasBadWord) {
        garageButton->onClick.Add(*this, ExplainHiddenGarage);
    } else {
        garageButton->onClick.Add(*this, [profile = std::move(profile)] { VisitGarage(profile); });
    }
    return *this;
}

UiLeaderboardItem& UiLeaderboardItem::Setup(Entry profile, int rank, int decisecondDelay)
{
    // The rank is overwritten before the other Setup runs, because Display uses it for the
    // position, the league icon and the cup.
    profile.rank = rank;
    return Setup(std::move(profile), decisecondDelay);
}

void UiLeaderboardItem::Display(const Entry& profile, int decisecondDelay)
{
    TextEx::SetText(nicknameLabel, profile.nickname);
    userIdLabel->text = profile.username;
    scoreLabel->SetFormatedText(profile.score);
    if (avatarLoader)
        avatarLoader->SetupWithDelay(decisecondDelay, CoreEx::ToInt(profile.avatar));
    if (positionLabel)
        positionLabel->SetFormatedText(profile.rank);
    if (leagueIcon)
        leagueIcon->sprite =
            GlobalFactory::League::GetSmallIcon(GlobalConfig::Leagues::GetIndex(profile.score, profile.rank));
    // Rank 1 picks child 0 and rank 3 picks child 2. Zero and negative ranks all become -1, which
    // is no child's index.
    if (cupImages)
        TransformEx::SetActiveChild(cupImages, std::max(profile.rank, 0) - 1);
}
