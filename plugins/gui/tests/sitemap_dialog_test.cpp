// The sitemap dialog: settings shown, the two link styles kept per tab, bold
// and italic kept, the tag written back; Cancel gives nothing.
#include "plugins/gui/widgets/sitemap_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/testing/gui/modal_responder.h"
#include "properties/gui/panels/panel_stack.h"
#include "plugins/core/editing/plugin_editors.h"

namespace vlm {
namespace {

// The cat style belongs to the menu links and the page style to the page links. They differ in
// border, padding, bold and italic, so a mix-up between the two tabs shows.
const std::string kSitemapTag =
    "%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params><smap_type>4</smap_type><smap_columns>2</smap_columns>"
    "<smap_column_width>120</smap_column_width><smap_target>_blank</smap_target><submenu_on>FALSE</submenu_on>"
    "<menu_on>TRUE</menu_on><smap_pagestyle>border:1px solid #ff0000;</smap_pagestyle>"
    "<smap_catstyle>padding:2px;font-style:italic;font-weight:bold;</smap_catstyle><pc_on>TRUE</pc_on>"
    "<smap_catstyleid>5</smap_catstyleid><smap_pagestyleid>7</smap_pagestyleid></params>&%";

// Edits one tab's style and the map type, then reads the written tag to see that the other tab's
// style was kept.
TEST(SitemapDialog, ShowsSettingsAndKeepsBothLinkStyles) {
  testing::ModalResponder responder;
  Tfrm_sitemaps dialog;
  dialog.LoadParams(kSitemapTag);
  EXPECT_EQ(dialog.cmb_sitemaps->currentText(), "ABSITEMAP");
  EXPECT_TRUE(dialog.cmb_sitemapcolumns->isEnabled());
  // The column width goes with the type: it is off for ABSITEMAP and turns on below for FOOTERMAP,
  // while the number of columns is open here.
  EXPECT_FALSE(dialog.ed_column_width->isEnabled());
  // The tag counts columns from zero, so a stored 2 shows as 3. ReadSitemapSettings gives 3 as
  // well.
  EXPECT_EQ(dialog.cmb_sitemapcolumns->currentText(), "3");
  EXPECT_EQ(dialog.cmb_target->currentText(), "New Window");
  EXPECT_FALSE(dialog.chb_include_submenus->isChecked());
  // The box says the reverse of the tag: menu_on TRUE means all menus, so "current menu only" is
  // off.
  EXPECT_FALSE(dialog.chb_current_menu_only->isChecked());
  EXPECT_TRUE(dialog.btn_bold->isChecked());
  EXPECT_TRUE(dialog.btn_italic->isChecked());
  EXPECT_NE(dialog.panels->CollectCss().find("2px"), std::string::npos) << dialog.panels->CollectCss();
  // Style number 5 shows as "normal" here, and that choice is written back as 0, not 5.
  EXPECT_EQ(dialog.cmb_sitemapfont_style->currentText(), "normal");

  // The page links' record on its tab; the menu links' kept meanwhile.
  dialog.pc_styles->setCurrentIndex(1);
  // Compared in lower case so that the letter case of the colour does not matter.
  EXPECT_NE(LowerAscii(dialog.panels->CollectCss()).find("#ff0000"), std::string::npos) << dialog.panels->CollectCss();
  // Bold is part of each tab's own record; the menu links' bold must not carry over to the page
  // links.
  EXPECT_FALSE(dialog.btn_bold->isChecked());
  dialog.btn_bold->setChecked(true);
  dialog.cmb_sitemaps->setCurrentText("FOOTERMAP");
  EXPECT_TRUE(dialog.ed_column_width->isEnabled());
  // Tag() is called with the page links' tab open, so it has to join that tab's controls with the
  // record kept for the menu links.
  const SitemapSettings back = ReadSitemapSettings(dialog.Tag());
  EXPECT_EQ(back.type, 8);
  EXPECT_EQ(back.columns, 3);
  EXPECT_EQ(back.target, "_blank");
  EXPECT_FALSE(back.submenus);
  EXPECT_TRUE(back.allMenus);
  EXPECT_TRUE(back.panelShown);
  EXPECT_NE(LowerAscii(back.pageStyle).find("#ff0000"), std::string::npos) << back.pageStyle;
  EXPECT_NE(back.pageStyle.find("font-weight:bold;"), std::string::npos) << back.pageStyle;
  EXPECT_NE(back.menuStyle.find("2px"), std::string::npos) << back.menuStyle;
  // The menu links keep italic and bold, although bold was switched only on the other tab.
  EXPECT_NE(back.menuStyle.find("font-style:italic;font-weight:bold;"), std::string::npos) << back.menuStyle;
  EXPECT_EQ(back.menuStyleId, 0);  // the style the list shows
}

// On Cancel this editor returns an empty string, unlike the frame and marquee editors, which
// return the old parameters.
TEST(SitemapDialog, EditorEntryGivesNothingOnCancel) {
  testing::ModalResponder responder;
  PluginEditRequest request;
  PluginEditorCall call{request};
  call.params = kSitemapTag;
  responder.Click("btn_Ok").Click("btn_Cancel");
  EXPECT_TRUE(EditSitemapPlugin(call).starts_with("%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params>"));
  EXPECT_EQ(EditSitemapPlugin(call), "");
  // A new widget starts as a vertical site map of all menus.
  Tfrm_sitemaps fresh;
  fresh.LoadParams("");
  EXPECT_EQ(fresh.cmb_sitemaps->currentText(), "VERTICAL");
  EXPECT_TRUE(fresh.chb_include_submenus->isChecked());
}

}  // namespace
}  // namespace vlm
