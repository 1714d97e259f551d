/*
 * Tests the customisation screen by tapping through its categories, comparing three things: the
 * saved look in the profile, the car on show in the garage and the gems. Picking a swatch or part
 * changes the preview, Assign saves it, and leaving without Assign puts the saved look back.
 * Expected looks are copied from the profile first and then changed by hand, so an unwanted change
 * to another slot also fails.
 */
#include "data/config/PlayerJourney.h"
#include "garage/custom/State_Custome.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/screens/GarageScreenTest.h"

namespace {

using Slot = RacerCustomData::Slot;

class CustomScreen : public GarageScreenTest {
protected:
    // The screen is open before each test body, so a test that changes what the screen reads on
    // opening must open it again.
    void SetUp() override { game.Open<State_Custome>(); }

    /// Each answers the id of what it picked.
    int PickColor(std::size_t index) { return Pick("Swatch", index); }
    int PickPart(std::size_t index) { return Pick("Strip/Part", index); }

    // Asks the profile about each hood made for the current car, so the result follows purchases
    // at once, without the screen.
    static std::vector<int> OwnedHoods()
    {
        std::vector<int> ids;
        for (const RacerCustomPresenter* hood : RacerFactory::Hood::GetTemplates(Car().Id()))
            if (Profile::IsUnlockedCustom(RacerCustomeType::Hood, Car().Id(), hood->Id()))
                ids.push_back(hood->Id());
        return ids;
    }

