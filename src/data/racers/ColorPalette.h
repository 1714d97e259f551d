#pragma once

#include "engine/base/Types.h"

/// The paints of racers and traffic.
class ColorPalette final : public Asset {
public:
    struct GameColor {
        int id = 0;
        Color color = Color::White;
        Color gloss = Color::White;
        HALVIK_RECORD(GameColor, id, color, gloss)
    };

    /// The rule by which the glosses are authored: none for a grey, else the pure hue, strongest for middling values.
    static Color ComputeGloss(Color color, const Curve& glossCurve);

    // Both give mid grey for an unknown id.
    Color GetColorById(int id) const { return Find(id).color; }
    Color GetGlossById(int id) const { return Find(id).gloss; }

    /// From a colour's hue to that of its gloss.
    Curve glossCurve = Curve::Linear({{0, 0}, {1, 1}});
    std::vector<GameColor> sharedColors;

private:
    GameColor Find(int id) const;

    HALVIK_FIELDS(ColorPalette, Asset, glossCurve, sharedColors)
};
