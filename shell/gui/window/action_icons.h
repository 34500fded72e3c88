// Which desktop theme icon each main-window command and formatting button shows. The names are
// freedesktop icon names, so any installed theme can supply them; a command
// without an icon in the theme keeps its caption and tooltip only.
#pragma once

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QToolButton>

class QWidget;

namespace vlm {

inline const QHash<QString, QString>& ActionIconNames() {
  static const QHash<QString, QString> names{
      {"actNewProject", "document-new"},
      {"actQuickSave", "document-save"},
      {"actSaveAs", "document-save-as"},
      {"actExit", "application-exit"},
      {"actAbout", "help-about"},
      {"actHelp", "help-contents"},
      {"actMinimizeRibbon", "go-up"},
      {"actOnlinePreview", "internet-web-browser"},
      {"actOfflinePreview", "document-preview"},
      {"actPreview", "document-preview"},
      {"actOnlineUpdate", "system-software-update"},
      {"actProjectSettings", "document-properties"},
      {"actBuild", "run-build"},
      {"actFullBuild", "run-build"},
      {"actFullBuildGraphics", "run-build"},
      {"actPublish", "document-send"},
      {"actUpload", "go-up"},
      {"actReplace", "edit-find-replace"},
      {"actSearchProject", "edit-find"},
      {"actBrokenLinks", "edit-link"},
      {"actOptions", "configure"},
      {"actTemplateSettings", "preferences-desktop-theme"},
      {"actManageProjects", "folder-open"},
      {"actProjectNotes", "view-pim-notes"},
      {"actInsertWidget", "insert-object"},
      {"actLivePages", "view-refresh"},
      {"actMobilePages", "smartphone"},
      {"actModeEdit", "document-edit"},
      {"actModeBrowse", "internet-web-browser"},
      {"actModeAdmin", "preferences-system"},
      {"actModeTemplate", "preferences-desktop-theme"},
      {"actSettingsPanel", "configure"},
      {"actToggleExplorer", "view-list-tree"},
      {"actSupportForum", "help-contents"},
      {"actToggleEditorPanel", "view-fullscreen"},
      {"actVersionInfo", "help-about"},
      {"actWebsite", "internet-web-browser"},
      {"actBatchTemplates", "document-multiple"},
      {"actSettingsPanel1", "document-send"},
      {"actSettingsPanel2", "preferences-system"},
      {"actSettingsPanel3", "text-x-script"},
      {"actSettingsPanel4", "server-database"},
      {"actSettingsPanel5", "document-save-all"},
      {"actSettingsPanel6", "preferences-other"},
      // Editing Tools.
      {"agb_Paste", "edit-paste"},
      {"mi_pasteAstext", "edit-paste"},
      {"action_edit_cut", "edit-cut"},
      {"action_edit_copy", "edit-copy"},
      {"Action_edit_undo", "edit-undo"},
      {"action_edit_redo", "edit-redo"},
      {"act_toolbar_url", "insert-link"},
      {"act_web_bookmark", "bookmark-new"},
      {"abtn_table", "insert-table"},
      {"abtn_blocks", "view-grid"},
      {"act_importdata", "document-import"},
      {"abtn_div", "view-split-left-right"},
      {"abtn_htabs", "tab-new"},
      {"abtn_vtabs", "view-list-details"},
      {"abtn_vlist", "view-list-text"},
      {"abtn_slidebar", "go-next-view"},
      {"abtn_accordion", "view-media-playlist"},
      {"act_web_addBitmap", "insert-image"},
      {"btn_menumorepictures", "image-x-generic"},
      {"btn_menuslideshow", "view-preview"},
      {"act_specialcharacters", "accessories-character-map"},
      {"act_horizontalrule", "insert-horizontal-rule"},
      {"act_loremipsum", "insert-text"},
      {"atb_html", "text-html"},
      {"btn_macrosfields", "code-context"},
      {"btn_inserbutton", "insert-button"},
      {"act_pagecontent_import", "document-import"},
      {"act_pagecontent_export", "document-export"},
      {"actBlankPage", "document-new"},
      // Page Settings.
      {"btn_addfolder", "folder-new"},
      {"btn_getkeywords", "tag"},
      {"btn_mobilepage", "smartphone"},
      {"btn_hiddentemplate", "view-hidden"},
      {"atb_edithtml", "text-html"},
      // A group of settings folded into a button shows its own.
      {"group_Menu Settings", "application-menu"},
      {"group_Language Settings", "preferences-desktop-locale"},
      {"group_Project URL", "globe"},
      {"group_Favicon (Site Icon)", "image-x-icon"},
      // Project Template.
      {"action_extra_webtemplate", "preferences-desktop-theme"},
      {"action_template_css", "text-css"},
      {"action_template_html", "text-html"},
      {"action_templatestyles", "format-text-code"},
      {"act_tp_templatebg", "fill-color"},
      {"action_template_pagebg", "color-management"},
      {"action_template_button", "insert-button"},
      {"action_template_pageheaders", "insert-image"},
      {"action_template_editfont", "preferences-desktop-font"},
      {"action_template_pagemenufont", "preferences-desktop-font"},
      {"action_template_headline", "format-text-uppercase"},
      {"act_tp_editableimages", "applications-graphics"},
      // The page editor's formatting buttons.
      {"tb_bold", "format-text-bold"},
      {"tb_italic", "format-text-italic"},
      {"tb_left", "format-justify-left"},
      {"tb_center", "format-justify-center"},
      {"tb_right", "format-justify-right"},
      {"tb_justify", "format-justify-fill"},
      {"tb_link", "insert-link"},
      {"tb_fontcolor", "format-text-color"},
      {"tb_lists", "format-list-ordered"},
      {"tb_bullets", "format-list-unordered"},
      {"tb_texttoqr", "view-barcode-qr"},
      {"tb_texttobutton", "insert-button"},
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

// Gives every button under Root its theme icon, by its command's or its own
// name; a button that showed its caption only shows the icon beside it.
void ApplyThemeIcons(QWidget& root);

}  // namespace vlm
