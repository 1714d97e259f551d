#pragma once

#include "engine/base/Types.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Makes a free or public static function a command of the debug console. Write it in the function's own source file;
/// the arguments after the function are those of ConsoleAttribute:
///
///     HALVIK_CONSOLE_COMMAND(FuelSystem::FuelWaste, "fuel", "waste", " Decrease fuel count")
///
/// A parameter is a bool, int, float or std::string. Any other, or a function that needs an object, does not compile.
#define HALVIK_CONSOLE_COMMAND(function, ...)                                                                          \
    [[maybe_unused]] static const bool HALVIK_JOIN(consoleCommand, __LINE__) =                                         \
        ::Halvik::Console::Commands::Register(&function, #function, {__VA_ARGS__});

namespace Halvik {

/// How a command is typed: its space, its name, and then its arguments. Letter case does not matter.
struct ConsoleAttribute {
    std::string cmdSpace;
    /// By default the function's own name.
    std::string cmdName;
    /// By default "name:type" for each parameter, with the names given below.
    std::string cmdhelp;
    std::vector<std::string> parameterNames;
};

} // namespace Halvik

/// Every command of the program, and the interpreter of typed lines. Main thread only.
namespace Halvik::Console::Commands {

/// Runs a typed line. Every refusal, and a failure of the command itself, goes to the log and never to the caller.
void Run(std::string_view line);

struct MethodObject {
    ConsoleAttribute attribute;
    std::vector<std::string_view> parameterTypes;
    /// Takes one word for each parameter.
    std::function<void(std::span<const std::string>)> call;
};

void Add(MethodObject method, std::string_view functionName);

/// How a typed word becomes a parameter. A word that is no number gives 0.
template <class T>
struct Parameter;

template <>
struct Parameter<bool> {
    static constexpr std::string_view TypeName = "bool";
    static bool Parse(const std::string& word);
};

template <>
struct Parameter<int> {
    static constexpr std::string_view TypeName = "int";
    static int Parse(const std::string& word);
};

template <>
struct Parameter<float> {
    static constexpr std::string_view TypeName = "float";
    static float Parse(const std::string& word);
};

template <>
struct Parameter<std::string> {
    static constexpr std::string_view TypeName = "string";
    static std::string Parse(const std::string& word) { return word; }
};

template <class Result, class... Args>
bool Register(Result (*function)(Args...), std::string_view functionName, ConsoleAttribute attribute)
{
    const auto call = [function](std::span<const std::string> words) {
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            function(Parameter<std::remove_cvref_t<Args>>::Parse(words[Index])...);
        }(std::index_sequence_for<Args...>{});
    };
    Add({std::move(attribute), {Parameter<std::remove_cvref_t<Args>>::TypeName...}, call}, functionName);
    return true;
}

} // namespace Halvik::Console::Commands
