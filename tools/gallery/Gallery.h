#pragma once

#include "driver/GameDriver.h"

/// Adds an exhibit: GALLERY_EXHIBIT(Cars) { Driver driver{gallery.DriverOptions()}; …; gallery.Save(driver); }
/// It runs in a process of its own. For a screen of the game, see GalleryScreen.h.
#define GALLERY_EXHIBIT(name) GALLERY_EXHIBIT_IN(name, false)

/// The same, run once for each language.
#define GALLERY_LOCALISED_EXHIBIT(name) GALLERY_EXHIBIT_IN(name, true)

#define GALLERY_EXHIBIT_IN(name, isLocalised)                                                                          \
    static void Exhibit##name(const Gallery& gallery);                                                                 \
    [[maybe_unused]] static const bool hasExhibit##name = Gallery::Add({#name, isLocalised, Exhibit##name});           \
    static void Exhibit##name(const Gallery& gallery)

/// One run of one exhibit: what it is asked to show, and where its pictures go.
struct Gallery {
    struct Exhibit {
        std::string name;
        bool isLocalised;
        void (*show)(const Gallery&);
    };

    static bool Add(Exhibit exhibit);
    static std::vector<Exhibit>& Exhibits();

    static constexpr Vec2i DefaultSize{1280, 720};

    Driver::Options DriverOptions() const { return {.hasGraphics = true, .size = size}; }
    /// A veteran's game, driving the chosen car.
    GameDriver::Options GameOptions() const { return {.car = car, .driver = DriverOptions()}; }
    /// The picture is named after the exhibit, the view, a size other than the default and the language.
    void Save(Driver& driver, std::string_view view = {}) const { Save(driver.Screenshot(), view); }
    void Save(const Pixels& pixels, std::string_view view = {}) const;
    /// Pictures of one size, side by side in rows.
    void SaveSheet(const std::vector<Pixels>& pictures, int columns, std::string_view view = {}) const;

    std::string name;
    std::string folder;
    Vec2i size;
    bool isPersian = false;
    /// What the player drives in the game's screens and races.
    std::optional<int> car;
    /// The one map to show, where an exhibit shows maps.
    std::optional<int> map;
};
