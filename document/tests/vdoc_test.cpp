// The stored page document: byte-stable saving, faithful loading, pictures
// and table tags through the resolver, and refusal of anything else.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <optional>

#include "platform/testing/limited_child.h"
#include "platform/testing/temp_folder.h"
#include "document/core/resources.h"
#include "document/core/vdoc.h"
#include "sample_documents.h"

namespace vlm::richdoc {
namespace {

using testing::EveryKindDocument;
using testing::EveryKindResolver;
using testing::FakeResolver;

std::string Fixture(const std::string& name) {
  return vlm::testing::ReadFileBytes(vlm::testing::FixturePath(VLM_FIXTURES_DIR, name));
}

// Saves as the page editor does: with the document's own styles.
std::string SaveWithStyles(const Document& doc, PictureResolver* resolver) {
  VdocSaveOptions options;
  options.withStyles = true;
  options.resolver = resolver;
  return SaveVdoc(doc, options);
}

// Loads and puts the document's own styles under it.
Document LoadEveryKind(const std::string& bytes, FakeResolver& resolver) {
  Document doc;
  VdocLoadOptions options;
  options.resolver = &resolver;
  // The load hands the stored styles back in the result and does not rely on the document for
  // them, so they are put under it afterwards. A function that returns a value cannot use ASSERT,
  // hence the check before the styles are read.
  const VdocResult result = LoadVdoc(bytes, doc, "every-kind.vdoc", options);
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(result.styles.has_value());
  if (result.styles) doc.SetStyles(std::make_shared<StyleSheet>(*result.styles));
  return doc;
}

void ExpectSameBytes(const std::string& actual, const std::string& expected, const std::string& what) {
  // A non-fatal check, so that the differing bytes still get written, for example to
  // built.actual.vdoc.
  EXPECT_EQ(actual, expected) << what;
  if (actual != expected) std::ofstream(what + ".actual.vdoc", std::ios::binary) << actual;
}

TEST(richdocVdoc, EveryKindRoundTripsByteForByte) {
  const std::string stored = Fixture("every-kind.vdoc");
  FakeResolver resolver = EveryKindResolver();
  // The document built in code is saved before anything is loaded, so a failure here points at
  // saving alone.
  ExpectSameBytes(SaveWithStyles(EveryKindDocument(), &resolver), stored, "built");
  // Checked only after the comparison: with an empty fixture the built bytes have by then been
  // written out, ready to be looked at.
  ASSERT_FALSE(stored.empty());

  Document loaded = LoadEveryKind(stored, resolver);
  ExpectSameBytes(SaveWithStyles(loaded, &resolver), stored, "reloaded");
  // The sheets are compared by value, since the two documents do not share one.
  EXPECT_EQ(*loaded.styles(), *EveryKindDocument().styles());

  // What the model holds after loading, beyond what the bytes show.
  const Item& control = loaded.item(4);
  // Control bytes and single code page bytes must survive the stored form. In these literals a hex
  // escape swallows every hex digit after it, so keep a character such as "&", a space or "t"
  // behind each one.
  EXPECT_EQ(control.tag, std::string("%caption=caf\xE9&\x01&"));
  EXPECT_EQ(control.text, std::string("bell\x07 and code page \xE9t\xE9"));
  EXPECT_EQ(loaded.item(3).text, "line one\r\nline two");
  // A text made only of spaces must not be trimmed away or folded into one.
  EXPECT_EQ(loaded.item(1).text, "  ");
  const Table& outer = *loaded.items().back().table;
  EXPECT_EQ(outer.containerType, 4);
  EXPECT_EQ(outer.backgroundPosition, "top left");
  EXPECT_TRUE(outer.cell(1, 1).covered);
  const Document& merged = *outer.cell(0, 0).document;
  EXPECT_EQ(merged.item(1).table->containerType, 1);
  // Parent links climb one step at a time: from the inner table's cell to the merged cell's
  // document, and from there to the page.
  EXPECT_EQ(merged.item(1).table->cell(0, 1).document->parentDocument(), &merged);
  // The link must name the object held here, even if returning it from LoadEveryKind moved the
  // document.
  EXPECT_EQ(merged.parentDocument(), &loaded);
}

TEST(richdocVdoc, SavingIsStableAcrossRunsLocalesAndEdits) {
  const std::string stored = Fixture("every-kind.vdoc");
  FakeResolver resolver = EveryKindResolver();
  Document doc = LoadEveryKind(stored, resolver);
  const std::string first = SaveWithStyles(doc, &resolver);
  EXPECT_EQ(SaveWithStyles(doc, &resolver), first);

  // Under this facet a stream prints 1000 as "1.000" and a half as "0,5", so any number written
  // through the global locale would change the bytes.
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale takes ownership of the facet and deletes it, so there is no matching delete.
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // Copied into a string because a later setlocale call may overwrite the buffer the pointer
  // refers to. The C locale is changed separately, as it governs printf-style formatting while the
  // C++ one governs streams.
  const std::string cLocale = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // when the system has it
  const std::string underComma = SaveWithStyles(doc, &resolver);
  // Both locales are restored before the comparison, so nothing after this point runs with decimal
  // commas.
  std::setlocale(LC_ALL, cLocale.c_str());
  std::locale::global(saved);
  EXPECT_EQ(underComma, first);

  Item& link = doc.item(2);
  link.tag = "other.html";
  EXPECT_NE(SaveWithStyles(doc, &resolver), first);
  // Putting the old tag back must give the first bytes again: saving depends on the content alone
  // and not on the edits that led to it.
  link.tag = "page.html";
  EXPECT_EQ(SaveWithStyles(doc, &resolver), first);
}

// One row of `count` cells and `count` empty rows, which padding would fill.
std::string WideRowAndEmptyRows(int count) {
  // The first row sets the table's width, and each empty row would be padded to it. With a count
  // of 1000 that makes 1001 rows of 1000 cells, 1,001,000 in all, from about 13 KB of text.
  std::string text = "<vdoc version=\"1\"><table><row>";
  for (int i = 0; i < count; ++i) text += "<cell/>";
  text += "</row>";
  for (int i = 0; i < count; ++i) text += "<row/>";
  return text + "</table></vdoc>";
}

TEST(richdocVdoc, BadInputFailsAndLeavesTheTargetAlone) {
  std::string nested = "<vdoc version=\"1\">\n";
  // One level more than the 64 allowed; the document at the end of this test has exactly 64 and
  // must load, which pins the limit from both sides.
  for (int i = 0; i < 65; ++i) nested += "<table><row><cell>";
  for (int i = 0; i < 65; ++i) nested += "</cell></row></table>";
  nested += "</vdoc>\n";
  std::string manyCells = "<vdoc version=\"1\"><table><row>";
  // One cell over the limit of 100,000, all of them spelled out, whereas the padded rows below
  // reach it through cells that the text never names.
  for (int i = 0; i < 100001; ++i) manyCells += "<cell/>";
  manyCells += "</row></table></vdoc>";
  std::string noise;
  const std::string paddedRows = WideRowAndEmptyRows(1000);  // 13 KB, a million cells once padded
  // Repeatable noise: 7919 is odd, so the sequence visits all 256 byte values once in every 256
  // steps, zero bytes included.
  for (int i = 0; i < 512; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
  const std::string stored = Fixture("every-kind.vdoc");

  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"random bytes", noise, "it is not a page document"},
      {"empty file", "", "it is not a page document"},
      {"RTF", "{\\rtf1\\ansi hello}", "it is not a page document"},
      {"HTML", "<!DOCTYPE html>\n<html><body>x</body></html>", "it is not a page document"},
      {"another editor's .rvf", "-8 1 3\n0 1 0 0 0 0\nhello\n", "it is not a page document"},
      {"truncated", stored.substr(0, stored.size() / 2), "the page document is damaged ("},
      {"newer version", "<vdoc version=\"2\"><text>x</text></vdoc>", "written by a newer version"},
      {"unknown item", "<vdoc version=\"1\"><sound/></vdoc>", "damaged (unknown element <sound>)"},
      {"bad number", "<vdoc version=\"1\"><text para=\"x\">a</text></vdoc>", "damaged (bad number"},
      {"65 nested tables", nested, "damaged (tables nested more than 64 deep)"},
      {"too many cells", manyCells, "damaged (more than 100,000 table cells)"},
      {"rows padded past the limit", paddedRows, "damaged (more than 100,000 table cells)"},
  };
  Document target;
  // One target serves all cases, so anything a failed load leaves in it shows up at once.
  target.Append(TextItem("keep me"));
  for (const Case& c : cases) {
    const VdocResult result = LoadVdoc(c.bytes, target, "page.vdoc");
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_NE(result.message.find("\"page.vdoc\""), std::string::npos) << c.name << ": " << result.message;
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << c.name << ": " << result.message;
    // Fatal, because the next line reads item 0.
    ASSERT_EQ(target.count(), 1) << c.name;
    EXPECT_EQ(target.item(0).text, "keep me") << c.name;
  }

