// The mobile page editor's rules: what its two lists store in the page
// record, the colour behind its editor, and how its content becomes the
// page's mobile file (kept in tempmobile/ for later builds) and its preview.
#pragma once
#include <string>

#include "foundation/core/colours/colours.h"

namespace vlm {

namespace richdoc {
class Document;
}
class Dataset;
class TWebIni;

// Head Scripts without any detection marker, followed by the marker of the
// detection item (0 none, 1 "<!--iphone_detection-->", 2 "<!--mobile_detection-->").
std::string ScriptsWithMobileDetection(const std::string& scripts, int detectionItem);

// W_MOBILEON from the mobile menu item: 0 empty (the original page), 1 true
// (the mobile page), 2 false (left out). A table without the field keeps nothing.
void StoreMobileMenuOption(Dataset& page, int item);

// The page's mobile content background (its W_MOBILECSS "i_content" rule),
// else the page background of the project's mobile colours (field 7).
TColor GetMobileEditorColor(const TWebIni& settings, Dataset& page);

struct MobilePageWrite {
  bool ok = false;
  std::string file;     // the page written
  std::string message;  // why nothing was written
};

// Document as the mobile page of the record Pages stands on: its body into
// tempmobile/<folder><mobile file>, the finished page into web/<folder><mobile file>
// (the page naming rules keep both inside their folders).
MobilePageWrite WriteEditedMobilePage(TWebIni& settings, Dataset& pages, const richdoc::Document& document);

// Document finished as the record's mobile page in web/rnd/nfx.html.
MobilePageWrite WriteMobilePreview(TWebIni& settings, Dataset& pages, const richdoc::Document& document);

}  // namespace vlm
