#pragma once

#include "data/account/AvatarFile.h"
#include "engine/canvas/Image.h"

/// Shows a player's avatar. A positive index is a picture of the server, which is downloaded once and then kept on the
/// device; a negative one is the face of story character ~index, and 0 is the default picture.
class UiAvatarLoader final : public Component {
public:
    /// Whether the picture arrived. It is called only for a positive index, only while the widget exists, and only for
    /// the picture that was asked for last. May be empty.
    using Callback = std::function<void(bool)>;
    /// The cached picture.
    using ImageInfo = AvatarFile::ImageInfo;

    UiAvatarLoader& Setup(int index, Callback callback = {});
    UiAvatarLoader& Setup(Shared<Sprite> sprite);
    UiAvatarLoader& ResetImage();
    /// After that many tenths of a second of real time, so that the rows of a list do not all download at once.
    void SetupWithDelay(int decisecondDelay, int index, Callback callback = {});
    /// After a failure the widget goes on showing what it showed.
    void LoadImage(int index, Callback callback);

    // A texture is null when there is none to be had.
    static void GetRemoteTexture(int index, std::function<void(Shared<Texture>)> callback);
    static Shared<Texture> LoadFromFile(int id);
    static void SaveToFile(int id, const Texture& texture);

private:
    Task SetupLater(float seconds, int index, Callback callback);
    void Finish(const Shared<Texture>& texture, const Callback& callback);
    void ShowIndicator(bool isShown);

    /// Counts the pictures that were asked for, so that a slow one cannot replace a later one.
    int requests = 0;

    Ref<Image> avatarImage;
    Ref<SceneObject> loading;
    HALVIK_FIELDS(UiAvatarLoader, Component, avatarImage, loading)
};
