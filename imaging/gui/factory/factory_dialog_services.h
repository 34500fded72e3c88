// The image factory's dialogs behind the site's image factory port, for
// every layer that lets the user pick a picture.
#pragma once

namespace vlm {

// Installs the picture routines with the "Scale & Crop" dialog on top, and
// the text factory behind its Crop, Blend and Add Text; the
// program calls it once its windows can show.
void InstallImageFactoryDialogs();

}  // namespace vlm