  std::string deepEnough = "<vdoc version=\"1\">\n";
  for (int i = 0; i < 64; ++i) deepEnough += "<table><row><cell>";
  for (int i = 0; i < 64; ++i) deepEnough += "</cell></row></table>";
  deepEnough += "</vdoc>\n";
  EXPECT_TRUE(LoadVdoc(deepEnough, target, "deep.vdoc").ok);
}

// 40 KB that would ask for nine million cells are refused as damaged within
// 1 GB of address space, without the process running out of memory.
TEST(richdocVdoc, ASmallDocumentCannotAskForHugeTables) {
  // 3001 rows of 3000 cells would make 9,003,000 cells, while the text takes 39,051 bytes.
  const std::string bytes = WideRowAndEmptyRows(3000);
  ASSERT_LT(bytes.size(), 41000u);
  std::string message;
  // The cap is added to what the process already has mapped, so the load gets 1 GiB of room
  // however large the test program itself is.
  const auto refused =
      vlm::testing::RunInLimitedChild({.addressSpace = vlm::testing::AddressSpaceInUse() + (1u << 30)}, [&] {
        Document target;
        const VdocResult result = LoadVdoc(bytes, target, "page.vdoc");
        return !result.ok && result.message.find("damaged") != std::string::npos;
      });
  // Compared with a filled optional, so a child that yields no answer fails just as one that
  // answers false does.
  EXPECT_EQ(refused, std::optional<bool>(true));
}

TEST(richdocVdoc, SpansPastTheEdgeAreClamped) {
  Document doc;
  // The first cell asks for 5 columns and 9 rows in a 2x2 table. The neighbour with text stops it
  // at one column, the last row stops it at two rows, and the empty cell below gives way and
  // becomes covered.
  const VdocResult result = LoadVdoc(
      "<vdoc version=\"1\"><table><row><cell colspan=\"5\" rowspan=\"9\"/><cell><text>b</text></cell></row>"
      "<row><cell/><cell/></row></table></vdoc>",
      doc, "spans.vdoc");
  ASSERT_TRUE(result.ok) << result.message;
  const Table& t = *doc.item(0).table;
  EXPECT_EQ(t.cell(0, 0).colSpan, 1);  // stops before the cell holding "b"
  EXPECT_EQ(t.cell(0, 0).rowSpan, 2);
  EXPECT_TRUE(t.cell(1, 0).covered);
  EXPECT_FALSE(t.cell(1, 1).covered);
}

TEST(richdocVdoc, SaveThatCannotWriteReportsAndLeavesNoFile) {
  vlm::testing::TempFolder folder;
  // A folder with a file in it stands where the page should go, so the save cannot put its file
  // there.
  folder.Write("page.vdoc/keep", "x");  // the target is a folder
  Document doc = EveryKindDocument();
  const VdocResult result = SaveVdocFile(doc, folder / "page.vdoc");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("page.vdoc"), std::string::npos) << result.message;
  // Counting the entries also catches a temporary file left beside the target.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++entries;
    EXPECT_EQ(entry.path().filename(), "page.vdoc");
  }
  EXPECT_EQ(entries, 1);

  // The same document saves under a free name, which shows that the failure above came from the
  // target and not from the content.
  ASSERT_TRUE(SaveVdocFile(doc, folder / "ok.vdoc").ok);
  Document back;
  ASSERT_TRUE(LoadVdocFile(folder / "ok.vdoc", back).ok);
  EXPECT_EQ(back.count(), doc.count());
  EXPECT_FALSE(LoadVdocFile(folder / "none.vdoc", back).ok);
}

