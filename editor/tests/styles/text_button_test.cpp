// Text made into a template button: the picture's name list, its tag with
// the image name and caption, the project's button counter, links kept and
// form buttons.
#include <gtest/gtest.h>

#include <QImage>

#include "editor/core/toolbar/text_button.h"
#include "platform/testing/temp_folder.h"
#include "site/core/settings/web_ini.h"
#include "../editor_fixtures.h"

namespace vlm::editor {
namespace {

using namespace testing;

class EditorTextButton : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.Write("site/web.ini", "UNICODE2=TRUE\r\nBUTTONID=4\r\n");
    root_.Write("site/images/.keep", "");
    settings_.emplace(root_.path() + "site/", false, "Site");
    place_.settings = &*settings_;
    place_.imagesFolder = root_.path() + "site/images/";
    // The template's drawing stands aside: a made button is a small file.
    place_.makeButton = [this](const ButtonImageRequest& request) {
      made_.push_back(request);
      QImage drawn(static_cast<int>(request.text.size()) * 10, 20, QImage::Format_RGB32);
      drawn.fill(Qt::darkBlue);
      drawn.save(QString::fromStdString(request.outputBase + ".png"), "PNG");
      return std::string(".png");
    };
    auto sheet = SmallSheet();
    editor_.emplace(sheet);
    editor_->SetDocument(Runs(sheet, {"Book now:0", "Map:4"}));
    ASSERT_TRUE(editor_->SetItemTag(At(1, 0), "map.html&TARGET=&"));
  }
  const richdoc::Item& item(int i) const { return editor_->document().item(i); }

  vlm::testing::TempFolder root_;
  std::optional<TWebIni> settings_;
  ButtonPlace place_;
  std::vector<ButtonImageRequest> made_;
  std::optional<EditorCore> editor_;
};

TEST_F(EditorTextButton, SelectedTextBecomesTheTemplatesButton) {
  ASSERT_TRUE(editor_->SetSelection(At(0, 0), At(0, 8)));
  EXPECT_EQ(NewButton(*editor_, place_, false, nullptr), "btn_4.png");
  EXPECT_EQ(settings_->BUTTONID, 5);
  ASSERT_EQ(made_.size(), 1u);
  EXPECT_EQ(made_[0].text, "Book now");
  EXPECT_EQ(made_[0].blockName, "BUTTONIMAGE");
  EXPECT_EQ(item(0).kind, richdoc::ItemKind::Picture);
  EXPECT_EQ(item(0).text, "btn_4.png|Book%20now|BUTTONIMAGE");
  EXPECT_EQ(item(0).graphic->width, 80);
  EXPECT_EQ(item(0).tag, "&ImageName=btn_btn_4&Caption=Book%20now&%");
  EXPECT_FALSE(item(0).hot);

  // Linked text keeps its link; the form button is a field of the form.
  ASSERT_TRUE(editor_->SetSelection(At(1, 0), At(1, 3)));
  EXPECT_EQ(NewButton(*editor_, place_, false, nullptr), "btn_5.png");
  EXPECT_TRUE(item(1).hot);
  EXPECT_EQ(item(1).tag.rfind("map.html&TARGET=&", 0), 0u) << item(1).tag;
  ASSERT_TRUE(editor_->SetCaret(At(1, 1)));
  EXPECT_EQ(NewButton(*editor_, place_, true, [] { return " Send "; }), "field_6.png");
  EXPECT_EQ(made_.back().blockName, "FIELDBUTTON#FORMBUTTON");
  EXPECT_NE(item(2).tag.find("&caption=Send&type=BUTTON"), std::string::npos) << item(2).tag;

  // Nothing to draw: no caption, a text button, a failed drawing.
  EXPECT_EQ(NewButton(*editor_, place_, false, [] { return ""; }), "");
  EXPECT_EQ(InsertButton(*editor_, place_, {.caption = "x", .params = "&btext=1"}), "");
  place_.makeButton = [](const ButtonImageRequest&) { return std::string(); };
  EXPECT_EQ(InsertButton(*editor_, place_, {.caption = "x"}), "");
  EXPECT_EQ(editor_->document().count(), 3);
}

}  // namespace
}  // namespace vlm::editor
