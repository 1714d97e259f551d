#pragma once

#include "engine/canvas/Label.h"
#include "ui/localization/LocalText.h"

/// One phrase in the chat of a race's result.
class UiRaceResultChatItem final : public Base {
public:
    UiRaceResultChatItem& Setup(std::string_view userName, std::string_view chat);

private:
    Ref<Label> nameLabel;
    Ref<Halvik::Localization::LocalText> chatLabel;
    HALVIK_FIELDS(UiRaceResultChatItem, Base, nameLabel, chatLabel)
};
