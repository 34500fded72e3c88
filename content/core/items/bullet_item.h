// Bullets: a picture of an editor image list in running text, written as
// the template's bullet picture or as a bullet of the program's strip.
#pragma once
#include <string>

#include "document/core/document.h"

namespace vlm {

class ExportContext;

// "vertical-align : <px>" for a bottom-aligned item shifted up or down; else "".
std::string ShiftedAlignCss(const richdoc::Item& item);
// " " and, with the image-dimension option and without NoSize, the size attributes.
std::string ExtraImageAttributes(const ExportContext& context, int width, int height, bool noSize);

// Style, alt, title, vertical-align and spacing of a bullet, with a blank on
// either side; "" when there is none.
std::string BulletAttributes(const richdoc::Item& bullet, bool useCss);

// Writes the bullet's "<img", saving its picture once per export.
void WriteBulletItemHtml(ExportContext& context, const richdoc::Item& bullet, std::string& out);

}  // namespace vlm
