#pragma once

#include "core/screens/Base.h"
#include "race/car/IRacerPart.h"

inline namespace Engine {
class TextMesh;
}

/// The number plate, which shows the driver's name.
class PlatePresenter final : public Base, public IRacerPart {
public:
    void SetPlateText(const std::string& text) override;

private:
    void OnCreate() override;

    Ref<TextMesh> caption;
};
