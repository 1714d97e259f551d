/*
 * Both the field's submit event and the optional button end in RunCommand, which reads the field's
 * current text, not the event's argument.
 */
#include "ui/console/Console_Command.h"

#include "ui/console/ConsoleCommands.h"

namespace Halvik::Console {

HALVIK_REGISTER(Console_Command)

void Console_Command::RunCommand()
{
    Commands::Run(userInput->GetText());
}

void Console_Command::OnCreate()
{
    userInput->onSubmit.Add(*this, [this](const std::string&) { RunCommand(); });
    if (runButton)
        runButton->onClick.Add(*this, [this] { RunCommand(); });
}

} // namespace Halvik::Console
