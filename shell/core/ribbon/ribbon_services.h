// What the ribbon's page, language and template commands ask of parts of the
// program that are built elsewhere: the site search and replace windows, the
// page dialogs, the special-page settings panel, the label editor and the
// template editing. Each owner installs its implementation; until then a
// command the user gave says in a message box that it is not in this
// version, and answers "cancelled"; services the program calls by itself
// say so in a message box once per session.
#pragma once
#include <optional>
#include <string>

namespace vlm {

// What the label editor edits: one label set of one language.
struct LabelSetRequest {
  std::string definitionFile;   // "months.ini" ...
  std::string languageSetFile;  // "global_lang_set.txt" or "global_lang_set.txt.uni"
  std::string keySection;       // "keys_months" ...
  std::string value;            // the language's current set, UTF-8
  int languageIndex = 0;        // 0-based position in the language list
  int charset = 0;              // Windows charset of the texts; -1 for UTF-8
};

// Where the editable-images window opens and what it shows.
struct EditableImagesRequest {
  int field = 0;        // Tag of the EDITABLEIMAGES field
  std::string mapName;  // the image map clicked in the page view; "" takes the field's
  bool settingsOnly = false;
  bool footer = false;
  bool atCursor = false;  // opens at x, y (screen) instead of centred
  int x = 0, y = 0;
};

// The page protection dialog's input: its answer is the new protection
// state, or nothing when cancelled.
struct PageProtectionRequest {
  int pageType = 0;
  int pageId = 0;
  bool settingsProtected = false;
};

// The page background dialog: the body tag, the page folder as a relative
// address and the page id; its answer is the new body tag.
struct PageBackgroundRequest {
  std::string bodyTag;
  std::string folder;
  int pageId = 0;
};

class RibbonServices {
 public:
  virtual ~RibbonServices() = default;

  // --- Page editor commands (search, replace, keywords, page dialogs).
  virtual void ShowSiteSearch();
  virtual void ShowReplaceDialog();
  virtual void ShowKeywordsDialog();
  virtual void ShowAdvancedPageSettings();
  virtual std::optional<bool> EditPageProtection(const PageProtectionRequest& request);
  virtual std::optional<std::string> EditPageBackground(const PageBackgroundRequest& request);
  virtual void OpenMobilePageEditor();

  // --- The special-page settings panel of the current page; the language
  // index is the page language's 1-based position (0: not found).
  virtual void LoadSpecialPageSettings(int pageType, int pageId, const std::string& fileName, const std::string& folder,
                                       int languageIndex, int charset);
  // True when changed settings were written.
  virtual bool SaveSpecialPageSettings();
  virtual void CloseSpecialPageSettings();

  // --- Special pages: the label editor answers the new set, or the value it
  // was given when cancelled; registration labels kept for the next build.
  virtual std::string EditLabelSet(const LabelSetRequest& request);
  virtual void ClearRegistrationLabels();

  // --- Template and style editing.
  virtual void OpenTemplateEditor(int tab, int element, int variant);
  virtual void CloseTemplateEditor();
  virtual void OpenEditableImages(const EditableImagesRequest& request);
  virtual void CloseEditableImages();
  // The template gallery; true when another template was chosen.
  virtual bool SelectWebTemplate();
  virtual void RegenerateBannerImages();
  // The title picture settings of the headline (code 0) or the slogan.
  virtual std::string GetSiteTitleImage(int elementCode);

 protected:
  // Says in a message box, once per session and service, that it is not built.
  static void NotBuilt(const char* service);
};

RibbonServices& ribbonServices();
RibbonServices* setRibbonServices(RibbonServices* services);  // nullptr: back to the defaults

}  // namespace vlm
