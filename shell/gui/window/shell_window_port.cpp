#include "shell/gui/window/shell_window_port.h"

#include <QApplication>
#include <QUrl>

#include "platform/dataset/busy_mark.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/page_area_host.h"
#include "shell/gui/window/ribbon_bar.h"
#include "shell/gui/window/shell_status_bar.h"
#include "site/core/project/program_state.h"
#include "site/core/table/tdm.h"
#include "site/gui/panels/panel_fills.h"

namespace vlm {

void ShellWindowPort::ShowRibbonPage(const std::string& caption) {
  window_.Ribbon().ShowPage(QString::fromStdString(caption));
}

void ShellWindowPort::SetCaption(const std::string& caption) { window_.SetRibbonCaption(caption); }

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
  QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void ShellWindowPort::RefreshRecentProjects() { window_.BuildRecentProjectsMenu(); }

void ShellWindowPort::ShowFirstToolbarPage() { window_.Ribbon().ShowFirstPage(); }

bool ShellWindowPort::UploadRunning() const { return ProjectStage() == kStageUploading; }

void ShellWindowPort::SetPageEditedCaption(const std::string& marker) {
  ShellStatusBar& status = window_.Status();
  if (AppState() != kProjectBound || marker == "empty") {
    status.SetPanelText(3, {});
    return;
  }
  if (!IsDataSetIdle(dm().tabWeb)) return;
  const QSize view = window_.PageArea().size();
  status.SetPageEditedCaption(marker, view.width(), view.height());
}

void ShellWindowPort::ShowLanguageSettings(int languageIndex) { ShowLanguageSettingsIn(window_, languageIndex); }

void ShellWindowPort::UpdateTreeActions() { UpdateTreeActionsIn(window_); }

int ShellWindowPort::PageHeaderItem() const { return PageHeaderItemIn(window_); }

void ShellWindowPort::ShowMenuOptions(const MenuOptionsState& state) { ShowMenuOptionsIn(window_, state); }

void ShellWindowPort::ShowProjectOptions(const ProjectOptionsState& state) { ShowProjectOptionsIn(window_, state); }

void NeutralPageView::NavigateBrowser(const std::string& url) {
  const QUrl address = QUrl::fromUserInput(QString::fromStdString(url));
  if (address.isLocalFile()) window_.PageArea().ShowPicture(address.toLocalFile());
}

}  // namespace vlm
