/*
 * Tests the garage, its gallery of cars and the screens reached from them. The Showroom tests tap
 * through tiles and footer buttons and compare the selected car in the profile with the one on
 * show, which differ while a locked car is viewed. The last two tests start their own game with
 * graphics, because they read pixels: the gallery's pictures after they were dropped from the
 * device, and the screenshot written to the pictures folder.
 */
#include "data/config/PlayerJourney.h"
#include "engine/base/Files.h"
#include "engine/canvas/Image.h"
#include "engine/device/Folders.h"
#include "engine/device/Screen.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "garage/boxes/State_LoadingBox.h"
#include "garage/custom/State_Custome.h"
#include "garage/drivers/State_Drivers.h"
#include "garage/inventory/Popup_Inventory.h"
#include "garage/screens/GarageScreenTest.h"
#include "garage/selection/State_SelectRacer.h"
#include "garage/selection/State_UnlockRacer.h"
#include "garage/showroom/State_Garage.h"
#include "menus/home/State_Home.h"

#include <filesystem>
#include <map>
#include <thread>

namespace {

// Both must be in the catalogue and locked in the starting profile, and they must differ so that
// one car can be told from the other.
constexpr int LockedId = 40;
constexpr int OtherLockedId = 50;

class Showroom : public GarageScreenTest {
protected:
    // Starts from the home screen and passes through the garage, as a player would.
    void OpenGallery()
    {
        TapAndSettle("State_Home/Garage");
        TapAndSettle("Footer/Cars");
    }

    // Looks the tile up by its car, so tests do not depend on the order of the gallery. A missing
    // tile throws and so fails the test at the tap.
    SceneObject& TileOf(int racerId) const
    {
        for (SceneObject* tile : game.FindAll("Gallery/Racer"))
            if (tile->GetComponent<UiSelectRacerItem>()->config->Id() == racerId)
                return *tile;
        throw std::runtime_error{"no such tile"};
    }

