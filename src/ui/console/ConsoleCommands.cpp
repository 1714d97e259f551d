/*
 * Keeps the list of console commands and runs typed lines against it. Add completes and stores a
 * command; Run prints the list for "help" or splits the line into space, name and arguments. Names
 * are lower-cased both when stored and when looked up, so case does not matter.
 */
#include "ui/console/ConsoleCommands.h"

#include "core/helpers/CoreEx.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace Halvik::Console::Commands {
namespace {

/// The space and the name.
constexpr std::size_t LeadingWords = 2;

std::vector<MethodObject>& Methods()
{
    // Built on first use, so commands can be added during static initialisation in whatever order
    // the files come.
    static std::vector<MethodObject> methods;
    return methods;
}

std::string GenerateHelp(const MethodObject& method)
{
    std::vector<std::string> parts = method.attribute.parameterNames;
    // Fits the names to the types: missing ones become "value", surplus ones are dropped. Types
    // int and float with the single name delay give "delay:int value:float".
    parts.resize(method.parameterTypes.size(), "value");
    for (std::size_t index = 0; index < parts.size(); ++index)
        parts[index] += fmt::format(":{}", method.parameterTypes[index]);
    return Text::Join(parts, " ");
}

std::string Usage(const ConsoleAttribute& attribute)
{
    return fmt::format("{} {} {}", attribute.cmdSpace, attribute.cmdName, attribute.cmdhelp);
}

std::string ListCommands()
{
    std::string list = "List of commands:\n";
    for (const MethodObject& method : Methods())
        list += Usage(method.attribute) + '\n';
    return Methods().empty() ? "No command founded!" : list;
}

const MethodObject* Find(std::string_view space, std::string_view name)
{
    // The first match wins, so a later command with the same space and name is listed but not
    // reached. The pointer holds until the next Add, which may move the list.
    for (const MethodObject& method : Methods())
        if (method.attribute.cmdSpace == space && method.attribute.cmdName == name)
            return &method;
    return nullptr;
}

void Execute(const std::vector<std::string>& words)
{
    if (words.size() < LeadingWords)
        return Log::Info("Nothing to execute!");
    const MethodObject* method = Find(Text::ToLower(words[0]), Text::ToLower(words[1]));
    if (!method)
        return Log::Info("Command not found!");

    const auto arguments = std::span{words}.subspan(LeadingWords);
    // For "game notif 30" one argument is left to compare with the declared types. A command that
    // declares none skips the check and receives whatever was typed.
    if (!method->parameterTypes.empty() && arguments.size() != method->parameterTypes.size())
        return Log::Info("Mismatched parameters!\n{}", Usage(method->attribute));
    RunLogged([&] { method->call(arguments); });
}

} // namespace

void Run(std::string_view line)
{
    if (Text::ToLower(line) == "help")
        return Log::Info(ListCommands());
    Log::Info("Execute: {}", line);
    Execute(Text::Split(line, ' '));
}

void Add(MethodObject method, std::string_view functionName)
{
    ConsoleAttribute& attribute = method.attribute;
    // Keeps what follows the last colon, so "MobileNotification::TestNotif" gives "TestNotif".
    // Without a colon, rfind returns npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view ownName = functionName.substr(functionName.rfind(':') + 1);
    attribute.cmdSpace = Text::ToLower(attribute.cmdSpace);
    attribute.cmdName = Text::ToLower(attribute.cmdName.empty() ? ownName : attribute.cmdName);
    if (attribute.cmdhelp.empty())
        attribute.cmdhelp = GenerateHelp(method);
    // Moved last, because attribute refers into method and the help text is made from it.
    Methods().push_back(std::move(method));
}

bool Parameter<bool>::Parse(const std::string& word)
{
    return CoreEx::ToBoolean(word);
}

int Parameter<int>::Parse(const std::string& word)
{
    return CoreEx::ToInt(word);
}

float Parameter<float>::Parse(const std::string& word)
{
    return CoreEx::ToFloat(word);
}

} // namespace Halvik::Console::Commands
