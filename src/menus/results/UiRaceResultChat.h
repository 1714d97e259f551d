#pragma once

#include "engine/canvas/Button.h"
#include "menus/results/UiRaceResultChatItem.h"

/// The phrases that the participants of an online race exchange over its result. It shows one new phrase a frame.
class UiRaceResultChat final : public Base {
private:
    void OnCreate() override;
    void Update() override;

    Ref<UiRaceResultChatItem> itemTemplate;
    Ref<Button> sendButton;
    HALVIK_FIELDS(UiRaceResultChat, Base, itemTemplate, sendButton)
};
