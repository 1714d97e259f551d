/*
 * Shows another player's garage from a server reply and gathers the visitor's views and likes.
 * Setup stores the reply, fills the labels and builds the racer list that Start then draws from,
 * so Setup has to come first. Browsing moves an index through that list, and DisplayRacer clamps
 * it, loads the racer and refreshes the social panel. Views and likes change only the local social
 * records until Back sends the differences and puts the player's own racer on the stage again.
 */
#include "menus/leaderboards/State_OtherUserAccount.h"

#include "core/helpers/CoreEx.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "engine/device/Preferences.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacer.h"
#include "menus/hints/Popup_Tutorial.h"
#include "race/car/RacerPresenter.h"
#include "race/car/WheelPresenter.h"
#include "ui/localization/LocalKit.h"
#include "ui/localization/TextEx.h"

HALVIK_REGISTER(State_OtherUserAccount)

namespace {

namespace Online = Halvik::Online;

constexpr std::string_view LikedOnceKey = "LikedOnce";

// The curve's result is rounded and held to 0 to 10 before it goes into the text key, so a grade
// of 12.4 asks for badge 10.
std::string BadgeOf(int challengesLevel)
{
    constexpr int TopGrade = 10;
    const float grade = GlobalConfig::DailyMissions().difficultyCurve.Evaluate(static_cast<float>(challengesLevel));
    return Halvik::Localization::LocalKit::Get(
        Format("daily_missions_badge_{0}", Clamp(RoundToInt(grade), 0, TopGrade)));
}

/// A car does without any other part that this game lacks.
void ReplaceUnknownWheels(RacerProfile& racer)
{
    // The config is dereferenced without a test, so a racer whose id has no config must be dropped
    // before this runs.
    if (!RacerFactory::Wheel::GetTemplate(racer.Id(), racer.Custom().Wheel()))
        racer.Custom().SetWheel(RacerFactory::Racer::GetConfig(racer.Id())->defaultWheelId);
}

void WritePlates(const std::string& name)
{
    if (!GarageRacer::racer)
        return;
    for (const Ref<IRacerPart>& part : GarageRacer::racer->parts) {
        // The try sits inside the loop, so a part that throws is logged and the remaining parts
        // still get their plate.
        try {
            part->SetPlateText(name);
        } catch (const std::exception&) {
            Log::Error("State_OtherUserAccount.DisplayRacer GarageRacer.racer:{}", GarageRacer::racer->Name());
        }
    }
}

} // namespace

State_OtherUserAccount& State_OtherUserAccount::Setup(const Online::League::Profile& leagueProfile,
                                                      Halvik::Network::PlayerInfoResponse netdata)
{
    data = std::move(netdata);
    playerName = leagueProfile.nickname;
    challengeLabel->SetFormatedText(BadgeOf(data.publicData.ChallengesLevel()));
    TextEx::SetText(nameLabel, playerName);
    scoreLabel->SetFormatedText(leagueProfile.score);
    leagueIcon->sprite =
        GlobalFactory::League::GetSmallIcon(GlobalConfig::Leagues::GetIndex(leagueProfile.score, leagueProfile.rank));
    avatarLoader->Setup(CoreEx::ToInt(leagueProfile.avatar));
    SelectKnownRacers();
    LikeButton->onClick.Add(*this, [this] { OnLikeClicked(); });
    return *this;
}

void State_OtherUserAccount::Back()
{
    RunLogged([this] { SendChanges(); });
    GameState::Back();
    GarageRacer::LoadRacer(Profile::Racers::CurrentId(), true);
}

int State_OtherUserAccount::CurrentRacerId() const
{
    // The stage is shared with other screens and may hold a racer while this list is empty, hence
    // both tests.
    return GarageRacer::racer && !racers.empty() ? GarageRacer::racer->Id() : 0;
}

bool State_OtherUserAccount::LikedOnce()
{
    // OnLikeClicked stores the 1 and nothing here clears it, so a single tap hides the like
    // tutorial on later visits too.
    return Preferences::GetInt(LikedOnceKey) == 1;
}

Task State_OtherUserAccount::Start()
{
    UiShowHide::ShowAll(this);
    Popup_Tutorial::Display("league_others", true);
    GarageCamera::SetCameraId(GarageCamera::Orbit);
    DisplayRacer();
    nextButton->onClick.Add(*this, [this] { Browse(1); });
    prevButton->onClick.Add(*this, [this] { Browse(-1); });
    return {};
}

