// The pictures and settings texts behind the template element panel: a
// button or header picture is a background in up to three parts (left cap
// "l_<bg>", stretched middle "<bg>", right cap "r_<bg>") with a caption the
// text-image renderer draws. The template's own parts are kept once as
// ".def" copies beside them; the user's parts live as ".usr" files in
// template_user/images/ and are copied over the template copy's while the
// panel edits them. Ready-made button layouts come from the program's
// patterns/images/ with their settings in bflayouts.ini.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class TWebImageIni;

// Where an element's pictures live.
struct ElementFolders {
  std::string templateImages;  // <project>template/images/
  std::string userFolder;      // <project>template_user/
  std::string userImages;      // <project>template_user/images/
};

// The caption the preview draws before " test caption", by element index.
std::string ElementPreviewName(int index);
// Button and page header (0 and 1) have background parts to choose; the
// three menu levels (2 to 4) have a hover picture instead.
inline bool ElementHasBackgroundPanel(int index) { return index == 0 || index == 1; }
inline bool ElementHasHoverImage(int index) { return index >= 2 && index <= 4; }

// The hover background: DUALSTATEBUTTONSIMAGEPATH, or the background with
// "_over" before its extension when both are the same.
std::string ElementHoverName(const std::string& background, const std::string& hover);

// When the panel opens on a background: the template's parts are saved once
// as ".def" copies, and the user's ".usr" parts replace the template copy's.
// A name that is not a plain file name is left alone.
void PrepareElementPictures(const ElementFolders& folders, const std::string& background);

// The three parts to show, each "" when missing. From Folder (the layout
// pictures) when given; else a user part is copied to template_user/ and
// shown from there, and the template copy's part is the fallback.
struct ElementParts {
  std::string left, middle, right;
};
ElementParts FindElementParts(const ElementFolders& folders, const std::string& background,
                              const std::string& folder = {});

// The panel's settings text with Hover as the hover picture, except where
// the settings name the background itself as hover picture and the user has
// a background of their own; the background is always on.
std::string ElementSettingsText(TWebImageIni& settings, const ElementFolders& folders, const std::string& hover);

// The layouts of the patterns folder: its *.png pictures other than caps
// ("l_", "r_") and hover pictures ("_over").
std::vector<std::string> ButtonLayoutNames(const std::string& patternsFolder);
// A layout's settings: its bflayouts.ini block, else the current settings
// with only the background changed to the layout's picture.
std::string ButtonLayoutSettings(const std::string& patternsFolder, const std::string& layout,
                                 const std::string& current);
// Applying a layout to the element whose background is Background: the
// layout's picture and caps become the user's parts under the element's
// name (keeping its base, taking the layout's extension), and the answer
// is the layout's settings naming that background, drawn without the
// smoothing the layout may ask for.
std::string ApplyButtonLayout(const std::string& patternsFolder, const std::string& layoutSettings,
                              const std::string& background, const ElementFolders& folders);

}  // namespace vlm
