/*
 * Shows the widget kit on a stage and checks two things about it: that no label overflows in
 * either language at three window sizes, and that an open dialogue takes the pointer until its
 * back button closes it. The stage comes from ShowKitStage, and the driver steps the frames, taps
 * and collects the logged errors.
 */
#include "core/screens/GameManager.h"
#include "driver/KitStage.h"
#include "engine/canvas/Label.h"
#include "engine/device/Screen.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/widgets/UiBackButton.h"

#include <gmock/gmock.h>

namespace {

TEST(KitTest, EveryWidgetLoadsAndHoldsItsTextInEachLanguageAndWindow)
{
    Driver driver;
    Resources::EnableValidation();
    for (const bool isPersian : {false, true}) {
        SceneObject& stage = ShowKitStage(driver, isPersian);
        for (const Vec2i& size : {Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{2520, 1080}}) {
            Screen::SetSize(size);
            // The new size takes effect over the following frames, so labels are measured after a
            // wait.
            driver.Wait(3);
            for (const Label* label : stage.GetComponentsInChildren<Label>())
                EXPECT_FALSE(label->Overflows()) << label->Owner().Path() << ": " << label->text;
        }
        // The stage goes at once, so that the next language does not find two of them.
        DestroyImmediately(stage);
    }
    // Loading problems are logged and not thrown, so they would pass unnoticed without this.
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

TEST(KitTest, ADialogShieldsTheScreenUntilItsBackButtonClosesIt)
{
    Driver driver;
    ShowKitStage(driver);
    std::vector<bool> answers;
    Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup("Sure?", true, true,
                                                           [&](bool ok) { answers.push_back(ok); });
    SceneObject& close = Instantiate(*Ref{Resources::LoadTemplate("Kit/IconButton")}, &driver.Find("Popup_Confirm"));
    // Any button becomes a way back by this component; the dialogue's own buttons are not used.
    close.AddComponent<UiBackButton>();
    driver.Wait(1);
    // Taken once, so both hit tests ask about the same point: first covered by the dimmer, then
    // free.
    const Vec2 behind = driver.Find("Sheet/Primary").Position();
    EXPECT_EQ(Pointer::HitTest(behind)->Name(), "Dimmer");

    driver.Tap(close);
    driver.Step(2);
    // Going back counts as a refusal, and the callback runs once.
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_EQ(Pointer::HitTest(behind)->Name(), "Primary");
}

} // namespace
