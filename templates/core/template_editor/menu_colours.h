// The colours of a menu picture: three bands of equal height stacked
// (passive, hover, active), read from the middle of each band and changed
// band by band, always from the unchanged backup copy kept beside it.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "foundation/core/colours/colours.h"
#include "imaging/core/pictures/picture.h"

namespace vlm {

// "images/mb.gif" keeps its backup as "images/mb.def.gif".
std::string MenuImageBackupPath(const std::string& image);

// The colour in the middle of each band; black for a missing picture.
std::array<TColor, 3> ReadMenuBandColours(const std::string& image);

// The picture drawn again from its backup (made first when missing) with
// every band that has a new colour tinted from its own colour to it, and
// saved under its own name and type. False when it cannot be read or written.
bool RecolourMenuImage(const std::string& image, const std::array<std::optional<TColor>, 3>& bandColours);

// The picture as shown written under its own name: ".png" as PNG, ".gif" as
// GIF. False for any other type and when it cannot be written.
bool SaveShownMenuImage(const std::string& image, const Picture& shown);

// The backup copied over the picture; false when there is no backup.
bool RestoreMenuImage(const std::string& image);

}  // namespace vlm
