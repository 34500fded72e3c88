// The sitemap dialog: settings shown, the two link styles kept per tab, bold
// and italic kept, the tag written back; Cancel gives nothing.
#include "plugins/gui/widgets/sitemap_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>

#include "foundation/testing/gui/modal_responder.h"
#include "plugins/core/editing/plugin_editors.h"

namespace vlm {
namespace {

const std::string kSitemapTag =
    "%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params><smap_type>4</smap_type><smap_columns>2</smap_columns>"
    "<smap_column_width>120</smap_column_width><smap_target>_blank</smap_target><submenu_on>FALSE</submenu_on>"
    "<menu_on>TRUE</menu_on><smap_pagestyle>color:red;</smap_pagestyle>"
    "<smap_catstyle>padding:2px;font-style:italic;font-weight:bold;</smap_catstyle><pc_on>TRUE</pc_on>"
    "<smap_catstyleid>5</smap_catstyleid><smap_pagestyleid>7</smap_pagestyleid></params>&%";

TEST(SitemapDialog, ShowsSettingsAndKeepsBothLinkStyles) {
  testing::ModalResponder responder;
  Tfrm_sitemaps dialog;
  dialog.LoadParams(kSitemapTag);
  EXPECT_EQ(dialog.cmb_sitemaps->currentText(), "ABSITEMAP");
  EXPECT_TRUE(dialog.cmb_sitemapcolumns->isEnabled());
  EXPECT_FALSE(dialog.ed_column_width->isEnabled());
  EXPECT_EQ(dialog.cmb_sitemapcolumns->currentText(), "3");
  EXPECT_EQ(dialog.cmb_target->currentText(), "New Window");
  EXPECT_FALSE(dialog.chb_include_submenus->isChecked());
  EXPECT_FALSE(dialog.chb_current_menu_only->isChecked());
  EXPECT_TRUE(dialog.btn_bold->isChecked());
  EXPECT_TRUE(dialog.btn_italic->isChecked());
  EXPECT_EQ(dialog.ed_css->text(), "padding:2px;");
  EXPECT_EQ(dialog.cmb_sitemapfont_style->value(), 5);

  // The page links' record on its tab; the menu links' kept meanwhile.
  dialog.pc_styles->setCurrentIndex(1);
  EXPECT_EQ(dialog.ed_css->text(), "color:red;");
  EXPECT_FALSE(dialog.btn_bold->isChecked());
  dialog.btn_bold->setChecked(true);
  dialog.cmb_sitemaps->setCurrentText("FOOTERMAP");
  EXPECT_TRUE(dialog.ed_column_width->isEnabled());
  const std::string tag = dialog.Tag();
  EXPECT_EQ(tag,
            "%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params><smap_type>8</smap_type><smap_columns>2</smap_columns>"
            "<smap_column_width>120</smap_column_width><smap_target>_blank</smap_target>"
            "<submenu_on>FALSE</submenu_on><menu_on>TRUE</menu_on>"
            "<smap_pagestyle>color:red;font-weight:bold;</smap_pagestyle>"
            "<smap_catstyle>padding:2px;font-style:italic;font-weight:bold;</smap_catstyle><pc_on>TRUE</pc_on>"
            "<smap_catstyleid>5</smap_catstyleid><smap_pagestyleid>7</smap_pagestyleid></params>&%");
}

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