    bool IsFooterUsable() const { return game.Find("Footer").GetComponent<UiShowHide>()->Visible(); }
};

TEST_F(Showroom, ACompleteSetOfCardsIsCelebratedOnce)
{
    Profile::Racers::AddCards(LockedId, ConfigOf(LockedId).CardCount());
    OpenGallery();
    // Exactly one tile offers an unlock, as no other car has its full set of cards.
    EXPECT_EQ(game.FindAll("Racer/Unlock").size(), 1);
    game.Tap(TileOf(LockedId));
    game.WaitFor<State_UnlockRacer>();
    EXPECT_EQ(Profile::Racers::CurrentId(), LockedId);

    // Gives the intro time to end; the name is checked once it has gone.
    game.Wait(4);
    EXPECT_FALSE(game.TryFind("Intro"));
    EXPECT_EQ(game.TextOf("Headline/Name"), ConfigOf(LockedId).Name());
    TapAndSettle("Continue");
    EXPECT_FALSE(game.TryFind("Racer/Unlock"));
    // The second tap on the same tile leads straight to the garage, since the celebration is over.
    game.Tap(TileOf(LockedId));
    game.WaitFor<State_Garage>();
    EXPECT_TRUE(IsFooterUsable());
}

TEST_F(Showroom, ALockedCarIsShownButNeverSelected)
{
    const int selected = Profile::Racers::CurrentId();
    // One card is added below, so a set of 10 would show 9 missing here and 10, the whole set, as
    // the holder's count.
    const int missing = ConfigOf(LockedId).CardCount() - 1;
    Profile::Racers::AddCards(LockedId, 1);
    OpenGallery();
    game.Tap(TileOf(LockedId));
    game.WaitFor<State_Garage>();
    EXPECT_EQ(OnShow().Id(), LockedId);
    EXPECT_EQ(NumberOn("Locked/Missing"), missing);
    EXPECT_FALSE(IsFooterUsable());

    TapAndSettle("FindCards");
    EXPECT_EQ(NumberOn("Popup_RacerCardInfo/Missing"), missing);
    EXPECT_EQ(NumberOn("Holder/Count"), missing + 1);
    TapAndSettle("Places/Boxes");
    game.WaitFor<State_LoadingBox>();
    // Viewing never changed the selection, and leaving for the boxes puts the selected car back on
    // show.
    EXPECT_EQ(Profile::Racers::CurrentId(), selected);
    EXPECT_EQ(OnShow().Id(), selected);
    TapAndSettle("UiHeader/Back");
    EXPECT_TRUE(GameDriver::Showing<State_Home>());
}

TEST_F(Showroom, AClosingGarageLeavesTheNextOneItsCar)
{
    OpenGallery();
    game.Tap(TileOf(LockedId));
    game.WaitFor<State_Garage>()->Back();
    // Three steps rather than a Settle, so that the next garage opens while the first may still be
    // closing. A late clean-up by the first must not replace the car of the second.
    game.Step(3);
    game.Tap(TileOf(OtherLockedId));
    game.WaitFor<State_Garage>(1);
    EXPECT_EQ(OnShow().Id(), OtherLockedId);
}

TEST_F(Showroom, TheGalleryHasAPlaceForEveryCarAndRemembersItsScrolling)
{
    OpenGallery();
    std::vector<SceneObject*> cells = game.FindAll("Gallery/Racer");
    EXPECT_EQ(cells.size(), RacerFactory::Racer::All().size());
    // Separators and the closing sign join the tiles, so the check for overlaps covers everything
    // laid out in the gallery.
    std::ranges::copy(game.FindAll("Separator"), std::back_inserter(cells));
    cells.push_back(&game.Find("ComingSoon"));
    // Compares each pair once, with the inner index always below the outer one.
    for (std::size_t one = 0; one < cells.size(); ++one)
        for (std::size_t other = 0; other < one; ++other)
            ASSERT_FALSE(cells[one]->AsRect()->ScreenRect().Overlaps(cells[other]->AsRect()->ScreenRect()));

    // The last car lies furthest along the gallery, so its tile is in view after the return only
    // if the scroll position was kept.
    const int lastId = RacerFactory::Racer::All().back()->Id();
    game.Tap(TileOf(lastId));
    game.WaitFor<State_Garage>();
    TapAndSettle("State_Garage/Back");
    EXPECT_TRUE(Screen::SafeArea().Contains(TileOf(lastId).AsRect()->ScreenRect().Center()));
}

TEST_F(Showroom, ACarThatIsNotOwnedCannotBeCustomised)
{
    GarageRacer::LoadRacer(LockedId);
    game.Open<State_Garage>();
    game.Tap("Screenshot");
    // Long enough for the screenshot to finish, after which the footer must not come back for a
    // locked car.
    game.Wait(4);
    EXPECT_FALSE(IsFooterUsable());

    game.Open<State_Custome>();
    // The request to open is refused: the screen does not become the current one.
    EXPECT_FALSE(Halvik::GameManager::IsCurrent<State_Custome>());
}

TEST_F(Showroom, ASelectedCarThatLeftTheCatalogueIsReplaced)
{
    constexpr int RetiredId = 9999;
    // Changes the selected profile itself, so both the save and the scene name a car without a
    // configuration.
    Car().SetId(RetiredId);
    GarageRacer::LoadRacer(RetiredId);
    game.Open<State_Garage>();
    EXPECT_EQ(OnShow().Id(), Profile::Racers::CurrentId());
    EXPECT_TRUE(IsFooterUsable());
}

TEST_F(Showroom, TheJourneyOpensTheFooterAndMovesOnWithEachVisit)
{
    const std::pair<std::string, PlayerJourney> features[] = {{"Footer/Upgrade", PlayerJourney::home_upgrade},
                                                              {"Footer/Customise", PlayerJourney::home_custome}};
    for (const auto& [button, feature] : features) {
        const int opening = Extensions::GetTutorialValue(feature);
        // Tries the step before the feature opens and the one that opens it. If it opens at 7,
        // step 6 stays in the garage at 6, while step 7 leaves it and moves on to 8.
        for (const int step : {opening - 1, opening}) {
            SCOPED_TRACE(button + " at step " + std::to_string(step));
            Profile::SetTutorials(step);
            game.Open<State_Garage>();
            TapAndSettle(button);
            game.DismissPopups();
            EXPECT_EQ(Halvik::GameManager::IsCurrent<State_Garage>(), step < opening);
            EXPECT_EQ(Profile::Tutorials(), step < opening ? step : step + 1);
        }
    }
}

TEST_F(Showroom, LeadsToTheDriversAndToSpareCardsWhenThereAreAny)
{
    game.Open<State_Garage>();
    TapAndSettle("Footer/Drivers");
    EXPECT_TRUE(Halvik::GameManager::IsCurrent<State_Drivers>());

    game.Open<State_SelectRacer>();
    TapAndSettle("State_SelectRacer/Inventory");
    // No car has spare cards yet, so the button opens nothing.
    EXPECT_FALSE(GameDriver::Showing<Popup_Inventory>());
    // Cards for a car that is already owned are spare ones.
    Profile::Racers::AddCards(Car().Id(), 2);
    game.Open<State_SelectRacer>();
    TapAndSettle("State_SelectRacer/Inventory");
    EXPECT_TRUE(GameDriver::Showing<Popup_Inventory>());
}

TEST(GalleryPictures, OnlyThoseInViewAreReadAgainOnceTheDeviceForgotThem)
{
    GameDriver game{{.driver = {.hasGraphics = true, .size = {640, 360}}}};
    // Unlocks each car, so that each tile has a photograph to compare.
    for (const Ref<RacerConfig>& config : RacerFactory::Racer::All()) {
        Profile::Racers::AddCards(config->Id(), config->CardCount());
        Profile::Racers::Unlock(config->Id());
    }
    // Each car's photograph in the gallery, shown.
    const auto openGallery = [&] {
        game.Open<State_SelectRacer>();
        // Taking a picture makes the gallery draw, which the textures need before they can be
        // examined.
        game.Screenshot();
        std::map<int, const Image*> photos;
        for (SceneObject* photo : game.FindAll("Racer/Window/Photo"))
            photos[photo->GetComponentInParent<UiSelectRacerItem>()->config->Id()] = photo->GetComponent<Image>();
        return photos;
    };
    const auto pictureOf = [](const Image& photo) -> const RenderTexture& {
        // The cast to a reference throws if a photograph is backed by another kind of texture.
        return dynamic_cast<const RenderTexture&>(*photo.sprite->texture);
    };
    std::map<int, std::vector<std::uint8_t>> shown;
    for (const auto& [id, photo] : openGallery())
        shown[id] = pictureOf(*photo).Read().rgba;
    // Stops here if a car has no picture, because the lookups by id below would quietly add an
    // empty entry for it.
    ASSERT_EQ(shown.size(), RacerFactory::Racer::All().size());

    // Long undrawn, and past a budget of nothing, every picture goes while the player is elsewhere.
    game.Open<State_Home>();
    game.Step(601);
    const std::size_t budget = Texture::DeviceBudget();
    Texture::SetDeviceBudget(0);
    // Binding a new texture while the budget is 0 is what pushes the old ones out. The budget is
    // restored before the gallery opens again, so that pictures read anew can stay.
    Texture::Create(Pixels::Filled({1, 1}, Color::White))->Bind(0);
    Texture::SetDeviceBudget(budget);

    const Rect window{{}, Vec2{Screen::Size()}};
    std::size_t inView = 0;
    for (const auto& [id, photo] : openGallery()) {
        const bool isInView = photo->Owner().AsRect()->ScreenRect().Overlaps(window);
        inView += isInView;
        // Being on the device must match being in view in both directions, so a picture loaded
        // needlessly fails as well as one that is missing.
        EXPECT_EQ(pictureOf(*photo).IsOnDevice(), isInView) << id;
        if (isInView)
            EXPECT_EQ(pictureOf(*photo).Read().rgba, shown[id]) << id;
    }
    EXPECT_GT(inView, 0);
    // Guards the test itself: if most tiles fitted the window, it would say little about those
    // left out.
    EXPECT_LT(inView, shown.size() / 2);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

TEST(GarageScreenshot, SharesThePictureAtThreeTimesTheSize)
{
    const Vec2i size{480, 270};
    GameDriver game{{.driver = {.hasGraphics = true, .size = size}}};
    game.Open<State_Garage>();
    game.Tap("Screenshot");
    // Another thread writes the file, in real time.
    const auto isShared = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
        return Halvik::GameManager::CurrentPopup() != nullptr;
    };
    game.WaitUntil(isShared, "the sharing", 200);
    // The larger picture must not leave the window itself resized.
    EXPECT_EQ(Screen::Size(), size);

    std::optional<Pixels> picture;
    for (const auto& file : std::filesystem::directory_iterator{Folders::Current().pictures})
        if (file.path().extension() == ".png")
            picture = Pixels::Decode(Files::Read(file.path()).value_or(""));
    // Without a file this is an empty picture, so the size check fails and ends the test before a
    // pixel is read. The expected size is 1440 by 810.
    const Pixels shared = picture.value_or(Pixels{});
    ASSERT_EQ(shared.size, size * 3);
    // The deck reaches the far corner, which a picture drawn at the window's size would leave black.
    EXPECT_GT(shared.At({shared.size.x - 5, 5}).b, 0.05f);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

} // namespace
