/*
 * Runs the loading, confirmation and text input popups on small YAML layouts, without the game's
 * own menus. A GameManager opens the popups, and the tests reach their parts by path through
 * whichever popup is current. The loading popup is driven by static calls that share one request
 * count, so the order of Display and Hide matters.
 */
#include "engine/base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "ui/UiFixture.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_InputText.h"
#include "ui/popups/Popup_Loading.h"

#include <thread>

using Halvik::GameManager;
using testing::ElementsAre;

namespace {

// The manager member is initialized before the constructor's body writes the layouts, so the files
// only need to exist by the time a popup is opened.
class Popups : public UiFixture {
protected:
    Popups()
    {
        // Retry and Terms each serve both as a panel and as the button in it. The blocker starts
        // transparent, so any opacity found later was set by the popup.
        Write("Menus/Popup_Loading.yaml", R"(
anchor: stretch
Popup_Loading:
  blocker: Blocker
  logLabel: Log
  waitingPanel: {mainPanel: Waiting, accountNotFounded: Retry, retryButton: Retry, suspendedAccount: Terms, termsButton: Terms}
  updatePanel: {mainPanel: Update, forceButton: Update}
children:
  - {name: Blocker, anchor: stretch, Image: {color: "#00000000"}}
  - {name: Log, anchor: center, Label: {}}
  - {name: Update, anchor: center, Button: {}}
  - name: Waiting
    anchor: center
    UiShowHide: {}
    children: [{name: Retry, anchor: center, Button: {}}, {name: Terms, anchor: center, Button: {}}])");
        // The height of 100 lies below the smallest height that the tests expect, so a result of
        // 200 cannot come from the layout.
        Write("Menus/Popup_Confirm.yaml", R"(
anchor: center
size: [600, 100]
Popup_Confirm: {panel: ., descLabel: Text, okButton: Ok, cancelButton: Cancel}
children:
  - {name: Text, anchor: stretch, margin: 20, Label: {wrap: true}}
  - {name: Ok, anchor: center, Button: {}}
  - {name: Cancel, anchor: center, Button: {}})");
        Write("Menus/Popup_InputText.yaml", R"(
anchor: stretch
Popup_InputText: {desc: Text, input: Input, okButton: Ok, cancelButton: Cancel}
children:
  - {name: Text, anchor: center, Label: {}, LocalTextUi: {target: .}}
  - {name: Input, anchor: center, InputField: {label: Typed}, children: [{name: Typed, anchor: stretch, Label: {}}]}
  - {name: Ok, anchor: center, Button: {}}
  - {name: Cancel, anchor: center, Button: {}})");
    }

    // Needs an open popup, since the current one is dereferenced unchecked.
    static SceneObject& Top() { return GameManager::CurrentPopup()->Owner(); }
    // Calls the handler directly, without pointer input, so it also reaches a button that is
    // hidden.
    static void Click(std::string_view path) { Part<Button>(Top(), path).onClick(); }