    void LeaveRewards()
    {
        game.WaitFor<Popup_Rewards>()->Back();
        game.Settle();
    }

private:
    // Throws if there are too few items. The id is read after settling, so the tapped item must
    // outlive the tap.
    int Pick(std::string_view path, std::size_t index)
    {
        SceneObject& item = *game.FindAll(path).at(index);
        game.Tap(item);
        game.Settle();
        return item.GetComponent<UiCustomeItem>()->Id();
    }
};

TEST_F(CustomScreen, ADoubleTapBuysAColourOnceAtThePriceShown)
{
    const RacerConfig& config = ConfigOf(Car().Id());
    const std::tuple<std::string, Slot, int> categories[] = {{"Paint", Slot::BodyColor, config.BodyColorCost()},
                                                             {"Glass", Slot::WindowColor, config.WindowColorCost()},
                                                             {"Lights", Slot::LightsColor, config.LightsColorCost()},
                                                             {"Neon", Slot::ZeonColor, config.ZeonColorCost()},
                                                             {"Flames", Slot::ExhaustColor, config.ExhaustColorCost()}};
    for (const auto& [name, slot, price] : categories) {
        SCOPED_TRACE(name);
        TapAndSettle("Categories/" + name);
        // Nothing is picked yet, so the preview equals the saved look and there is nothing to
        // sell.
        EXPECT_TRUE(game.TryFind("Assign/Fitted"));
        RacerCustomData expected = Car().Custom();
        expected.Set(slot, PickColor(13));
        EXPECT_EQ(NumberOn("Assign/Price"), price);
        const int gemsLeft = Profile::Gems() - price;

        DoubleTap("Assign");
        game.Settle();
        EXPECT_EQ(Profile::Gems(), gemsLeft);
        EXPECT_EQ(Car().Custom(), expected);
        // Returns to the list of categories, where the next round starts.
        TapAndSettle("UiHeader/Back");
    }
}

TEST_F(CustomScreen, TheSuggestedSwatchLosesItsMarkerOnceAnyColourIsBought)
{
    Profile::SetTutorials(Extensions::GetTutorialValue(PlayerJourney::home_custome));
    // Opened again because the journey was moved to this step only after SetUp had opened the
    // screen.
    game.Open<State_Custome>();
    TapAndSettle("Categories/Paint");
    ASSERT_TRUE(game.TryFind("Swatch/Marker"));
    // The swatch at a fixed index is bought, not the suggested one looked up, since any purchase
    // should remove the marker.
    PickColor(13);
    DoubleTap("Assign");
    game.Settle();
    EXPECT_FALSE(game.TryFind("Swatch/Marker"));
}

TEST_F(CustomScreen, SuspensionIsPricedByTheSettingsThatDiffer)
{
    const int cost = ConfigOf(Car().Id()).PneumaticsCost();
    RacerCustomData expected = Car().Custom();
    TapAndSettle("Categories/Stance");
    // Up and down again ends at the fitted setting, which costs nothing: the price follows the
    // difference and not the taps.
    game.Tap("Camber/Increase");
    game.Tap("Camber/Decrease");
    EXPECT_TRUE(game.TryFind("Assign/Fitted"));

    for (int tap = 0; tap < 8; ++tap) {
        game.Tap("Front/Increase");
        game.Tap("Rear/Decrease");
    }
    // Height alone costs the full price, camber adds half of it and spacing a quarter: a cost of
    // 100 would show 100, 150 and 175.
    EXPECT_EQ(NumberOn("Assign/Price"), cost);
    game.Tap("Camber/Increase");
    EXPECT_EQ(NumberOn("Assign/Price"), RoundToInt(1.5 * cost));
    game.Tap("Spacing/Increase");
    EXPECT_EQ(NumberOn("Assign/Price"), RoundToInt(1.75 * cost));

    const int gemsLeft = Profile::Gems() - NumberOn("Assign/Price");
    DoubleTap("Assign");
    game.Settle();
    // The sixteen taps on front and rear end in this single stored value, while camber and spacing
    // each keep their one step.
    expected.SetPneumatics(6);
    expected.SetWheelCamber(1);
    expected.SetWheelOffset(1);
    EXPECT_EQ(Car().Custom(), expected);
    EXPECT_EQ(Profile::Gems(), gemsLeft);
}

TEST_F(CustomScreen, PackagesGrantWhatTheyShowUntilNoPartIsLocked)
{
    TapAndSettle("Categories/Hood");
    const std::size_t hoodCount = RacerFactory::Hood::GetTemplates(Car().Id()).size();
    while (OwnedHoods().size() < hoodCount) {
        // Read before the purchase, because the screen shows the next package afterwards.
        const std::size_t promised = OwnedHoods().size() + NumberOn("Package/Count");
        const int gemsLeft = Profile::Gems() - NumberOn("Package/Price");
        DoubleTap("Package/Purchase");
        // Assertions rather than expectations, since they leave the test: a purchase that grants
        // nothing would otherwise repeat this loop for ever.
        ASSERT_EQ(OwnedHoods().size(), promised);
        ASSERT_EQ(Profile::Gems(), gemsLeft);
        LeaveRewards();
    }
    EXPECT_FALSE(game.TryFind("Package"));
    EXPECT_FALSE(game.TryFind("Part/Lock"));
}

TEST_F(CustomScreen, OnlyAnOwnedPartCanBeFittedAndThatIsFree)
{
    RacerCustomData expected = Car().Custom();
    TapAndSettle("Categories/Hood");
    EXPECT_TRUE(game.TryFind("Assign/Fitted"));
    const int hood = PickPart(1);
    // A locked part may be tried on, but Assign then leaves the saved look as it was.
    EXPECT_EQ(OnShow().Hood(), hood);
    TapAndSettle("Assign");
    EXPECT_EQ(Car().Custom(), expected);

    TapAndSettle("Package/Purchase");
    LeaveRewards();
    const int gems = Profile::Gems();
    // Relies on the first package unlocking the part at index 1. Part and colour are then fitted
    // together without charge.
    expected.SetHood(PickPart(1));
    expected.SetHoodColor(PickColor(13));
    TapAndSettle("Assign");
    EXPECT_EQ(Car().Custom(), expected);
    EXPECT_EQ(Profile::Gems(), gems);

    // Previewed only, so going back must restore the hood and colour that were assigned.
    PickPart(2);
    PickColor(14);
    TapAndSettle("UiHeader/Back");
    EXPECT_EQ(OnShow().Hood(), hood);
    EXPECT_EQ(OnShow().HoodColor(), expected.HoodColor());
}

TEST_F(CustomScreen, TooFewGemsChangeNothingAndLeavingUndoesThePreview)
{
    const RacerCustomData look = Car().Custom();
    // One gem and no coins, too little for a package or a paint.
    LeaveOnly({1, 0});
    TapAndSettle("Categories/Hood");
    TapAndSettle("Package/Purchase");
    game.DismissPopups();
    EXPECT_THAT(OwnedHoods(), testing::IsEmpty());
    TapAndSettle("UiHeader/Back");

    TapAndSettle("Categories/Paint");
    const int finish = PickPart(4);
    PickColor(13);
    TapAndSettle("Assign");
    game.DismissPopups();
    // The refused purchase keeps the preview on the car; only leaving the screen takes it off.
    EXPECT_EQ(OnShow().ColorModel(), finish);

    TapAndSettle("UiHeader/Home");
    EXPECT_EQ(Profile::Gems(), 1);
    EXPECT_EQ(Car().Custom(), look);
    EXPECT_EQ(OnShow().ColorModel(), look.ColorModel());
    EXPECT_EQ(OnShow().BodyColor(), look.BodyColor());
}

} // namespace
