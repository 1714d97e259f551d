/*
 * Creates its caption in OnCreate, ready for SetPlateText to fill.
 */
#include "race/car/PlatePresenter.h"

#include "core/helpers/CoreEx.h"
#include "data/config/GlobalFactory.h"
#include "engine/canvas/TextMesh.h"

HALVIK_REGISTER(PlatePresenter)

void PlatePresenter::OnCreate()
{
    caption = GlobalFactory::CreateRacerPlate(&Owner());
}

void PlatePresenter::SetPlateText(const std::string& text)
{
    constexpr int LongestText = 11;
    // The text is cut before Persian converts it, so the limit applies to the original name.
    caption->text = CoreEx::Persian(CoreEx::SubString(text, 0, LongestText));
}
