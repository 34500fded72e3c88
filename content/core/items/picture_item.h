// The HTML of a picture item: plain, linked and external pictures, the
// template's and CSS buttons, form buttons, plugin markers, scaled pictures,
// image maps, protected pictures and pictures in a framed box.
#pragma once
#include <string>

#include "document/core/document.h"

namespace vlm {

class ExportContext;

// Location is where the page finds the picture's file; empty: the picture
// file writer saves it and gives it.
void WritePictureItemHtml(ExportContext& context, const richdoc::Item& picture, std::string location, std::string& out);

}  // namespace vlm