TEST(richdocVdoc, TableTagsPicturesAndSizesThroughTheResolver) {
  FakeResolver resolver;
  // Names in "files" stand for pictures that have a file, while "answers" holds prepared replies
  // that can also change size and name. Neither knows nowhere.png, so that one must load as
  // missing.
  resolver.files["here.png"] = testing::TinyGraphic("png", 10);
  PictureAnswer rebuilt;
  rebuilt.graphic = testing::TinyGraphic("png", 30);
  rebuilt.rebuilt = true;
  resolver.answers["rebuilt.gif"] = rebuilt;
  PictureAnswer resized;
  resized.graphic = testing::TinyGraphic("png", 90);
  // The page stores this button as 80 by 30; the reply's 90 by 31 and its new name must win over
  // both.
  resized.newSize = std::make_pair(90, 31);
  resized.replacementName = "btn_00.png||BUTTONIMAGE";
  resolver.answers["button.gif||BUTTONIMAGE"] = resized;
  Document doc;
  VdocLoadOptions options{&resolver};
  const VdocResult result = LoadVdoc(
      "<vdoc version=\"1\">\n"
      "<table tag=\"%type=vtab&amp;\"><row><cell/></row></table>\n"
      "<table tag=\"%type=div&amp;customborder=TRUE&amp;\"><row><cell/></row></table>\n"
      "<table "
      "tag=\"%type=sp&amp;background=gone.png&amp;background-repeat=no-repeat&amp;\"><row><cell/></row></table>\n"
      "<picture name=\"here.png\" width=\"5\"/>\n"
      "<picture name=\"nowhere.png\" width=\"5\"/>\n"
      "<picture name=\"rebuilt.gif\" width=\"5\" height=\"6\"/>\n"
      "<picture name=\"button.gif||BUTTONIMAGE\" width=\"80\" height=\"30\"/>\n"
      "</vdoc>\n",
      doc, "tags.vdoc", options);
  ASSERT_TRUE(result.ok) << result.message;
  // The container type is worked out from the tag text while loading: vtab gives 4, div with a
  // custom border gives 1 and sp gives 5.
  EXPECT_EQ(doc.item(0).table->containerType, 4);
  EXPECT_EQ(doc.item(1).table->containerType, 1);
  const Table& special = *doc.item(2).table;
  EXPECT_EQ(special.containerType, 5);
  EXPECT_TRUE(special.placeholder);
  EXPECT_EQ(special.backgroundName, "");  // no file: no background texts either
  // The tag does say no-repeat, but the resolver has no gone.png, so the repeat text is dropped
  // together with the name.
  EXPECT_EQ(special.backgroundRepeat, "");
  Item built = TableItem(1, 1, doc.styles());  // a table made afterwards starts plain
  EXPECT_EQ(built.table->containerType, 0);
  EXPECT_FALSE(built.table->placeholder);

  EXPECT_FALSE(doc.item(3).missing);
  // The stored width holds for a picture that is simply found; only a rebuilt or resized reply
  // replaces it.
  EXPECT_EQ(doc.item(3).width, 5);
  EXPECT_TRUE(doc.item(4).missing);
  EXPECT_EQ(doc.item(5).width, 0);  // regenerated: its own size
  EXPECT_EQ(doc.item(5).height, 0);
  EXPECT_EQ(doc.item(6).text, "btn_00.png||BUTTONIMAGE");
  EXPECT_EQ(doc.item(6).width, 90);
  EXPECT_EQ(doc.item(6).height, 31);

  // The first option is false, so no styles are written; the resolver is still needed to tell
  // which names have a file.
  const std::string saved = SaveVdoc(doc, {false, &resolver});
  // Embedded: the two pictures whose names have no file; never the missing one.
  EXPECT_NE(saved.find("<picture name=\"rebuilt.gif\">\n<data"), std::string::npos);
  // The size given by the resolver is written out, while rebuilt.gif, whose width and height are
  // zero, gets neither attribute.
  EXPECT_NE(saved.find("<picture name=\"btn_00.png||BUTTONIMAGE\" width=\"90\" height=\"31\">\n<data"),
            std::string::npos);
  // The missing picture keeps its name and width but has no data to embed, so its element closes
  // at once.
  EXPECT_NE(saved.find("<picture name=\"nowhere.png\" width=\"5\"/>"), std::string::npos);
}

