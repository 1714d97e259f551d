#pragma once

#include "bake/car/Piece.h"

#include <string>

// What a vehicle is made from. Lengths are metres; a place along the vehicle is a fraction, 0 at the tail, 1 at the
// nose.

namespace Bake {

/// Keys of (place, value), joined by a smooth curve.
using Profile = std::vector<Vec2>;

/// The shape of the nose or the tail.
struct EndDesign {
    float corner = 0.2f;    ///< radius of the corners, seen from above
    float brow = 0.06f;     ///< radius of the upper edge, seen from the side
    float sweep = 0.12f;    ///< how far the corners lie behind the middle
    float rake = 0.06f;     ///< how far the top leans back
    float undercut = 0.05f; ///< how far the bottom is tucked in
    float lift = 0.03f;     ///< how far the floor rises
    float taper = 0.06f;    ///< the share of the width that is lost
    HALVIK_RECORD(EndDesign, corner, brow, sweep, rake, undercut, lift, taper)
};

struct CabinDesign {
    /// Foot of the rear window, rear and front edge of the roof, foot of the windscreen.
    Vec4 stations{0.15f, 0.3f, 0.52f, 0.7f};
    float height = 1.3f;
    Vec2 drop{0.05f};            ///< how far the roof's rear and front edges lie below its top
    float inset = 0.1f;          ///< from the flank to the foot of the side windows
    float lean = 0.38f;          ///< inward, for each metre of height
    float bow = 0.16f;           ///< how far the ends of the screens lie behind their middles
    float taper = 0.06f;         ///< the share of the width that is lost at the rear
    Vec2 windowEnd{0.24f, 0.3f}; ///< where the side glass ends, at its foot and at its top
    std::vector<float> pillars;
    float rearWindow = 0.12f; ///< the share of the rear slope that is metal below the glass; 1 for no glass
    Coat roof = Coat::Paint;
    Coat frame = Coat::Black;
    bool open = false; ///< only the windscreen stands
    HALVIK_RECORD(CabinDesign, stations, height, drop, inset, lean, bow, taper, windowEnd, pillars, rearWindow, roof,
                  frame, open)
};

/// The side from which trim is laid on, and what its two coordinates mean there. `Front` and `Rear`: shares of the half
/// width and of that end's height. `Side`: the place, and a share of the flank's height. `Bonnet` and `Deck`: a share
/// of the half width, and metres from the nose or the tail. `Roof`: a share of the half width, and of the roof's length
/// from its rear edge.
enum class View { Front, Rear, Side, Bonnet, Deck, Roof };

/// A figure on the body's skin, given for the right half: a box, a disc, a convex shape or a line.
struct Mark {
    Coat as = Coat::Black;
    Vec4 box{0};  ///< two opposite corners
    Vec3 disc{0}; ///< centre, and radius in metres
    Outline shape;
    Outline line;
    float width = 0.012f; ///< of a line
    float round = 0;      ///< corner radius
    float proud = 0;      ///< how far it stands out; negative for an opening
    float rim = 0;        ///< width of a border
    Coat rimAs = Coat::Black;
    int count = 1;
    Vec2 step{0};
    HALVIK_RECORD(Mark, as, box, disc, shape, line, width, round, proud, rim, rimAs, count, step)
};

/// A named feature that any body can wear, such as a pair of lamps or a bumper.
struct Trim {
    View view = View::Front;
    std::vector<Mark> marks;
    std::vector<Piece> pieces;
    HALVIK_RECORD(Trim, view, marks, pieces)
};

struct BodyDesign {
    float length = 4.1f;
    float width = 1.84f;
    float wheelbase = 2.55f;
    float frontOverhang = 0.8f;
    float wheelRadius = 0.34f;
    float tyreWidth = 0.25f;
    float clearance = 0.16f;
    float archGap = 0.04f;
    Profile belt;           ///< height of the shoulder, which also rises over the wheels where it must
    float crown = 0.05f;    ///< how far the middle of bonnet and deck lies above the belt
    float shoulder = 0.09f; ///< radius of the edge between flank and top
    float haunch = 0.03f;   ///< how far the waist is drawn in between the wheels
    float scallop = 0.025f; ///< depth of the hollow in the doors
    float flare = 0.02f;
    Coat arches = Coat::Paint;
    EndDesign nose;
    EndDesign tail;
    CabinDesign cabin;
    bool roofSpoiler = false; ///< spoilers go on the roof's rear edge, for want of a deck
    float plateHeight = 0.5f; ///< as a share of the tail's height
    std::vector<float> doors; ///< the rear edge of each door, from the front one backwards
    std::vector<std::string> trims;
    HALVIK_RECORD(BodyDesign, length, width, wheelbase, frontOverhang, wheelRadius, tyreWidth, clearance, archGap, belt,
                  crown, shoulder, haunch, scallop, flare, arches, nose, tail, cabin, roofSpoiler, plateHeight, doors,
                  trims)

    float Z(float place) const { return (place - 0.5f) * length; }
    float FrontAxle() const { return length / 2 - frontOverhang; }
    float RearAxle() const { return FrontAxle() - wheelbase; }
    float ArchRadius() const { return wheelRadius + archGap; }
};

/// Racers are seen from close by; traffic is many and far.
enum class Detail { Fine, Coarse };

} // namespace Bake
