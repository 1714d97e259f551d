#pragma once

#include "engine/canvas/Font.h"
#include "engine/render/Texture.h"

inline namespace Engine {

/// The one texture from which nearly all of the interface is drawn: a white patch, every glyph in use, and every sprite
/// that is seen small, each reduced to about the size at which it is seen. Nothing is freed singly: when it is full,
/// the canvas clears it and builds the frame again, and it then has twice the rows, up to a square. As a scene loads it
/// starts over with the fewest rows, as the scene's interface is another. Main thread only.
class Atlas {
public:
    /// Empty for what has no pixels, or found no room.
    struct Entry {
        /// For a glyph, from the start of its baseline.
        Rect pixels;
        Rect uv;
    };

    /// Its width, and the most rows that it grows to.
    static constexpr int Side = 2048;
    /// Enough for home, every menu and a race, each alone.
    static constexpr int FewestRows = 1024;

    static Atlas& Get();
    /// Whether a texture is seen small enough to be kept here, at that reduction, and does not change.
    static bool Takes(const Texture& texture, float reduction);

    const Shared<Texture>& GetTexture() const { return texture; }
    /// The middle of the white patch.
    Vec2 WhiteUv() const { return Vec2{2} / Vec2{texture->Size()}; }
    const Entry& Glyph(const Font::Glyph& glyph, const Font::Pen& pen);
    /// The reduction is pixels on the screen to one of the texture.
    const Entry& Picture(const Texture& source, float reduction);

    bool HasOverflowed() const { return hasOverflowed; }
    /// After an overflow, also grows.
    void Clear();
    /// Clears it, back to the fewest rows.
    void StartOver();
    /// How many times it was cleared: what was placed under one count is not there under another.
    std::uint64_t Clearings() const { return clearings; }

private:
    struct Key {
        ObjectId asset;
        std::uint32_t index;
        std::uint64_t variant;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// Where the skyline of what is placed steps to another height, which holds up to the next step.
    struct Step {
        int x;
        int top;
    };

    Atlas();
    /// The lowest place where the size fits, the leftmost of those.
    std::optional<Vec2i> Allocate(Vec2i size);
    void SetRows(int rows);
    /// The picture includes a rim of one pixel, for filtering to reach into.
    Entry Store(const Pixels& picture, Vec2i corner = {});

    /// A large source's reduction, which is slow to make again when the atlas is cleared.
    struct Reduction {
        Pixels pixels;
        bool isDrawn = true;
    };

    Pixels Reduce(const Texture& source, const Key& key);

    Shared<Texture> texture;
    std::unordered_map<Key, Entry, KeyHash> entries;
    /// Kept for as long as they are drawn between one clearing and the next.
    std::unordered_map<Key, Reduction, KeyHash> reductions;
    std::vector<Step> skyline;
    bool hasOverflowed = false;
    std::uint64_t clearings = 0;
};

} // namespace Engine