TEST(richdocVdoc, ResourceWalkFindsWhatThePageUses) {
  std::string listed;
  // One line for each resource, kind and name parted by a tab; the whole text is compared, so the
  // order of the walk counts too.
  for (const Resource& r : CollectResources(EveryKindDocument()))
    listed += std::string(ResourceKindName(r.kind)) + "\t" + r.name + "\n";
  EXPECT_EQ(listed, Fixture("every-kind.resources.txt"));
  // Checked apart from the fixture, so that a newly generated list which wrongly holds x.png still
  // fails.
  EXPECT_EQ(listed.find("x.png"), std::string::npos);
}

}  // namespace
}  // namespace vlm::richdoc

namespace vlm::richdoc {
namespace {

TEST(richdocVdoc, SpacesPerTabInBothStoredForms) {
  auto styles = std::make_shared<StyleSheet>();
  styles->spacesPerTab = 4;
  Document doc(styles);
  FakeResolver resolver;
  // The document has no items, so the attribute has to come from the style sheet alone.
  const std::string bytes = SaveWithStyles(doc, &resolver);
  EXPECT_NE(bytes.find("tabspaces=\"4\""), std::string::npos);
  Document loaded;
  VdocLoadOptions options;
  options.resolver = &resolver;
  const VdocResult result = LoadVdoc(bytes, loaded, "tabs.vdoc", options);
  // Both parts must hold before the next line may read the sheet: a load can succeed without
  // bringing any styles.
  ASSERT_TRUE(result.ok && result.styles) << result.message;
  EXPECT_EQ(result.styles->spacesPerTab, 4);
  // Sheets without it keep their stored form.
  EXPECT_EQ(SaveWithStyles(Document(), &resolver).find("tabspaces"), std::string::npos);
}

}  // namespace
}  // namespace vlm::richdoc
