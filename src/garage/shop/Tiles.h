#pragma once

#include "engine/scene/Component.h"

/// Copies a list's inactive template to the end of that list, and shows the copy.
template <class Tile>
Tile& AddTile(const Ref<Tile>& tileTemplate)
{
    Tile& tile = Instantiate(*tileTemplate, tileTemplate->Owner().Parent());
    tile.SetActive(true);
    return tile;
}

/// Sets up one tile for each entry, and then destroys the template.
template <class Tile>
void FillWithTiles(const Ref<Tile>& tileTemplate, const auto& entries)
{
    for (const auto& entry : entries)
        AddTile(tileTemplate).Setup(entry);
    Destroy(tileTemplate->Owner());
}
