#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"

template <class T>
class SelectionItemBase;

/// A screen on which the player picks one of the items of a scroll view, and confirms or cancels.
template <class T>
class GameStateSelectionListBase : public Halvik::GameState {
public:
    /// Is told whether the player confirmed, and what was picked. Replaces an earlier callback.
    GameStateSelectionListBase& SetupCallback(std::function<void(bool, T)> callback)
    {
        callbackFunc = std::move(callback);
        return *this;
    }

    void SetSelected(const std::function<bool(const T&)>& predicate)
    {
        for (auto* item : scroller->content->Owner().template GetComponentsInChildren<SelectionItemBase<T>>())
            if (predicate(item->data))
                item->OnSelect();
    }

    virtual void OnConfirm(bool isOk)
    {
        if (callbackFunc)
            callbackFunc(isOk, selected ? selected->data : T{});
        GameState::Back();
    }

    void Back() override { OnConfirm(false); }

    Color itemColorDefault = Color::White;
    Color itemColorSelected = Color::Green;
    Ref<SelectionItemBase<T>> selected;
    Ref<ScrollView> scroller;

private:
    std::function<void(bool, T)> callbackFunc;
    HALVIK_FIELDS(GameStateSelectionListBase, GameState, itemColorDefault, itemColorSelected, scroller)
};

/// One row of such a screen. Its object carries the Image that shows whether it is picked.
template <class T>
class SelectionItemBase : public Base {
public:
    virtual void OnSelect()
    {
        const Ref<GameStateSelectionListBase<T>> list = GetComponentInParent<GameStateSelectionListBase<T>>();
        if (list->selected)
            list->selected->Paint(list->itemColorDefault);
        list->selected = this;
        Paint(list->itemColorSelected);
    }

    T data{};

private:
    void Paint(Color color) const { Ref<Image>(GetComponent<Image>())->color = color; }
};
