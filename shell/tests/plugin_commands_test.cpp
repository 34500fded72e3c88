// The page editor's widget commands reach the widget editing port: a new
// widget's tag becomes a placeholder picture, an edited widget's tag is
// replaced, and a cancelled editor changes nothing.
#include "shell/core/page_editor/plugin_commands.h"
#include "shell/core/page_editor/plugin_placeholder_size.h"

#include <gtest/gtest.h>

#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {
namespace {

// Plays the widget editor: it notes each request before giving the scripted answer, so cancelled
// attempts are counted too. An empty answer means the user cancelled.
class AnsweringEditors : public PluginEditingPort {
 public:
  std::string EditPlugin(const PluginEditRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  std::string answer;
  std::vector<PluginEditRequest> requests;
  // Declared last, so the port is installed after the answer and the request list exist and is
  // released before they are destroyed.
  ScopedPort<PluginEditingPort> installed{setPluginEditingPort, *this};
};

editor::Position At(int item, int offset) {
  editor::Position at;
  at.item = item;
  at.offset = offset;
  return at;
}

// One default text style and one default paragraph style. Tests hand the same pointer to the
// editor core and to the page, so both use one sheet.
richdoc::SharedStyleSheet Sheet() {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.emplace_back();
  sheet->paraStyles.emplace_back();
  return sheet;
}

TEST(PluginCommands, InsertThenEditAWidget) {
  AnsweringEditors editors;
  const richdoc::SharedStyleSheet sheet = Sheet();
  editor::EditorCore core(sheet);
  richdoc::Document page(sheet);
  page.Append(richdoc::TextItem("Text"));
  core.SetDocument(std::move(page));
  // Offset 4 is the end of "Text", so the widget goes in behind it as item 1.
  ASSERT_TRUE(core.SetCaret(At(0, 4)));

  editors.answer = "";  // cancelled: nothing goes in
  EXPECT_FALSE(InsertPlugin(core, "sitemap"));
  EXPECT_EQ(core.document().count(), 1);

  editors.answer = " %SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params></params>&% ";
  ASSERT_TRUE(InsertPlugin(core, "sitemap"));
  // The cancelled attempt reached the editor as well, which makes this the second request.
  ASSERT_EQ(editors.requests.size(), 2u);
  EXPECT_EQ(editors.requests[1].kind, "sitemap");
  // A new widget has no parameters yet. Editing passes the whole existing tag here instead.
  EXPECT_EQ(editors.requests[1].params, "");
  ASSERT_EQ(core.document().count(), 2);
  const richdoc::Item& picture = core.document().item(1);
  // The blanks around the answer are trimmed before it becomes the tag, and the picture's text is
  // taken from the ImageName field.
  EXPECT_EQ(picture.tag, "%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params></params>&%");
  EXPECT_EQ(picture.text, "sitemap.jpg");

  ASSERT_TRUE(core.SetCaret(At(1, 0)));
  ASSERT_TRUE(CaretHoldsPlugin(core));
  editors.answer = "%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params><smap_type>7</smap_type></params>&%";
  EXPECT_TRUE(EditPluginAtCaret(core));
  // When editing, the kind comes from the tag and so is in capitals, unlike the "sitemap" that the
  // caller passed when inserting.
  EXPECT_EQ(editors.requests.back().kind, "SITEMAP");
  EXPECT_EQ(editors.requests.back().params, "%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params></params>&%");
  EXPECT_EQ(core.document().item(1).tag, editors.answer);

  // Cancelled or unchanged: the tag stays.
  const std::string kept = editors.answer;
  // The loop overwrites editors.answer, so the comparison needs the separate copy in kept.
  for (const std::string& answer : {std::string(), kept}) {
    editors.answer = answer;
    EXPECT_FALSE(EditPluginAtCaret(core));
    EXPECT_EQ(core.document().item(1).tag, kept);
  }

  // Text at the caret is no widget.
  ASSERT_TRUE(core.SetCaret(At(0, 2)));
  EXPECT_FALSE(CaretHoldsPlugin(core));
  EXPECT_FALSE(EditPluginAtCaret(core));
}

TEST(PluginCommands, PlaceholdersTakeTheWidgetsSize) {
  // Expected results: 0 means the tag gives no usable pixel size, and -1 that it sets no
  // alignment. WPRO=TRUE discards WIDTH=100, so the width is 0 while the height stays 200. "500px"
  // is read as 500, with 300 as the map's default height. The form's parameters are escaped once
  // more: they decode to fm_w=400 and fm_float=right, giving width 400, the default height 150 and
  // alignment 2.
  struct Case {
    const char* tag;
    int width, height, align;
  } cases[] = {
      {"%INLINEFRAME&type=PLUGIN&HEIGHT=200&HPRO=FALSE&WIDTH=320&WPRO=FALSE&%", 320, 200, -1},
      {"%INLINEFRAME&type=PLUGIN&HEIGHT=200&WIDTH=100&WPRO=TRUE&%", 0, 200, -1},
      {"%POLLHTML&type=PLUGIN&HEIGHT=160&WIDTH=250&%", 250, 160, -1},
      {"%GOOGLEMAPS&type=PLUGIN&mapwidth=500px&%", 500, 300, -1},
      {"%FORMS&type=PLUGIN&fm_w%3D400%26fm_float%3Dright%26&%", 400, 150, 2},
      {"%SITEMAP&type=PLUGIN&%", 0, 0, -1},
  };
  for (const Case& c : cases) {
    const WidgetPlaceholderSize size = PluginPlaceholderSize(c.tag, 0);
    EXPECT_EQ(size.width, c.width) << c.tag;
    EXPECT_EQ(size.height, c.height) << c.tag;
    EXPECT_EQ(size.align, c.align) << c.tag;
  }

  // An edited widget's placeholder follows the new size.
  AnsweringEditors editors;
  const richdoc::SharedStyleSheet sheet = Sheet();
  editor::EditorCore core(sheet);
  richdoc::Document page(sheet);
  page.Append(richdoc::TextItem("Text"));
  core.SetDocument(std::move(page));
  ASSERT_TRUE(core.SetCaret(At(0, 4)));
  editors.answer = "%INLINEFRAME&type=PLUGIN&HEIGHT=100&WIDTH=200&%";
  ASSERT_TRUE(InsertPlugin(core, "inlineframe"));
  EXPECT_EQ(core.document().item(1).width, 200);
  // Editing works on the item at the caret, so the caret has to be set on the new placeholder
  // first.
  ASSERT_TRUE(core.SetCaret(At(1, 0)));
  editors.answer = "%INLINEFRAME&type=PLUGIN&HEIGHT=120&WIDTH=300&%";
  ASSERT_TRUE(EditPluginAtCaret(core));
  EXPECT_EQ(core.document().item(1).width, 300);
  EXPECT_EQ(core.document().item(1).height, 120);
}

TEST(PluginCommands, PlaceholderNames) {
  // ImageName wins where the tag has one, even if the tag is cut off before its end. Otherwise the
  // name is the widget's own in small letters plus .gif, as MARQUEE shows below.
  EXPECT_EQ(PluginPlaceholderName("%DROPDOWN&type=PLUGIN&ImageName=DROPDOWN.jpg&style="), "DROPDOWN.jpg");
  EXPECT_EQ(PluginPlaceholderName("%MARQUEE&type=PLUGIN&<CODE>x</CODE>&%"), "marquee.gif");
}

}  // namespace
}  // namespace vlm
