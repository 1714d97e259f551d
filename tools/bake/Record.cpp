/*
 * Writes a record as text and reads it back: the key, an "in" line for each input, an "out" line
 * for each output, then "end".
 */
#include "bake/Record.h"

#include <iomanip>
#include <sstream>

namespace Bake {

Record Record::Parse(const std::string& text)
{
    Record record;
    std::istringstream words(text);
    words >> record.key;
    for (std::string word; words >> word;) {
        if (word == "in") {
            Input input;
            char kind = 0;
            // Quoting keeps a path with spaces in one piece and lets an empty suffix survive the
            // round trip.
            words >> kind >> std::quoted(input.path) >> std::quoted(input.suffix);
            input.kind = static_cast<Input::Kind>(kind);
            words >> record.inputs[input];
        } else if (word == "out" && words >> std::quoted(word)) {
            record.outputs.insert(word);
        } else if (word == "end") {
            return record;
        }
    }
    // Reached when no "end" was found, as in a file cut short; what was read so far is dropped.
    return {};
}

std::string Record::ToText() const
{
    std::ostringstream text;
    text << key << '\n';
    for (const auto& [input, digest] : inputs)
        text << "in " << static_cast<char>(input.kind) << ' ' << std::quoted(input.path) << ' '
             << std::quoted(input.suffix) << ' ' << digest << '\n';
    for (const std::string& output : outputs)
        text << "out " << std::quoted(output) << '\n';
    text << "end\n";
    return text.str();
}

} // namespace Bake
