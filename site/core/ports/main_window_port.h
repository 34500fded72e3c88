// What the site model asks of the main window without knowing it: the shell
// installs its implementation; the headless default does nothing.
#pragma once
#include <string>

namespace vlm {

struct MenuOptionsState;
struct ProjectOptionsState;

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  // Makes the ribbon page with this caption the active one.
  virtual void ShowRibbonPage(const std::string& caption);

  // --- Opening and closing projects.
  virtual void SetCaption(const std::string& caption) {}
  virtual void SetBusyCursor(bool busy) {}
  virtual void RefreshRecentProjects() {}
  // The language settings page's tag: -1 shows no language.
  virtual void SetLanguagePageTag(int tag) {}
  // Application, window and page editor right-to-left or left-to-right.
  virtual void ApplyBidiMode(bool rightToLeft) {}
  virtual void ResetMaximisedEditor() {}
  virtual void ShowFirstToolbarPage() {}
  // The three page-menu HTML controls.
  virtual void EnablePageMenuHtml(bool enabled) {}
  // Shows a picture file as the template's picture ("" shows none).
  virtual void ShowTemplatePicture(const std::string& pictureFile) {}
  // Offers to save unsaved project notes before the project closes.
  virtual void CheckProjectNotes() {}
  // Closes the windows that work on the project's files (the template
  // editor, a special page's settings tab), each with its own save question;
  // the project is still the open one.
  virtual void CloseProjectWindows() {}
  // Shows a picture file in the favicon preview.
  virtual void ShowFavicon(const std::string& pictureFile) {}
  // The favicon size choice: 16 or 32 pixels.
  virtual int FaviconSize() const { return 16; }
  // The project panels: menu options (with the page header list's selection
  // they start from) and project options.
  virtual int PageHeaderItem() const { return -1; }
  virtual void ShowMenuOptions(const MenuOptionsState& state) {}
  virtual void ShowProjectOptions(const ProjectOptionsState& state) {}

  // --- The page editor and the window's state.
  virtual bool EditorExists() const { return false; }
  // Detaches the page editor from the page table and attaches it again.
  virtual void BindEditor(bool bound) {}
  virtual bool UploadRunning() const { return false; }
  // "#" marks the page edited, "x" keeps the marker, anything else clears it.
  virtual void SetPageEditedCaption(const std::string& marker) {}
  // Applies a site name edited but not yet applied.
  virtual void ApplyPendingSiteName() {}
  virtual void SetEditingMode(int mode, bool flag) {}
  virtual int EditingMode() const { return 0; }
  virtual void Relayout() {}

  // --- Panels that follow the current record.
  // Saves the special-page settings panel when it holds unsaved changes;
  // true when it saved.
  virtual bool SaveSpecialPageSettings() { return false; }
  virtual void ShowSpecialPageSettings(int pageType) {}
  virtual void CloseSpecialPageSettings() {}
  // Reloads the macros and fields palette when it is visible.
  virtual void LoadFieldsPalette(int pageType, int pageId, int linkedType) {}
  virtual void ShowPageProtection(bool isProtected) {}
  virtual void ShowPageFlagStates(bool hiddenInMenu, bool templateHidden, bool archived) {}
  virtual void UpdateTreeActions() {}
  virtual void SetPicturePrefixes(const std::string& pasted, const std::string& imported) {}
  // A footer hides the page settings (toolbars with MOBILE_V20, else the tab)
  // and the template mode; any other page shows them again.
  virtual void ShowFooterControls(bool footer, bool hideToolbars, bool editModeFlag) {}
  virtual void ShowPageFolder(const std::string& folder) {}
  virtual void ShowFileName(const std::string& fileName) {}
  virtual void ShowSitemapSettings(int frequencyItem, int priorityItem) {}
  virtual void ShowHiddenInMenuCaption(const std::string& caption, bool templateButtonEnabled) {}
  // BodyTag is the page's, or the footer style for a footer; None: no background.
  virtual void ShowPageBackground(const std::string& bodyTag, const std::string& folder, bool none) {}
  virtual void DisableUndoRedo() {}
  virtual void FocusEditorWhenAsked() {}
  virtual void ClearLinkHint() {}
  virtual void ShowPageUseMenus(bool searchEnabled, bool searchChecked, bool profileChecked, bool errorEnabled,
                                bool errorChecked) {}
  virtual void ShowRestoreFromBackup(bool available) {}
  virtual void SetEditorHelpContext(int context) {}
  virtual void OfferRootFolder(bool offered) {}
  virtual void ApplyPageCharset(int charset) {}
  // A page whose own text styles were re-mapped while it loaded is put in
  // edit, so the next post stores it; the mark is cleared.
  virtual void ApplyRemappedPageStyles() {}
  // The page's texts in the data-aware boxes of the page settings.
  virtual void ShowPageTexts() {}

  // --- Ribbon tabs and the browse view, driven by the page tree.
  virtual bool LanguageSettingsShown() const { return false; }
  virtual void EnablePageSettings(bool enabled) {}
  virtual void ShowLanguageSettings(int languageIndex) {}
  virtual void ActivateLanguageSettings() {}
  virtual void BrowseLoadPage(const std::string& folder, const std::string& fileName) {}

  // --- The project settings dialog.
  // The ribbon's project URL field takes the address saved by the dialog.
  virtual void ShowProjectUrl(const std::string& text) {}
};

MainWindowPort& mainWindowPort();
MainWindowPort* setMainWindowPort(MainWindowPort* port);

// Tells the user that the site address is not set and turns the ribbon to
// the project settings.
void ShowSiteUrlMissing();

}  // namespace vlm
