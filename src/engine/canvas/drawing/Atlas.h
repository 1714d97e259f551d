#pragma once

#include "engine/canvas/Font.h"
#include "engine/render/Texture.h"

inline namespace Engine {

/// The one texture from which nearly all of the interface is drawn: a white patch, every glyph in use, and every sprite
/// that is seen small, each reduced to about the size at which it is seen. Nothing is freed singly: when it is full,
/// the canvas clears it and builds the frame again. Main thread only.
class Atlas {
public:
    /// Empty for what has no pixels, or found no room.
    struct Entry {
        /// For a glyph, from the start of its baseline.
        Rect pixels;
        Rect uv;
    };

    static constexpr int Side = 2048;
    static constexpr Vec2 WhiteUv{2.0f / Side};

    static Atlas& Get();
    /// Whether a texture is seen small enough to be kept here, at that reduction, and does not change.
    static bool Takes(const Texture& texture, float reduction);

    const Shared<Texture>& GetTexture() const { return texture; }
    const Entry& Glyph(const Font::Glyph& glyph, const Font::Pen& pen);
    /// The reduction is pixels on the screen to one of the texture.
    const Entry& Picture(const Texture& source, float reduction);

    bool HasOverflowed() const { return hasOverflowed; }
    void Clear();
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

    struct Shelf {
        Vec2i next;
        int height;
    };

    Atlas();
    std::optional<Vec2i> Allocate(Vec2i size);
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
    std::vector<Shelf> shelves;
    bool hasOverflowed = false;
    std::uint64_t clearings = 0;
};

} // namespace Engine
