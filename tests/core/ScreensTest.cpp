/*
 * Drives GameManager and its popups, queue and panels through a canvas without a window. A screen
 * is a template under Menus bearing the name of its type, and the manager opens it by that type.
 * Opening a state and going back are recorded in one list of events, so their order can be checked
 * as well. Closed screens linger while they hide, which is why some checks wait first.
 */
#include "core/CoreFixture.h"
#include "core/screens/PopupQueue.h"
#include "core/screens/SelectionList.h"
#include "core/screens/UiShowHide.h"
#include "engine/canvas/Canvas.h"

namespace {

using Halvik::GameManager;
using Halvik::GameState;
using testing::ElementsAre;

struct State_First final : GameState {};
struct State_Second final : GameState {};
struct State_Unmade final : GameState {};
struct Popup_Plain final : GameState {};
// Its empty Back swallows the back key, so the key does not close it.
struct Popup_Stubborn final : GameState {
    void Back() override {}
};
struct Popup_Picker final : GameStateSelectionListBase<int> {};
struct PickerRow final : SelectionItemBase<int> {
    HALVIK_FIELDS(PickerRow, Base, data)
};

HALVIK_REGISTER(State_First)
HALVIK_REGISTER(State_Second)
HALVIK_REGISTER(Popup_Plain)
HALVIK_REGISTER(Popup_Stubborn)
HALVIK_REGISTER(Popup_Picker)
HALVIK_REGISTER(PickerRow)

class Screens : public CoreFixture {
protected:
    Screens()
    {
        for (const char* name : {"State_First", "State_Second", "Popup_Plain", "Popup_Stubborn"})
            Write(fmt::format("Menus/{}.yaml", name),
                  fmt::format("{{anchor: stretch, {}: {{}}, UiShowHide: {{hideDelay: 0.2}}}}", name));
        root = Spawn("{anchor: stretch, Canvas: {}, GameManager: {canvas: .}, PopupQueue: {}}");
        manager = Base::gameManager();
        GameManager::OnOpenState.Add(*root, [this](GameState* top) { events.push_back("open " + top->Name()); });
        GameManager::OnBackButton.Add(*root, [this](GameState* top) { events.push_back("back " + top->Name()); });
    }

    Ref<SceneObject> root;
    Ref<GameManager> manager;
    std::vector<std::string> events;
};

TEST_F(Screens, GoingBackRemakesThePreviousStateAndStopsAtTheRoot)
{
    const auto first = manager->OpenState<State_First>(true);
    const auto second = manager->OpenState<State_Second>();
    // Hiding takes the delay of 0.2 and then half a second, 0.7 in all, so the old state is alive
    // at 0.6 and gone at 0.8.
    Wait(0.6f);
    EXPECT_TRUE(first) << "it is still hiding";
    Wait(0.2f);
    EXPECT_FALSE(first);

    // The first press opens a new State_First and reports it as the top; the second finds nothing
    // before it and only reports the same state again.
    Press(Key::Escape);
    Press(Key::Escape);
    Wait(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_THAT(events, ElementsAre("open State_First", "open State_Second", "open State_First", "back State_First",
                                    "back State_First"));

    const auto newRoot = manager->OpenState<State_Second>(true);
    Press(Key::Escape);
    EXPECT_EQ(GameManager::CurrentState(), newRoot);
}

TEST_F(Screens, TheBackKeyReachesOnlyTheTopPopup)
{
    manager->OpenState<State_First>(true);
    manager->OpenState<State_Second>();
    const auto stubborn = manager->OpenPopup<Popup_Stubborn>();
    const auto plain = manager->OpenPopup<Popup_Plain>();
    events.clear();

    Press(Key::Escape);
    Press(Key::Escape);
    manager->Back(plain);
    // Two presses leave one event: the first closes the plain popup and names the one now on top,
    // the second ends in the empty Back. Going back from the closed popup does nothing.
    EXPECT_THAT(events, ElementsAre("back Popup_Stubborn"));
    EXPECT_TRUE(manager->ClosePopup(stubborn));
    EXPECT_FALSE(manager->ClosePopup(stubborn));
}

TEST_F(Screens, ANewStateStaysBelowTheHeaderAndThePopups)
{
    manager->OpenPopup<Popup_Stubborn>();
    manager->OpenState<State_First>(true);
    SceneObject::Create("Header", root);
    manager->OpenState<State_Second>();

    std::vector<std::string> order;
    for (const SceneObject* child : root->Children())
        order.push_back(child->Name());
    // State_Second goes in right above the older state, which is still hiding, and not at the end,
    // where it would cover the popup and the header.
    EXPECT_THAT(order, ElementsAre("State_First", "State_Second", "Popup_Stubborn", "Header"));
}

TEST_F(Screens, AMissingTemplateChangesNothing)
{
    const auto first = manager->OpenState<State_First>(true);
    EXPECT_FALSE(manager->OpenState<State_Unmade>());
    EXPECT_FALSE(manager->OpenPopup<State_Unmade>());
    Wait(1);
    EXPECT_TRUE(first && GameManager::CurrentState() == first);
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::SizeIs(2), testing::Each("GameManager could not find State_Unmade")));
}

