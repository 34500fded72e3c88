// Which desktop theme icon each main-window command shows. The names are
// freedesktop icon names, so any installed theme can supply them; a command
// without an icon in the theme keeps its caption and tooltip only.
#pragma once

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QString>

namespace vlm {

inline const QHash<QString, QString>& ActionIconNames() {
  static const QHash<QString, QString> names{
      {"actNewProject", "document-new"},        {"actQuickSave", "document-save"},
      {"actSaveAs", "document-save-as"},        {"actExit", "application-exit"},
      {"actAbout", "help-about"},               {"actHelp", "help-contents"},
      {"actMinimizeRibbon", "go-up"},           {"actOnlinePreview", "internet-web-browser"},
      {"actOfflinePreview", "document-preview"}, {"actPreview", "document-preview"},
      {"actOnlineUpdate", "system-software-update"}, {"actProjectSettings", "document-properties"},
      {"actBuild", "run-build"},                {"actFullBuild", "run-build"},
      {"actFullBuildGraphics", "run-build"},    {"actPublish", "document-send"},
      {"actUpload", "go-up"},                   {"actReplace", "edit-find-replace"},
      {"actSearchProject", "edit-find"},        {"actBrokenLinks", "edit-link"},
      {"actOptions", "configure"},              {"actTemplateSettings", "preferences-desktop-theme"},
      {"actManageProjects", "folder-open"},     {"actProjectNotes", "view-pim-notes"},
      {"actInsertWidget", "insert-object"},     {"actLivePages", "view-refresh"},
      {"actMobilePages", "smartphone"},         {"actModeEdit", "document-edit"},
      {"actModeBrowse", "internet-web-browser"}, {"actModeAdmin", "preferences-system"},
      {"actModeTemplate", "preferences-desktop-theme"}, {"actSettingsPanel", "configure"},
      {"actToggleExplorer", "view-list-tree"},  {"actSupportForum", "help-contents"},
      {"actVersionInfo", "help-about"},         {"actWebsite", "internet-web-browser"},
      {"actBatchTemplates", "document-multiple"},
  };
  return names;
}

// Gives the action its theme icon when the theme has one.
inline void ApplyThemeIcon(QAction* action) {
  const QString name = ActionIconNames().value(action->objectName());
  if (name.isEmpty() || !QIcon::hasThemeIcon(name)) return;
  action->setIcon(QIcon::fromTheme(name));
  if (action->toolTip().isEmpty()) action->setToolTip(action->text());
}

}  // namespace vlm
