/*
 * Collects the exhibits that static initialisers register, and turns an exhibit's pixels into PNG
 * files. Sheets are pasted together here and then saved like any single picture.
 */
#include "gallery/Gallery.h"

#include "engine/base/Files.h"

#include <algorithm>

bool Gallery::Add(Exhibit exhibit)
{
    Exhibits().push_back(std::move(exhibit));
    return true;
}

std::vector<Gallery::Exhibit>& Gallery::Exhibits()
{
    // Created on first use, so the list exists however early another source file's static
    // initialiser calls Add.
    static std::vector<Exhibit> exhibits;
    return exhibits;
}

void Gallery::Save(const Pixels& pixels, std::string_view view) const
{
    const std::string sized = size == DefaultSize ? "" : fmt::format("-{}x{}", size.x, size.y);
    const std::string file =
        fmt::format("{}/{}{}{}{}{}.png", folder, name, view.empty() ? "" : "-", view, sized, isPersian ? ".fa" : "");
    if (Files::Write(file, pixels.EncodePng()))
        fmt::print("{}\n", file);
}

void Gallery::SaveSheet(const std::vector<Pixels>& pictures, int columns, std::string_view view) const
{
    constexpr std::ptrdiff_t Channels = 4;
    // An empty list throws here. The first picture's size is used for every cell.
    const Vec2i cell = pictures.at(0).size;
    const int count = static_cast<int>(pictures.size());
    // Rounds up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    Pixels sheet{cell * Vec2i{columns, rows}};
    sheet.rgba.resize(Channels * sheet.size.x * sheet.size.y);
    for (int index = 0; index < count; ++index) {
        // The first row gets the highest y: of 7 pictures in 3 columns, index 4 lands in column 1,
        // row 3 - 1 - 1 = 1.
        const Vec2i corner = cell * Vec2i{index % columns, rows - 1 - index / columns};
        for (int y = 0; y < cell.y; ++y)
            std::copy_n(pictures[index].rgba.begin() + Channels * y * cell.x, Channels * cell.x,
                        sheet.rgba.begin() + Channels * ((corner.y + y) * sheet.size.x + corner.x));
    }
    Save(sheet, view);
}
