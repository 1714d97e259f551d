/*
 * Shows the player's grade and the day's missions, and sells a refresh that replaces them. The
 * missions are shown after the server's time is confirmed, since they belong to a server day;
 * without it the screen goes back. Claims and refreshes lead back to DisplayRefreshPrice, which
 * keeps the price label and the amount charged the same.
 */
#include "garage/missions/State_DailyMissions.h"

#include "app/Game.h"
#include "core/helpers/TransformEx.h"
#include "core/screens/PopupQueue.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "engine/device/Preferences.h"
#include "garage/missions/DailyMissionsLogic.h"
#include "garage/missions/UiDailyMission.h"
#include "garage/shop/Checkout.h"
#include "garage/shop/Tiles.h"
#include "garage/timers/ConfirmServerTime.h"
#include "menus/hints/Popup_Tutorial.h"
#include "ui/localization/LocalKit.h"

namespace {

namespace LocalKit = Halvik::Localization::LocalKit;

constexpr std::string_view LastLevelKey = "DailyMissions.LastProfileLevel";
constexpr int HighestGrade = 10;
constexpr int FirstGradeMessage = 111171;
constexpr int GradeMessageCount = 4;

// The curve's value is cut, not rounded, so 3.7 is still grade 3. The result is kept within 0 and
// HighestGrade.
int GradeLevel()
{
    const Curve& curve = GlobalConfig::DailyMissions().difficultyCurve;
    return Clamp(TruncateToInt(curve.Evaluate(static_cast<float>(Profile::ChallengesLevel()))), 0, HighestGrade);
}

std::string GradeName(int level)
{
    return LocalKit::Get(Format("daily_missions_badge_{0}", level));
}

void AnnounceGrade(int level)
{
    if (State_DailyMissions::LastProfileLevel() == level)
        return;
    // Stored before the popup is queued, so opening the screen again at this grade does not
    // announce it twice.
    State_DailyMissions::SetLastProfileLevel(level);
    // The messages take turns by grade: grade 6 leaves 2, which picks the third of the four.
    const std::string message = Format(LocalKit::Get(FirstGradeMessage + level % GradeMessageCount), GradeName(level));
    Halvik::PopupQueue::Add(0.5f, [message] { Popup_Tutorial::Display("challenges_grade", false, {}, message); });
}

} // namespace

HALVIK_REGISTER(State_DailyMissions)

int State_DailyMissions::LastProfileLevel()
{
    return Preferences::GetInt(LastLevelKey);
}

void State_DailyMissions::SetLastProfileLevel(int value)
{
    Preferences::SetInt(LastLevelKey, value);
}

Task State_DailyMissions::Start()
{
    const int level = GradeLevel();
    infoLabel->SetFormatedText(GradeName(level));
    // Grades beyond the list of pictures are clamped into it.
    gradeImage->sprite = ClampedAt(gradePictures, level);
    refreshButton->onClick.Add(*this, [this] { BuyRefresh(); });
    ConfirmServerTime(
        *this,
        [this, level] {
            DisplayItems();
            Popup_Tutorial::Display("challenges_open", true);
            AnnounceGrade(level);
            UiShowHide::ShowAll(this);
        },
        [this] { Back(); });
    return {};
}

void State_DailyMissions::DisplayItems()
{
    // Keeps child 0, the template, and removes the older tiles, because this runs again after a
    // refresh.
    TransformEx::RemoveChildrenBut(itemTemplate->Owner().Parent(), 0);
    for (const Shared<DailyMission>& mission : DailyMissionsLogic::Missions())
        // A claim raises the mission level, and with it the price.
        AddTile(itemTemplate).Setup(mission).onClaimed.Add(*this, [this] { DisplayRefreshPrice(); });
    DisplayRefreshPrice();
}

void State_DailyMissions::DisplayRefreshPrice()
{
    const std::vector<Shared<DailyMission>> missions = DailyMissionsLogic::Missions();
    // Missions() has just recomputed the prices, and the first mission's one stands for the whole
    // refresh. It is kept in a field so that BuyRefresh charges what the label shows.
    refreshPrice = missions.empty() ? 0 : missions.front()->price;
    refreshPriceLabel->SetText(std::to_string(refreshPrice));
    refreshButton->SetActive(!missions.empty());
    emptyNote->SetActive(missions.empty());
}

void State_DailyMissions::BuyRefresh()
{
    if (DailyMissionsLogic::Missions().empty() || !guard.Accept())
        return;
    Halvik::Game::InitializeEnvironment("challenges", "referesh", refreshPrice, [this](const Halvik::Game::Receipt&) {
        int& seed = GlobalConfig::RemoteConfig().dailyMissions.seed;
        // Without a new seed, the same day and level would give the same missions again. The step
        // is taken as unsigned, since adding 1 to the largest int would be undefined.
        seed = static_cast<int>(static_cast<unsigned>(seed) + 1);
        DailyMissionsLogic::CreateMissions(DailyMissionsLogic::MissionsPerDay);
        Checkout::PlayPurchaseSound();
        // Has to follow CreateMissions, as the old tiles still hold the replaced missions, which
        // can no longer be claimed.
        DisplayItems();
    });
}
