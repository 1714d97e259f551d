#include "core/helpers/ImageEx.h"

namespace ImageEx {

Image& SetColorAlpha(Ref<Image> image, float alpha)
{
    image->color.a = alpha;
    return *image;
}

Image& SetFillAmount(Ref<Image> image, double value, double max)
{
    image->fillAmount = max == 0 ? 0 : static_cast<float>(Clamp(value / max, 0, 1));
    return *image;
}

} // namespace ImageEx
