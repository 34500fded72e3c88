// The social bookmarks dialog: a new box from its preset, services ticked in
// the list, the box's CSS from the panels, and the preview showing the box
// the build writes.
#include "plugins/gui/embeds/bookmarks_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/panels/panel_stack.h"

namespace vlm {
namespace {

std::vector<std::string> Ticked(const QListWidget& list) {
  std::vector<std::string> ids;
  for (int row = 0; row < list.count(); ++row)
    if (list.item(row)->checkState() == Qt::Checked) ids.push_back(list.item(row)->text().toStdString());
  return ids;
}

void Tick(QListWidget& list, const std::vector<std::string>& ids) {
  for (int row = 0; row < list.count(); ++row) {
    QListWidgetItem* item = list.item(row);
    const bool on = std::find(ids.begin(), ids.end(), item->text().toStdString()) != ids.end();
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
}

TEST(BookmarksDialog, ANewBoxStartsFromItsPresetAndWritesWhatItPreviews) {
  testing::ModalResponder responder;
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  testing::TempFolder project;
  const BookmarksPlace place{testing::BuiltProgramFolder(), project.path(), 0, false};
  TfrmBookmarks dialog(place, project / "web/documents/nfx.html");
  dialog.LoadParams("");
  EXPECT_EQ(Ticked(*dialog.list_providers).size(), 8u);  // the preset "icons with labels"

  Tick(*dialog.list_providers, {"reddit", "email", "x"});
  dialog.ed_columns->setValue(2);
  dialog.cmb_bookmarkslayout->setCurrentIndex(1);
  dialog.panels_container->LoadCss("border: 2px dotted #ff0000;");
  const std::string params = dialog.GetParams();
  const std::string generated = GenerateBookmarksPlugin(params, place);
  // Services in the catalogue's order, two to a row, the border from its panel.
  EXPECT_NE(generated.find("title=\"x\""), std::string::npos) << generated;
  EXPECT_LT(generated.find("title=\"x\""), generated.find("title=\"reddit\""));
  EXPECT_NE(LowerAscii(generated).find("2px dotted #ff0000"), std::string::npos) << generated;
  EXPECT_NE(generated.find("<br />"), std::string::npos) << generated;
  EXPECT_EQ(generated.find("facebook"), std::string::npos);
  EXPECT_TRUE(project.Exists("web/extimages/reddit.png"));

  dialog.UpdatePreview();
  EXPECT_EQ(dialog.preview->Html(), BookmarksPreviewHtml(generated));
  EXPECT_NE(dialog.preview->Html().find("example.com"), std::string::npos) << dialog.preview->Html();
  EXPECT_EQ(dialog.preview->Html().find("%PAGE_URL"), std::string::npos);

  // Shown again, the parameters give the same box.
  TfrmBookmarks again(place, "");
  again.LoadParams(params);
  EXPECT_EQ(Ticked(*again.list_providers), (std::vector<std::string>{"x", "reddit", "email"}));
  EXPECT_NE(LowerAscii(GenerateBookmarksPlugin(again.GetParams(), place)).find("2px dotted #ff0000"),
            std::string::npos);
}

}  // namespace
}  // namespace vlm
