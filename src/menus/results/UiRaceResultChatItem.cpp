/*
 * Fills one chat row with the sender's name and the phrase, each in its own label.
 */
#include "menus/results/UiRaceResultChatItem.h"

#include "ui/localization/TextEx.h"

HALVIK_REGISTER(UiRaceResultChatItem)

UiRaceResultChatItem& UiRaceResultChatItem::Setup(std::string_view userName, std::string_view chat)
{
    TextEx::SetText(nameLabel, userName);
    chatLabel->SetText(chat);
    return *this;
}