    GameManager& manager =
        Make<GameManager>("{GameManager: {canvas: Canvas}, children: [{name: Canvas, anchor: stretch, Canvas: {}}]}");
};

TEST_F(Popups, TheOverlayCountsItsRequestsAndForgetsThemHoweverItCloses)
{
    // Two requests less one leave the overlay open, and Back does not close it. The second Hide
    // does, and the third finds nothing to close.
    Popup_Loading::Display();
    Popup_Loading::Display();
    Popup_Loading::Hide();
    GameManager::CurrentPopup()->Back();
    EXPECT_TRUE(Popup_Loading::IsOpen());
    Popup_Loading::Hide();
    EXPECT_FALSE(GameManager::CurrentPopup());
    Popup_Loading::Hide();

    // Closes the overlay behind the counter's back, once through the manager and once by
    // destroying its object. If the two earlier requests were still counted, the single Hide after
    // the new Display would leave it open.
    for (const Action& close :
         std::vector<Action>{[&] { manager.ClosePopup(true); }, [] { DestroyImmediately(Top()); }}) {
        Popup_Loading::Display();
        Popup_Loading::Display();
        close();
        Popup_Loading::Display();
        EXPECT_TRUE(GameManager::CurrentPopup());
        Popup_Loading::Hide();
        EXPECT_FALSE(GameManager::CurrentPopup());
    }
}

TEST_F(Popups, TheWaitingPanelComesAfterItsDelayAndShowsTheMainThreadsLogOnlyInDebugMode)
{
    Popup_Loading::Display(2);
    // The braces and the tag must reach the label as plain characters. The next two messages, a
    // web request and a line from another thread, must not replace this one.
    Log::Info("<b>{0}");
    Log::Info("GET http://somewhere");
    // Joining here ensures that the worker has logged before the label is read.
    std::thread{[] { Log::Info("from a worker"); }}.join();
    EXPECT_EQ(Part<Label>(Top(), "Log").text, "<b>{0}");
    EXPECT_FALSE(Part<Label>(Top(), "Log").Owner().IsActiveSelf());

    // With a delay of 2 seconds the panel is still fully transparent at 1.9 and almost opaque at
    // 2.9.
    Wait(1.9f);
    EXPECT_EQ(Part<PanelGroup>(Top(), "Waiting").alpha, 0);
    Wait(1);
    EXPECT_GT(Part<PanelGroup>(Top(), "Waiting").alpha, 0.9f);
}

TEST_F(Popups, OnlyAWaitShownAtOnceHidesWhatLiesBehindIt)
{
    for (const float delay : {2.0f, 0.0f}) {
        Popup_Loading::Display(delay);
        Wait(0.1f);
        // After 0.1 seconds the delayed wait still has a clear blocker, while the immediate one is
        // already opaque.
        EXPECT_EQ(Part<Image>(Top(), "Blocker").color.a, delay > 0 ? 0 : 1) << delay;
        Popup_Loading::Hide();
        Wait(1);
    }
}

TEST_F(Popups, ARetryIsConsumedUntilItIsOfferedAgain)
{
    std::vector<int> retries;
    Popup_Loading::Display(0);
    Popup_Loading::DisplayRetryButton([&] { retries.push_back(1); });
    // Replaces the first handler, so the click below records 2 and never 1.
    Popup_Loading::DisplayRetryButton([&] { retries.push_back(2); });
    Wait(0.3f);
    EXPECT_TRUE(Top().Find("Waiting/Retry")->IsActive());

    Click("Waiting/Retry");
    Wait(0.3f);
    EXPECT_TRUE(Top().Find("Waiting")->IsActive());
    EXPECT_FALSE(Top().Find("Waiting/Retry")->IsActive());
    // The button is hidden and its handler used up, so this click records nothing until a new
    // retry is offered.
    Click("Waiting/Retry");
    Popup_Loading::DisplayRetryButton([&] { retries.push_back(3); });
    Click("Waiting/Retry");
    EXPECT_THAT(retries, ElementsAre(2, 3));
}

TEST_F(Popups, AForcedUpdateCannotBeHiddenAndLeadsToTheStore)
{
    std::string opened;
    // Keeps the last argument of the command, which is the address, and launches nothing.
    Device::SetLauncher([&](const std::vector<std::string>& command) { return !(opened = command.back()).empty(); });
    Popup_Loading::remoteValues = [] { return Popup_Loading::RemoteValues{true, "https://store.invalid/"}; };
    Popup_Loading::Display(0);
    // This would balance the one Display and close the popup, but a forced update keeps it open,
    // as the calls to Top below require.
    Popup_Loading::Hide();
    Wait(0.2f);
    EXPECT_FALSE(Top().Find("Waiting")->IsActive());
    EXPECT_TRUE(Top().Find("Update")->IsActive());

    Click("Update");
    EXPECT_EQ(opened, "https://store.invalid/");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Popups, AConfirmationAnswersOnceAfterItHasClosed)
{
    std::vector<bool> answers;
    const auto record = [&](bool isOk) {
        // The popup must already be gone when the answer arrives, so that a handler can open
        // another one.
        EXPECT_FALSE(GameManager::CurrentPopup());
        answers.push_back(isOk);
    };
    Popup_Confirm& popup = manager.OpenPopup<Popup_Confirm>()->Setup("{0}", true, true, record);
    Click("Ok");
    // The popup has already answered, so going back adds nothing to the list.
    popup.Back();
    // Going back counts as a refusal even when no cancel button is shown.
    manager.OpenPopup<Popup_Confirm>()->Setup("Only OK", true, false, record).Back();
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Popups, AConfirmationGrowsWithItsTextBetweenItsLimits)
{
    const auto heightFor = [&](int lines) {
        const std::string text = Text::Join(std::vector<std::string>(lines, "line"), "\n");
        manager.OpenPopup<Popup_Confirm>()->Setup(true, false, nullptr).SetText("{0}", {text});
        // The layout has to run for a frame before the height can be read.
        Step(1);
        return Top().AsRect()->Height();
    };
    EXPECT_EQ(heightFor(1), 200);
    EXPECT_EQ(heightFor(30), 450);
    const float height = heightFor(5);
    // The sum holds only between the limits of 200 and 450, so five lines must prefer a height
    // from 105 to 355.
    EXPECT_FLOAT_EQ(height, 20 + 20 + 55 + Part<Label>(Top(), "Text").PreferredHeight());
}

TEST_F(Popups, AnInputAnswersTheTypedTextOrTheDefault)
{
    std::vector<std::string> answers;
    for (const bool accepts : {true, false}) {
        manager.OpenPopup<Popup_InputText>()->Setup("Name?", "default", [&](bool isOk, const std::string& text) {
            answers.push_back(fmt::format("{} {}", isOk, text));
        });
        Part<InputField>(Top(), "Input").SetText("typed");
        // Going back discards what was typed and answers with the default.
        accepts ? Click("Ok") : GameManager::CurrentPopup()->Back();
    }
    EXPECT_THAT(answers, ElementsAre("true typed", "false default"));
}

} // namespace
