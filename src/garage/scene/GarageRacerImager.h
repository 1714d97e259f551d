#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

inline namespace Engine {
class Camera;
}
class RacerCustomData;
class RacerPresenter;

/// Photographs racers for lists and popups. Each picture is taken by a copy of an imager template, far above the scene,
/// that lives only for the shot. Sizes are interface units; a picture has twice as many pixels each way.
///
/// Every picture stays on the graphics device, where it was developed, and has no copy in memory. An opaque one is also
/// kept in the cache folder (see RacerPictureFiles), which a later launch reads instead of taking it again; the device
/// may forget it while nothing draws it, and it is read again from its file when next drawn, or taken again after that
/// frame should the file be gone. A transparent one holds its colour as the interface blends it, not premultiplied, so
/// it is for drawing and not for reading back.
class GarageRacerImager final : public Component {
public:
    /// The size of the pictures that LoadCache prepares.
    static constexpr Vec2 ThumbnailSize{250, 175};

    /// Cached by racer and size: the look is used only when there is no picture yet.
    static Shared<Sprite> GetImageOpaque(int racerId, const RacerCustomData& custom, float width, float height);
    // These two are taken anew at every call, and freed with their last user. The first has no shadow.
    static Shared<Sprite> GetImageTransparent(int racerId, const RacerCustomData& custom, float width, float height);
    static Shared<Sprite> GetImageTransparentTemporary(int racerId, const RacerCustomData& custom, float width,
                                                       float height, int cameraId);

    static void RemoveImageOpaque(int racerId);
    static void RemoveImageTransparent(int racerId);

    /// Takes every racer's thumbnail over the next frames, or reads it from its file, then calls `next`, also after a
    /// failure.
    static void LoadCache(Action next);

private:
    /// When an opaque shot is copied into its picture. The copy waits until the device has drawn the shot, which by the
    /// end of the frame it has done meanwhile; that is only for a picture that nothing shows before then.
    enum class Development { AtOnce, AtEndOfFrame };

    struct Shot {
        int racerId = 0;
        const RacerCustomData& custom;
        Vec2i size;
        int cameraId = 0;
        bool hideShadow = false;
        /// Where an opaque shot is developed; a transparent one has none.
        Shared<RenderTexture> picture;
        Development development = Development::AtOnce;

        bool IsOpaque() const { return picture != nullptr; }
    };

    static Shared<Sprite> GetImageOpaque(int racerId, const RacerCustomData& custom, Vec2i size,
                                         Development development);
    /// Fills an opaque picture from its file, or else takes it.
    static void Fill(const Shot& shot);
    static Task TakeLater(int racerId, RacerCustomData custom, Vec2i size, std::weak_ptr<RenderTexture> picture);
    static Task CacheThumbnails(Action next);
    static Shared<Texture> Photograph(const Shot& shot);
    Shared<Texture> TakeAShot(const Shot& shot);
    void PoseRacer(const Shot& shot);
    Shared<Texture> Expose(const Shot& shot);

    Ref<Camera> photoCamera;
    /// Its children are the poses of the camera.
    Ref<SceneObject> cameras;
    Ref<RacerPresenter> racer;
    HALVIK_FIELDS(GarageRacerImager, Component, photoCamera, cameras)
};
