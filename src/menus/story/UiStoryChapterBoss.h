#pragma once

#include "core/screens/Base.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

class ChapterConfig;

/// A boss's face in the chain of chapters. One who has a preview character stays in the dark outside their own chapter.
class UiStoryChapterBoss final : public Base {
public:
    UiStoryChapterBoss& Setup(const Shared<ChapterConfig>& info, bool isSelected, bool displayTopLink,
                              bool displayBottomLink);

private:
    Ref<Image> background;
    Ref<Image> image;
    Ref<Button> button;
    Ref<SceneObject> linkTop;
    Ref<SceneObject> linkBottom;
    Ref<SceneObject> selectedObject;
    /// Lies over a blacked-out face.
    Ref<SceneObject> previewMark;
    HALVIK_FIELDS(UiStoryChapterBoss, Base, background, image, button, linkTop, linkBottom, selectedObject, previewMark)
};
