#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"

namespace Halvik::Console {

/// The console's command line. Enter, or the button when there is one, runs the line: see ConsoleCommands.h.
class Console_Command final : public Component {
public:
    void RunCommand();

private:
    void OnCreate() override;

    Ref<InputField> userInput;
    Ref<Button> runButton;
    HALVIK_FIELDS(Console_Command, Component, userInput, runButton)
};

} // namespace Halvik::Console
