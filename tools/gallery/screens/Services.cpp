/*
 * Reaches the popup through AdLogic's rewarded call with an empty argument.
 */
#include "gallery/GalleryScreen.h"
#include "services/ads/AdLogic.h"

GALLERY_SCREEN(Popup_Advert)
{
    AdLogic::ShowRewarded({});
}
