/*
 * Keeps a bounded queue of phrases, shared by the whole program, that Add fills and Peek empties
 * from the oldest on.
 */
#include "race/ChatLogic.h"

#include "data/config/GlobalConfig.h"

#include <deque>

namespace {

std::deque<ChatLogic::ChatData> chats;

} // namespace

void ChatLogic::Add(std::string playerName, int chatIndex)
{
    if (chats.size() == Capacity)
        chats.pop_front();
    // The phrase is looked up now, so a later change of language does not alter it.
    chats.push_back({std::move(playerName), GlobalConfig::GetChat(chatIndex)});
}

std::optional<ChatLogic::ChatData> ChatLogic::Peek()
{
    if (chats.empty())
        return std::nullopt;
    // Moved out first, because pop_front destroys the element.
    ChatData oldest = std::move(chats.front());
    chats.pop_front();
    return oldest;
}

void ChatLogic::Clear()
{
    chats.clear();
}
