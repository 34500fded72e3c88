// What closing the template editor does with its edits: the files it writes
// (the page frame, the style sheet and the user's own rules, the text
// styles, the element blocks, the administration style sheet), the project
// settings that follow, and the build the change needs; and the work files
// the editor's preview leaves in the template folders, removed in any case.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "templates/core/site_title/site_title_settings.h"
#include "templates/core/template_editor/element_blocks.h"

namespace vlm {

class TWebIni;

// The editor's texts and change marks.
struct TemplateEditorEdits {
  std::string css;                          // the CSS editor's text
  std::string defaultStyles;                // template/styles.def
  std::string html;                         // the HTML editor's text
  std::string loadedHtml;                   // as loaded
  std::optional<std::string> textStyles;    // when they were loaded
  std::string adminCss;                     // as the editor shows it ("url(" relative to the template)
  std::string adminPreset;                  // the chosen administration layout
  std::array<std::string, 4> chartColours;  // six hex digits each, or all empty
  std::array<std::string, kElementBlockCount> blocks;
  std::array<bool, kElementBlockCount> blockChanged{};
  bool cssChanged = false;
  bool blocksChanged = false;
  bool adminCssChanged = false;
  SiteNameEdits siteName;  // taken from the website title settings
  bool siteNameChanged = false;
  bool elementRebuild = false;  // the element panel asked for a rebuild
  bool menuLayoutChosen = false;
  std::vector<std::string> editedMenuImages;  // menu pictures recoloured
};

// What saving asks of the running program.
class TemplateEditorServices {
 public:
  virtual ~TemplateEditorServices() = default;
  virtual void BuildSite() = 0;  // a plain build
  virtual void PrepareProject(bool elementRebuild) = 0;
  virtual bool RefreshProjectFonts() = 0;  // true when the fonts changed
  virtual void ShowPageBackground() = 0;   // the page editor shows the template's
  virtual void ReloadBrowsePage() = 0;
  virtual void RegeneratePageHeaderImages() = 0;
  virtual void RefreshMenus() = 0;
  virtual void UpdateEditorLayout() = 0;
  // The website title settings; true when the site needs a rebuild.
  virtual bool SaveSiteNameSettings(const SiteNameEdits& edits) = 0;
};

// True when closing has something to save.
bool TemplateEditsPending(const TemplateEditorEdits& edits);

struct TemplateSaveResult {
  bool saved = true;
  std::string failedFile;  // the file that could not be written
};

// Writes every changed file first; when one cannot be written (a write
// error, or a file the user made read-only) nothing is built and the failed
// file is named. Then the settings and the build the change needs.
TemplateSaveResult SaveTemplateChanges(TWebIni& settings, const TemplateEditorEdits& edits,
                                       TemplateEditorServices& services);

// The page's background from the edited style sheet: the "#page_bg" rule's
// when the template has one, else the "#xm1" rule's, in the program's form.
std::string TemplatePageBackground(const std::string& css, const std::string& defaultStyles);

// Closing: the preview and work files go, the element panel's pictures of
// the button and page header blocks, and a newly chosen menu layout's
// pictures are copied into the site.
void RemoveTemplateEditorWorkFiles(const TWebIni& settings, const TemplateEditorEdits& edits);

// Closing: recoloured menu pictures are put back from their backups unless
// Kept, and reach the site as they then are.
void SettleEditedMenuImages(const TWebIni& settings, const TemplateEditorEdits& edits, bool kept);

}  // namespace vlm
