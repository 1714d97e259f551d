#pragma once

#include <optional>
#include <string>

/// The quick-chat phrases of a race, from the player, other people and bots alike, queued until the result shows them.
/// Main thread only.
class ChatLogic {
public:
    struct ChatData {
        std::string name;
        std::string chat;
    };

    /// A phrase beyond this many pushes out the oldest.
    static constexpr std::size_t Capacity = 50;

    ChatLogic() = delete;

    /// The text is that of the present language.
    static void Add(std::string playerName, int chatIndex);
    /// Takes the oldest phrase out.
    static std::optional<ChatData> Peek();
    static void Clear();
};
