/*
 * Passes calls from the site model on to the main window, its ribbon and status bar, the page
 * view, and panels or actions looked up by object name. Calls for the page settings controls are
 * dropped until SetPageSettings has supplied them, and lookups that find nothing are mostly
 * ignored too. The port itself keeps little state: the depth of busy requests and the id of the
 * page whose special settings were last loaded. The window and page view are held by reference, so
 * both must outlive the port.
 */
#include "shell/gui/window/shell_window_port.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <tuple>

#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "shell/gui/pageview/shell_page_view.h"
#include "shell/gui/ribbon/page_settings_ribbon.h"
#include "shell/gui/ribbon/settings_panel_binder.h"
#include "shell/gui/ribbon/shown_language.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/page_area_host.h"
#include "shell/gui/window/ribbon_bar.h"
#include "shell/gui/window/shell_status_bar.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/dialogs/project_panels.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/gui/panels/favicon_panel.h"
#include "site/gui/panels/panel_fills.h"

namespace vlm {

void ShellWindowPort::ShowRibbonPage(const std::string& caption) {
  window_.Ribbon().ShowPage(QString::fromStdString(caption));
}

void ShellWindowPort::SetCaption(const std::string& caption) { window_.SetOwnCaption(caption); }

void ShellWindowPort::ResetMaximisedEditor() { pageView_.ResetEditorPanel(); }

// Qt stacks override cursors, so every push needs its own pop. After true, true, false the depth
// is 1 and the wait cursor stays; one more false brings back the previous cursor. A further false
// is ignored at depth 0, so it can't pop a cursor some other code has set.
void ShellWindowPort::SetBusyCursor(bool busy) {
  if (busy) {
    ++busyDepth_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0) {
    --busyDepth_;
    QApplication::restoreOverrideCursor();
  }
}

void ShellWindowPort::ApplyBidiMode(bool rightToLeft) {
  // This applies to the whole application, not just the main window; widgets given a direction of
  // their own keep it.
  QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void ShellWindowPort::RefreshRecentProjects() { window_.BuildRecentProjectsMenu(); }

void ShellWindowPort::ShowFirstToolbarPage() { window_.Ribbon().ShowFirstPage(); }

// Derived from the program's stage on each call, so there is no flag here to keep in step.
bool ShellWindowPort::UploadRunning() const { return ProjectStage() == kStageUploading; }

void ShellWindowPort::SetPageEditedCaption(const std::string& marker) {
  ShellStatusBar& status = window_.Status();
  if (AppState() != kProjectBound || marker == "empty") {
    status.SetPanelText(3, {});
    return;
  }
  // While the data set is busy, the caption and the stored mark stay as they are, and this marker
  // is not applied later.
  if (!IsDataSetIdle(dm().tabWeb)) return;
  const QSize view = window_.PageArea().size();
  status.SetPageEditedCaption(marker, view.width(), view.height());
}

void ShellWindowPort::ShowLanguageSettings(int languageIndex) {
  SetLanguagePageTag(languageIndex);
  ShowLanguageSettingsIn(window_, languageIndex);
}

void ShellWindowPort::UpdateTreeActions() { UpdateTreeActionsIn(window_); }

int ShellWindowPort::PageHeaderItem() const { return PageHeaderItemIn(window_); }

void ShellWindowPort::ShowMenuOptions(const MenuOptionsState& state) { ShowMenuOptionsIn(window_, state); }

void ShellWindowPort::ShowProjectOptions(const ProjectOptionsState& state) {
  ShowProjectOptionsIn(window_, state);
  // The sitemap switch follows the address as the panel shows it.
  if (pageSettings_) pageSettings_->ShowProjectUrl(state.siteUrl);
}
// The panel is looked up on every call, so it may be created after the port; until then the
// picture is dropped.
void ShellWindowPort::ShowFavicon(const std::string& pictureFile) {
  if (auto* panel = window_.findChild<FaviconPanel*>("panel_favicon")) panel->ShowPicture(pictureFile);
}

// A file that can't be loaded gives a null pixmap, which clears the icon instead of leaving the
// previous template's picture. Otherwise the picture is fitted within the icon size with its
// proportions kept: 400x200 in a 100x100 icon becomes 100x50.
void ShellWindowPort::ShowTemplatePicture(const std::string& pictureFile) {
  auto* picture = window_.findChild<QToolButton*>("ima_TemplateImage");
  if (!picture) return;
  const QPixmap shown(QString::fromStdString(pictureFile));
  picture->setIcon(shown.isNull()
                       ? QIcon()
                       : QIcon(shown.scaled(picture->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

int ShellWindowPort::FaviconSize() const {
  const TWebIni* settings = WebIni();
  // Without loaded settings the size is 16.
  return settings && settings->ICO_SCALE_SIZE == 1 ? 32 : 16;
}

void ShellWindowPort::ShowFileName(const std::string& fileName) {
  if (pageSettings_) pageSettings_->ShowFileName(fileName);
}

void ShellWindowPort::ShowPageFolder(const std::string& folder) {
  if (pageSettings_) pageSettings_->ShowPageFolder(folder);
}

void ShellWindowPort::ShowSitemapSettings(int frequencyItem, int priorityItem) {
  if (pageSettings_) pageSettings_->ShowSitemapSettings(frequencyItem, priorityItem);
}

void ShellWindowPort::ShowPageFlagStates(bool hiddenInMenu, bool templateHidden, bool archived) {
  if (pageSettings_) pageSettings_->ShowPageFlagStates(hiddenInMenu, templateHidden, archived);
}

void ShellWindowPort::ShowHiddenInMenuCaption(const std::string& caption, bool templateButtonEnabled) {
  if (pageSettings_) pageSettings_->ShowHiddenInMenuCaption(caption, templateButtonEnabled);
}

void ShellWindowPort::ShowPageProtection(bool isProtected) {
  if (pageSettings_) pageSettings_->ShowPageProtection(isProtected);
}

// The panel is told the type every time, but the services load only when the page id differs from
// the remembered one. Showing page 7 twice loads once; after CloseSpecialPageSettings resets the
// id to 0, showing page 7 loads again.
void ShellWindowPort::ShowSpecialPageSettings(int pageType) {
  if (pageSettings_) pageSettings_->ShowSpecialPageSettings(pageType);
  Dataset& page = dm().tabWeb;
  // The order matters: the record's fields are read only once the data set is known to be idle,
  // open and not empty.
  if (IsDataSetIdle(page) && page.Active() && !page.IsEmpty() &&
      page.FieldByName("W_ID").AsInteger() != specialPageId_) {
    // The id is stored before the load, so a repeated call for this page doesn't load again.
    specialPageId_ = page.FieldByName("W_ID").AsInteger();
    const TWebIni* settings = WebIni();
    // The stored language is decoded to UTF-8, then converted to UTF-16 for the lookup; without
    // settings the index falls back to 0.
    const int languageIndex = settings ? settings->GetLanguageIndex(codepage::Utf8ToUtf16(
                                             DecodePageText(page.FieldByName("W_LANGUAGE").AsString(), -1)))
                                       : 0;
    ribbonServices().LoadSpecialPageSettings(pageType, specialPageId_, GetPageFileName(page, &dm().tabWeb_clone, false),
                                             GetPageFolder(page, false), languageIndex, GetPageCharset(page));
  }
}

void ShellWindowPort::CloseSpecialPageSettings() {
  // Forgetting the id makes the next show load afresh, even for the same page.
  specialPageId_ = 0;
  ribbonServices().CloseSpecialPageSettings();
}

bool ShellWindowPort::SaveSpecialPageSettings() { return ribbonServices().SaveSpecialPageSettings(); }

void ShellWindowPort::EnablePageSettings(bool enabled) {
  if (pageSettings_) pageSettings_->EnablePageSettings(enabled);
}

void ShellWindowPort::EnablePageMenuHtml(bool enabled) {
  if (pageSettings_) pageSettings_->EnablePageMenuHtml(enabled);
}

void ShellWindowPort::ShowPageTexts() {
  if (pageSettings_) pageSettings_->ShowPageTexts();
}

void ShellWindowPort::ShowProjectUrl(const std::string& url) {
  if (pageSettings_) pageSettings_->ShowProjectUrl(url);
}

void ShellWindowPort::SetLanguagePageTag(int tag) { SetShownLanguage(window_, tag); }

// Does nothing when the window has no binder under that name.
void ShellWindowPort::ApplyPendingSiteName() {
  if (auto* binder = window_.findChild<SettingsPanelBinder*>("SettingsPanelBinder")) binder->ApplyPendingSiteName();
}

void ShellWindowPort::ShowPageUseMenus(bool searchEnabled, bool searchChecked, bool profileChecked, bool errorEnabled,
                                       bool errorChecked) {
  // The search and profile actions share one enabled flag; only the error action has its own.
  const std::tuple<const char*, bool, bool> states[] = {{"actUseAsSearch", searchEnabled, searchChecked},
                                                        {"actUseAsProfile", searchEnabled, profileChecked},
                                                        {"actUseAsError", errorEnabled, errorChecked}};
  for (const auto& [name, enabled, checked] : states)
    if (QAction* action = window_.findChild<QAction*>(name)) {
      action->setEnabled(enabled);
      // setChecked emits toggled when the state changes but not triggered, so refreshing the marks
      // doesn't run slots connected to triggered.
      action->setChecked(checked);
    }
}

// The mode is kept by the page view alone, and EditingMode reads it back from there.
void ShellWindowPort::SetEditingMode(int mode, bool postFirst) { pageView_.SetEditingMode(mode, postFirst); }

int ShellWindowPort::EditingMode() const { return pageView_.EditingMode(); }

void ShellWindowPort::Relayout() { pageView_.Relayout(); }

void ShellWindowPort::BrowseLoadPage(const std::string& folder, const std::string& fileName) {
  pageView_.BrowseLoadPage(folder, fileName);
}

}  // namespace vlm
