// Which desktop theme icon each main-window command and formatting button shows. The names are
// freedesktop icon names, so any installed theme can supply them; a command
// without an icon in the theme keeps its caption and tooltip only.
#pragma once

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QToolButton>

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
      // The page editor's formatting buttons.
      {"tb_bold", "format-text-bold"},          {"tb_italic", "format-text-italic"},
      {"tb_left", "format-justify-left"},       {"tb_center", "format-justify-center"},
      {"tb_right", "format-justify-right"},     {"tb_justify", "format-justify-fill"},
      {"tb_link", "insert-link"},               {"tb_fontcolor", "format-text-color"},
      {"tb_lists", "format-list-ordered"},      {"tb_bullets", "format-list-unordered"},
      {"tb_texttoqr", "view-barcode-qr"},       {"tb_texttobutton", "insert-button"},
      {"tb_styles", "draw-text"},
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

// Gives a button without a command behind it its theme icon; where the
// theme has none it keeps its caption.
inline void ApplyThemeIcon(QToolButton* button) {
  const QString name = ActionIconNames().value(button->objectName());
  if (name.isEmpty() || !QIcon::hasThemeIcon(name)) return;
  button->setIcon(QIcon::fromTheme(name));
}

}  // namespace vlm
