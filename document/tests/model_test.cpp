// The document model's own operations and the default picture lookup.
#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "document/core/picture_resolver.h"
#include "sample_documents.h"

namespace vlm::richdoc {
namespace {

// Clear comes last because the earlier steps all read from the document it empties.
TEST(richdocModel, ClearCopyInsertAndWalk) {
  Document doc = testing::EveryKindDocument();
  const SharedStyleSheet styles = doc.styles();

  // Both ends belong to the range, so 1 to 3 gives three items.
  Document fragment = doc.CopyRange(1, 3);
  ASSERT_EQ(fragment.count(), 3);
  EXPECT_FALSE(fragment.item(0).continuesPara);  // a fragment starts a paragraph
  EXPECT_EQ(fragment.item(2).text, doc.item(3).text);
  EXPECT_EQ(fragment.styles(), styles);

  // The range runs past the end and is cut there, which leaves just the last item, the table.
  Document tableOnly = doc.CopyRange(doc.count() - 1, doc.count() + 5);
  ASSERT_EQ(tableOnly.count(), 1);
  EXPECT_TRUE(*tableOnly.item(0).table == *doc.items().back().table);
  EXPECT_NE(tableOnly.item(0).table.get(), doc.items().back().table.get());  // a deep copy
  // The copied table must point at the document that now holds it, not at the one it came from.
  EXPECT_EQ(tableOnly.item(0).table->owner(), &tableOnly);

  Document target;
  target.Append(TextItem("a"));
  target.Append(TextItem("b"));
  // The three items go in before index 1 and push "b" from 1 to 4.
  target.InsertFragment(1, fragment);
  ASSERT_EQ(target.count(), 5);
  EXPECT_EQ(target.item(0).text, "a");
  EXPECT_EQ(target.item(4).text, "b");

  int cellItems = 0, deepest = 0;
  doc.Walk([&](const Document& owner, const Item&, int depth) {
    // Only documents inside a cell have an owner table, so page items aren't counted. Depth is 0
    // on the page, 1 in the outer table's cells and 2 in the inner table's.
    if (owner.ownerTable()) ++cellItems;
    deepest = std::max(deepest, depth);
  });
  EXPECT_EQ(cellItems, 4);  // "merged", the inner table, its picture, "right"
  EXPECT_EQ(deepest, 2);

  doc.Clear();
  EXPECT_EQ(doc.count(), 0);
  EXPECT_FALSE(doc.trailingCheckpoint);
  // Clearing keeps the same shared sheet, with its eight flag styles and the one custom style.
  EXPECT_EQ(doc.styles(), styles);
  EXPECT_EQ(doc.styles()->textStyles.size(), 9u);
}

TEST(richdocModel, StyleSheetLookups) {
  StyleSheet sheet = *testing::EveryKindDocument().styles();
  // Numbers outside the lists, too high or negative, give a default style instead of failing.
  EXPECT_EQ(sheet.Text(99), TextStyle{});
  EXPECT_EQ(sheet.Para(-1), ParaStyle{});
  EXPECT_TRUE(sheet.List(7).levels.empty());
  TextStyle bold = sheet.textStyles[0];
  bold.bold = true;
  // Style 0 with bold added equals style 1, since the sample sheet takes bold from the lowest bit
  // of the index.
  EXPECT_EQ(sheet.FindText(bold), 1);
  bold.mStyleId = 3;  // every property counts
  EXPECT_EQ(sheet.FindText(bold), -1);
  // The sample's levels have the ids 1 and 2, so 3 is the next free one.
  EXPECT_EQ(sheet.NewLevelId(), 3);
}

TEST(richdocModel, DefaultResolverLooksOnlyInsideItsFolders) {
  vlm::testing::TempFolder project;
  project.Write("images/Logo.PNG", "logo bytes");
  project.Write("images/htmlimport_1/pic.gif", "gif bytes");
  project.Write("web/extimages/back.jpg", "jpeg bytes");
  // This file really exists, one level above images and two above web/extimages. The "../" names
  // below would reach it if the resolver left its folders.
  project.Write("secret.png", "outside");
  project.Write("shared/missing.png", "stock png");
  project.Write("shared/missing.jpg", "stock jpg");
  int probed = 0;
  DefaultPictureResolver resolver(project.path(), project / "shared",
                                  [&](const std::string&, const std::string&, int& w, int& h) {
                                    ++probed;
                                    w = 20;
                                    h = 10;
                                    return true;
                                  });

  struct Case {
    std::string name;
    bool missing;
    std::string bytes, format;
  };
  // Text after the first "|" plays no part in the lookup. A missing picture still gets a stock
  // graphic chosen by its extension: .png gives missing.png, while .JPEG or no extension gives
  // missing.jpg.
  const Case cases[] = {
      {"logo.png|Our logo|", false, "logo bytes", "png"},    // any case
      {"htmlimport_1\\pic.gif", false, "gif bytes", "gif"},  // a sub-folder of images
      {"none.png||", true, "stock png", "png"},
      {"photo.JPEG", true, "stock jpg", "jpeg"},
      {"../secret.png", true, "stock png", "png"},  // never outside the folder
      {"/etc/passwd", true, "stock jpg", "jpeg"},
  };
  for (const Case& c : cases) {
    const PictureAnswer answer = resolver.Resolve(c.name, "");
    EXPECT_EQ(answer.missing, c.missing) << c.name;
    ASSERT_EQ(answer.graphic.has_value(), !c.bytes.empty()) << c.name;
    if (!answer.graphic) continue;
    EXPECT_EQ(answer.graphic->bytes, c.bytes) << c.name;
    EXPECT_EQ(answer.graphic->format, c.format) << c.name;
    EXPECT_EQ(answer.graphic->width, 20) << c.name;
  }
  EXPECT_TRUE(resolver.HasFile("LOGO.png"));
  EXPECT_FALSE(resolver.HasFile("../secret.png"));
  EXPECT_TRUE(resolver.TableBackground("back.jpg").has_value());
  EXPECT_FALSE(resolver.TableBackground("../../secret.png").has_value());
  EXPECT_GT(probed, 0);
}

}  // namespace
}  // namespace vlm::richdoc
