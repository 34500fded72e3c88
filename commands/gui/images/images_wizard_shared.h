// What the images wizard's dialog and the building of it share: the role
// under which its lists keep each picture's path, and its modes (those the
// mode button offers, with their captions, and all it knows).
#pragma once
#include <Qt>
#include <utility>

#include "imaging/core/images/resize_settings.h"

namespace vlm {

inline constexpr int kWizardPathRole = Qt::UserRole;

inline constexpr std::pair<int, const char*> kWizardModes[] = {
    {kImagesPictures, "Insert Pictures"}, {kImagesPopups, "Thumnbails/Popups"}, {kImagesSlideshow1, "Slideshow I"},
    {kImagesSlideshow3, "Slideshow III"}, {kImagesSlideshow4, "Slideshow IV"},  {kImagesMultibox, "Multibox"},
};

inline bool IsKnownWizardMode(int mode) { return (mode >= 1 && mode <= 8) || mode == 11 || mode == 12; }

}  // namespace vlm
