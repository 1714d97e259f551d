/*
 * Drives the debug console through a small scene written by the fixture: log entries become rows,
 * commands are typed into the input line, and panels show device information and the frame rate.
 * Rows appear over the following frames and not at the moment of logging, so tests step before
 * they look. The log, the clipboard, the preferences and the folders are the places where results
 * are checked.
 */
#include "core/storage/Core.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "ui/UiFixture.h"
#include "ui/console/ConsoleColors.h"
#include "ui/console/Console_Command.h"
#include "ui/console/Info.h"
#include "ui/console/Logger.h"

#include <thread>

using namespace Halvik::Console;
using testing::AllOf, testing::AnyOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::Lt, testing::MatchesRegex, testing::Not, testing::SizeIs, testing::StartsWith;

namespace {

class DebugConsole : public UiFixture {
protected:
    DebugConsole()
    {
        // Both files must exist before the console is enabled, since enabling it loads the scene
        // from them.
        Write("Configs/Core.asset.yaml", "type: Core");
        Write("Console.yaml", R"(
anchor: center
size: [1600, 400]
ScrollView: {content: List}
Logger: {scroll: ., autoScroll: Follow, saveButton: Save, clearButton: Clear}
Console_Command: {userInput: Line}
Info: {label: Id, systemInfo: Memory}
children:
  - {name: List, anchor: stretch-top, children: [{name: Row, anchor: stretch-top, Label: {richText: true}}]}
  - {name: Follow, anchor: center, Toggle: {isOn: true}}
  - {name: Save, anchor: center, Button: {}}
  - {name: Clear, anchor: center, Button: {}}
  - {name: Line, anchor: center, InputField: {label: Typed}, children: [{name: Typed, anchor: stretch, Label: {}}]}
  - {name: Id, anchor: center, Label: {}}
  - {name: Memory, anchor: center, Label: {}}
  - {name: Rate, anchor: center, Label: {}, FPS: {}})");
        Log::SetPrintLevel(Log::Level::Error);
        Logger::SetConsoleEnabled(true);
        Step(1);
    }

    static SceneObject& Root() { return *Ref{Scene::Find("Console")}; }

    /// Without the row template.
    static std::vector<Label*> Rows()
    {
        std::vector<Label*> rows = Root().Find("List")->GetComponentsInChildren<Label>();
        // The template is the first label in the list and is not an entry.
        rows.erase(rows.begin());
        return rows;
    }

    void Enter(const std::string& line)
    {
        auto& field = Part<InputField>(Root(), "Line");
        field.SetText(line);
        // Setting the text does not submit it, so the submit callback is called by hand. The steps
        // after it give the command's output time to become rows.
        field.onSubmit(line);
        Step(12);
    }
};

TEST_F(DebugConsole, FoldsRepeatsAndShowsLinesOfAnyThreadAsPlainText)
{
    for (int time = 0; time < 5; ++time)
        std::thread{[] { Log::Warning("<b>careful"); }}.join();
    Step(15);
    // One row for the start message and one for the folded warning.
    ASSERT_THAT(Rows(), SizeIs(2));
    EXPECT_THAT(Rows()[0]->text, StartsWith("Start Version "));
    EXPECT_THAT(Rows()[1]->text, StartsWith("(5) <b>careful\n"));
    EXPECT_EQ(Rows()[1]->color, Colors::Warning);
    // The row template has rich text on. It must be off for a logged line, or <b> would vanish as
    // markup.
    EXPECT_FALSE(Rows()[1]->richText);

    Part<Button>(Root(), "Clear").onClick();
    EXPECT_THAT(Rows(), IsEmpty());
    Logger::SetConsoleEnabled(false);
    Step(1);
    // Disabling takes the whole console out of the scene, not just out of sight.
    EXPECT_FALSE(Scene::Find("Console"));
}

TEST_F(DebugConsole, ALongLogKeepsOnlyItsLatestEntriesAndRowsForThoseInView)
{
    for (int line = 1; line <= 2100; ++line)
        Log::Info("line {}", line);
    // Gives the rows three frames for each line, so that the last line has certainly been taken
    // in.
    Step(3 * 2100);
    // Rows exist for the visible part alone: fewer than 20, though far more entries are kept.
    EXPECT_THAT(Rows(), AllOf(SizeIs(Lt(20)), Contains(testing::Field(&Label::text, "line 2100"))));
    Logger::SaveLog();
    EXPECT_THAT(Device::Clipboard(), AllOf(Not(HasSubstr("line 100\r")), HasSubstr("line 2099\r\nline 2100\r\n")));
}

TEST_F(DebugConsole, TheSavedLogHasLongLinesCutAndNoCredential)
{
    using Halvik::Core;
    Log::Info("ids {} {}", Core::DeviceId(), Core::BaseDeviceId());
    // The cut falls after 3000 characters, exactly between the last a and the first b, so the
    // saved text must hold a line break there.
    Log::Info(std::string(3000, 'a') + std::string(16000, 'b'));
    Step(9);
    Enter("Save Log");

    const std::string& cache = Folders::Current().cache;
    ASSERT_THAT(Files::List(cache), ElementsAre(MatchesRegex("log639[0-9]{15}\\.txt")));
    const std::string saved = Files::Read(cache + "/" + Files::List(cache)[0]).value();
    EXPECT_THAT(saved, AllOf(HasSubstr("ids "), HasSubstr("a\r\nb")));
    // The "ids " found above shows that the line itself was saved and that just the two ids were
    // taken out of it.
    EXPECT_THAT(saved, Not(AnyOf(HasSubstr(Core::DeviceId()), HasSubstr(Core::BaseDeviceId()))));
}

TEST_F(DebugConsole, ClearDataWipesPreferencesAndFiles)
{
    Preferences::SetInt("kept", 1);
    Files::Write(Folders::Current().data + "/profile", "x");
    Enter("clear data");
    EXPECT_FALSE(Preferences::Has("kept"));
    EXPECT_THAT(Files::List(Folders::Current().data), IsEmpty());
    // The message comes after the wipe, so it is the last row.
    EXPECT_EQ(Rows().back()->text, "Data Cleared");
}

TEST_F(DebugConsole, ThePanelsShowTheHookedInformationAndTheFrameRate)
{
    Info::SetOnDisplayInfo([](const std::string& text) { return text + "!"; });
    Wait(2.1f);
    // The id is shown as 32 hexadecimal digits in eight groups of four. The closing "!" comes from
    // the hook, which proves that the text passed through it.
    EXPECT_THAT(Part<Label>(Root(), "Id").text, MatchesRegex("Ver: .*\nId: ([0-9A-F]{4} ){7}[0-9A-F]{4}!"));
    EXPECT_EQ(Part<Label>(Root(), "Rate").text, "FPS:\n50.0");
}

} // namespace