TEST_F(Screens, DestroyedPopupsAreDropped)
{
    for (int count = 0; count < 3; ++count)
        manager->OpenPopup<Popup_Plain>();
    DestroyImmediately(manager->OpenPopup<Popup_Stubborn>()->Owner());
    // ClosePopup returns how many popups remain. Of three plain ones one closes, and the destroyed
    // fourth does not count; with true it closes them all.
    EXPECT_EQ(manager->ClosePopup(false), 2);
    DestroyImmediately(manager->OpenPopup<Popup_Stubborn>()->Owner());
    manager->OpenPopup<Popup_Plain>();
    EXPECT_EQ(manager->ClosePopup(true), 0);
}

TEST_F(Screens, QueuedPromptsWaitTheirTurn)
{
    std::vector<int> ran;
    Halvik::PopupQueue::Add(0, [&] { ran.push_back(1), manager->OpenPopup<Popup_Plain>(); });
    Halvik::PopupQueue::Add(0.09f, [&] { ran.push_back(2); });
    Halvik::PopupQueue::Add(0, [&] { ran.push_back(3); });
    Wait(1);
    manager->ClosePopup(true);
    // The delay of 0.09 starts when the popup closes, so four frames, 0.08, are too few and the
    // fifth is enough. The next prompt follows a frame later, even with no delay.
    Step(4);
    EXPECT_THAT(ran, ElementsAre(1));
    Step();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    Step();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(Screens, DelayCallIsImmediateOnlyForNoDelayAndEndsWithItsObject)
{
    int calls = 0;
    // 0.001 counts as no delay and runs within the call, while 0.002 waits for the next frame.
    manager->DelayCall(0.001f, [&] { calls += 1; });
    manager->DelayCall(0.002f, [&] { calls += 10; });
    manager->DelayCall(0.5f, [&] { calls += 100; });
    EXPECT_EQ(calls, 1);
    Step();
    manager->SetVisible(false);
    manager->SetVisible(true);
    Wait(1);
    EXPECT_EQ(calls, 11);
}

TEST_F(Screens, APanelSlidesInAfterItsDelayAndTheLastCallWins)
{
    SceneObject& object = Spawn("{anchor: center, at: [10, 20], "
                                "UiShowHide: {showDelay: 1, showDirection: [0, 1], hideDirection: [1, 0]}}");
    auto& panel = *object.GetComponent<UiShowHide>();
    const auto& group = *object.GetComponent<PanelGroup>();
    const auto place = [&] { return object.AsRect()->AnchoredPosition(); };

    UiShowHide::ShowAll(object);
    Wait(0.9f);
    EXPECT_TRUE(panel.Visible());
    EXPECT_FALSE(group.blocksInput);
    // The panel starts 500 against its show direction, 20 - 500 = -480, and waits there for its
    // delay. It already counts as visible but takes no input yet.
    EXPECT_EQ(place(), Vec2(10, -480));
    Wait(4);
    EXPECT_TRUE(group.blocksInput);
    EXPECT_EQ(group.alpha, 1);

    // The Show cancels the Hide before anything moves, so the panel stays in place and does not
    // slide in afresh.
    panel.Hide();
    panel.Show();
    Wait(0.5f);
    EXPECT_EQ(place(), Vec2(10, 20));

    panel.SetVisible(false);
    EXPECT_FALSE(group.interactable);
    Wait(4);
    EXPECT_EQ(place(), Vec2(510, 20));
    EXPECT_NEAR(group.alpha, 0, 1e-4f);
}

TEST_F(Screens, HideAllWaitsForTheSlowestEnabledPanel)
{
    SceneObject& screen = Spawn(R"(children:
  - {anchor: center, UiShowHide: {hideDelay: 0.4}}
  - {anchor: center, UiShowHide: {}}
  - {anchor: center, UiShowHide: {hideDelay: 5, enabled: false}}
  - {anchor: center, UiShowHide: {hideDelay: 5}, active: false})");
    // The longest delay among panels that are enabled and active is 0.4, plus half a second of
    // hiding; the two with 5 do not count.
    EXPECT_FLOAT_EQ(UiShowHide::HideAll(screen), 0.9f);
    EXPECT_EQ(UiShowHide::HideAll(screen.Child(3)), 0);
}

TEST_F(Screens, ASelectionListReportsItsChoiceAndCloses)
{
    Write("Menus/Popup_Picker.yaml", R"(anchor: stretch
Popup_Picker: {scroller: .}
ScrollView: {content: Rows}
children:
  - name: Rows
    anchor: center
    children:
      - {anchor: center, Image: {}, PickerRow: {data: 7}}
      - {anchor: center, Image: {}, PickerRow: {data: 8}})");
    manager->OpenState<State_First>(true);
    const auto picker = manager->OpenPopup<Popup_Picker>();
    std::pair<bool, int> answer{true, 0};
    // Both items claim to be selected, and the last one, 8, wins. The back key then reports false
    // together with that item.
    picker->SetupCallback([&](bool isOk, int item) { answer = {isOk, item}; }).SetSelected([](int) { return true; });

    const auto images = picker->Owner().GetComponentsInChildren<Image>();
    EXPECT_EQ(images[0]->color, Color::White);
    EXPECT_EQ(images[1]->color, Color::Green);
    Press(Key::Escape);
    EXPECT_EQ(answer, std::pair(false, 8));
    EXPECT_FALSE(picker);
}

} // namespace