void State_OtherUserAccount::SelectKnownRacers()
{
    racers = data.publicData.rp;
    // The null test must come before the id is read. Dropping racers without a config here is what
    // lets the wheel step and DisplayRacer dereference that config.
    std::erase_if(racers, [](const auto& racer) { return !racer || !RacerFactory::Racer::GetConfig(racer->Id()); });
    for (const Shared<RacerProfile>& racer : racers)
        ReplaceUnknownWheels(*racer);
    // Sorting comes before the search because the index is a place in the sorted list: with ids 3,
    // 7 and 12 and 7 selected, it is 1. A selected racer that was dropped gives -1, which
    // DisplayRacer turns into 0.
    std::ranges::sort(racers, {}, &RacerProfile::Id);
    const auto selected = std::ranges::find(racers, data.publicData.SelectedRacer(), &RacerProfile::Id);
    currentRaceIndex = selected == racers.end() ? -1 : static_cast<int>(selected - racers.begin());
}

void State_OtherUserAccount::Browse(int step)
{
    currentRaceIndex += step;
    DisplayRacer();
}

void State_OtherUserAccount::DisplayRacer()
{
    const int last = static_cast<int>(racers.size()) - 1;
    // The outer max must be the lower bound: with no racers last is -1, the index still becomes 0,
    // and both arrows are hidden.
    currentRaceIndex = std::max(0, std::min(currentRaceIndex, last));
    prevButton->SetActive(currentRaceIndex > 0);
    nextButton->SetActive(currentRaceIndex < last);
    emptyNote->SetActive(racers.empty());
    if (racers.empty()) {
        constexpr int NoRacer = -1;
        GarageRacer::LoadRacer(NoRacer);
    } else {
        const RacerProfile& racer = *racers[currentRaceIndex];
        const RacerConfig& config = *RacerFactory::Racer::GetConfig(racer.Id());
        racerNameLabel->text = config.Name();
        racerPowerLabel->SetFormatedText(config.ComputePower(racer.Level()));
        GarageRacer::LoadRacer(&racer);
        // Plates are written to the racer on the stage, so this follows LoadRacer.
        // UpdateSocialPanel reads its id from there as well.
        WritePlates(playerName);
    }
    UpdateSocialPanel();
}

void State_OtherUserAccount::UpdateSocialPanel()
{
    likeTutorialObject->SetActive(!LikedOnce());
    if (CurrentRacerId() == 0) {
        socialPanel->Hide();
        return;
    }
    AssetData& asset = CurrentAsset();
    // The view is assigned, not added up, so browsing past the same racer twice still counts once.
    asset.myView = !asset.wasViewd;
    dailyReviewLabel->SetFormatedText(asset.TotalViews());
    racerLikesLabel->SetFormatedText(asset.likes);
    LikeImage->SetActive(!asset.myLike);
    LikedImage->SetActive(asset.myLike);
    socialPanel->Show();
}

void State_OtherUserAccount::OnLikeClicked()
{
    if (CurrentRacerId() <= 0)
        return;
    AssetData& asset = CurrentAsset();
    asset.myLike = !asset.myLike;
    // Adding a double keeps the sum itself from overflowing an integer count. A tap turns 12 likes
    // into 13, and a second tap makes them 12 again.
    asset.likes = TruncateToInt(asset.likes + (asset.myLike ? 1.0 : -1.0));
    Preferences::SetInt(LikedOnceKey, 1);
    UpdateSocialPanel();
}

Online::Social::AssetData& State_OtherUserAccount::CurrentAsset()
{
    // A racer without a social record gets one on first use, so callers rule out id 0 beforehand.
    // Adding a record may move the others, so the returned reference must not be kept across a
    // call for another racer.
    const auto known = std::ranges::find(data.socials, CurrentRacerId(), &AssetData::asset_id);
    return known != data.socials.end() ? *known : data.socials.emplace_back(AssetData{.asset_id = CurrentRacerId()});
}

void State_OtherUserAccount::SendChanges() const
{
    std::vector<Online::Social::Change> changes;
    for (const AssetData& asset : data.socials)
        if (asset.ViewChange() != 0 || asset.LikeChange() != 0)
            changes.push_back({asset.asset_id, asset.ViewChange(), asset.LikeChange()});
    Online::Social::Set(data.username, std::move(changes));
}
