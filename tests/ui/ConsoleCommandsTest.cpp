/*
 * Registers three commands and checks what a typed line writes to the log. Answer hooks the log,
 * runs one line and returns every message, so a test sees the echo of the line and its answer, and
 * any extra message fails it.
 */
#include "ui/console/ConsoleCommands.h"

#include "engine/base/Log.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Probe {
    static void Ping() { Log::Info("pong"); }
    static void Fail() { throw std::runtime_error{"broken"}; }
    static void Echo(bool flag, int whole, float real, const std::string& word)
    {
        Log::Info("{} {} {} {}", flag, whole, real, word);
    }
};

HALVIK_CONSOLE_COMMAND(Probe::Ping, "Probe")
HALVIK_CONSOLE_COMMAND(Probe::Fail, "probe", "Break", "throws")
HALVIK_CONSOLE_COMMAND(Probe::Echo, .cmdSpace = "probe", .parameterNames = {"flag", "whole", "real", "word"})

std::vector<std::string> Answer(std::string_view line)
{
    std::vector<std::string> lines;
    // Declared after the vector it fills, so it is unhooked first.
    const Log::Hook hook{[&](const Log::Entry& entry) { lines.push_back(entry.message); }};
    Halvik::Console::Commands::Run(line);
    return lines;
}

TEST(ConsoleCommands, RunsOrRefusesEachLineWithOneAnswer)
{
    // Names match in any case and surplus words are ignored. In "echo 1 x y " the 1 is not true, x
    // and y fall back to 0, and the trailing space supplies an empty fourth word; with fewer words
    // the usage is shown instead. A doubled or leading space makes an empty word, which no command
    // matches. An exception becomes the answer and does not leave Run.
    for (const auto& [line, answer] : std::initializer_list<std::pair<std::string, std::string>>{
             {"PROBE Ping", "pong"},
             {"probe ping {0} ignored", "pong"},
             {"probe echo True -7 1.5 Word", "true -7 1.5 Word"},
             {"probe echo 1 x y ", "false 0 0 "},
             {"probe echo true", "Mismatched parameters!\nprobe echo flag:bool whole:int real:float word:string"},
             {"probe break", "broken"},
             {"probe  ping", "Command not found!"},
             {" help", "Command not found!"},
             {"probe", "Nothing to execute!"},
             {"", "Nothing to execute!"},
         })
        EXPECT_THAT(Answer(line), ElementsAre("Execute: " + line, answer));
}

TEST(ConsoleCommands, HelpListsTheCommandsInTheOrderOfTheirDeclaration)
{
    // A command without a given name is listed under its method's name in lower case, and the
    // group "Probe" joins "probe".
    EXPECT_THAT(Answer("HELP"), ElementsAre(HasSubstr("\nprobe ping \nprobe break throws\nprobe echo flag:bool")));
}

} // namespace
