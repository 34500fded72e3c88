// Content arriving from outside the editor: resized pictures, dropped files
// and addresses, and the host's reading of arriving links.
#include <gtest/gtest.h>

#include "content/core/writer/writer_utils.h"
#include "editor/core/input/dropped_files.h"
#include "editor/core/input/outside_content.h"
#include "editor/core/input/resize_item.h"
#include "editor_fixtures.h"
#include "platform/testing/temp_folder.h"

namespace vlm::editor {
namespace {

using namespace testing;
using richdoc::Document;
using richdoc::Item;

// The core takes the sheet from the document in the initializer list, before the body moves that
// document away, so the styles must be read first.
struct Editor {
  explicit Editor(Document doc) : core(doc.styles()) { core.SetDocument(std::move(doc)); }
  explicit Editor(const richdoc::SharedStyleSheet& sheet) : Editor(Document(sheet)) {}
  const Item& item(int n) const { return core.document().item(n); }
  EditorCore core;
};

// Fills in the graphic's size but leaves the item's own width and height alone. They stay 0 until
// a resize writes them, which the undo check in the resize test depends on.
Item Picture(const std::string& name, int width, int height, std::string tag = "") {
  Item picture = richdoc::PictureItem(name);
  picture.graphic = richdoc::Graphic{"png", "bytes", width, height};
  picture.tag = std::move(tag);
  return picture;
}

// For an inline frame, the fields present get the new numbers and the HPRO and WPRO flags turn
// FALSE. Fields that are absent are not added, though a missing closing ampersand is.
TEST(EditorResize, InlineFrameTagsFollowTheNewSize) {
  struct Case {
    std::string tag, expected;
  } cases[] = {
      {"&type=INLINEFRAME&HPRO=TRUE&WPRO=TRUE&WIDTH=10&HEIGHT=20&x=1",
       "&type=INLINEFRAME&HPRO=FALSE&WPRO=FALSE&WIDTH=80&HEIGHT=60&x=1"},
      {"&type=INLINEFRAME&HEIGHT=20&", "&type=INLINEFRAME&HEIGHT=60&"},  // no width: only the height
      {"&type=INLINEFRAME&WIDTH=5", "&type=INLINEFRAME&WIDTH=80&"},
      {"&type=IMAGE&WIDTH=10&HPRO=TRUE&", "&type=IMAGE&WIDTH=10&HPRO=TRUE&"},  // not a frame: kept
  };
  for (const Case& c : cases) EXPECT_EQ(ResizedFrameTag(c.tag, 80, 60), c.expected) << c.tag;
}

TEST(EditorResize, ResizeIsOneStepAndHandlesSkipLockedPictures) {
  Document doc(SmallSheet());
  doc.Append(Picture("a.png", 40, 30, "&type=INLINEFRAME&WIDTH=40&HEIGHT=30&"));
  // Spacing counts on both sides, so a requested 84 by 64 becomes 84 - 2*2 = 80 by 64 - 2*2 = 60,
  // in the item and in its tag alike.
  doc.item(0).spacing = 2;
  Editor editor{std::move(doc)};
  // ResizeEditorItem takes no item argument, so the caret and SelectItem have to pick the picture
  // first.
  editor.core.SetCaret(At(0, 0));
  editor.core.SelectItem();
  ASSERT_TRUE(ResizeEditorItem(editor.core, 84, 64));
  EXPECT_EQ(std::make_pair(editor.item(0).width, editor.item(0).height), std::make_pair(80, 60)) << "spacing off";
  EXPECT_EQ(editor.item(0).tag, "&type=INLINEFRAME&WIDTH=80&HEIGHT=60&");
  EXPECT_EQ(editor.core.UndoName(), "resize");
  // One undo must bring back both the size and the tag. The CanUndo check afterwards shows that
  // the two changes share a step and that loading the document left none of its own.
  ASSERT_TRUE(editor.core.Undo());
  EXPECT_EQ(editor.item(0).width, 0);
  EXPECT_EQ(editor.item(0).tag, "&type=INLINEFRAME&WIDTH=40&HEIGHT=30&");
  EXPECT_FALSE(editor.core.CanUndo());

  editor.core.SetReadOnly(true);
  EXPECT_FALSE(ResizeEditorItem(editor.core, 10, 10));
  EXPECT_EQ(editor.item(0).width, 0);

  Item locked = Picture("btn.png", 1, 1);
  locked.fixedSize = true;
  EXPECT_TRUE(HasResizeHandles(Picture("photo.jpg", 1, 1)));
  EXPECT_FALSE(HasResizeHandles(locked));
  // The helper leaves fixedSize unset here, so the refusal comes from the picture's name.
  EXPECT_FALSE(HasResizeHandles(Picture("flash_300_200_x.gif|cap|", 1, 1)));
  EXPECT_FALSE(HasResizeHandles(richdoc::TextItem("text")));
}

struct DropFixture {
  DropFixture() {
    // This name is already taken in the images folder, which forces a dropped photo.jpg to be
    // renamed. The content "old" tells the two pictures apart.
    folder.Write("images/photo.jpg", "old");
    context.imagesFolder = folder / "images";
    // In code page 1252 the byte E9 is é, which is how latin.txt comes to read "café".
    context.textCodePage = 1252;
    // Accepts a file by its extension and reports a fixed 40 by 30, so no real image data is
    // needed. The bytes are read from the given path, which lets a test see which file was loaded.
    context.loadPicture = [](const std::string& path) -> std::optional<richdoc::Graphic> {
      if (!path.ends_with(".jpg") && !path.ends_with(".gif")) return std::nullopt;
      return richdoc::Graphic{"jpeg", vlm::testing::ReadFileBytes(path), 40, 30};
    };
  }
  vlm::testing::TempFolder folder;
  FileDropContext context;
};

TEST(EditorDrops, FilesGoInByKindAndBadOnesAreSkipped) {
  DropFixture f;
  Document fragment(SmallSheet());
  fragment.Append(richdoc::TextItem("stored", 1));
  const std::vector<std::string> files = {
      f.folder.Write("drop/photo.jpg", "jpeg bytes"),
      f.folder.Write("drop/latin.txt", "caf\xE9\r\nline"),
      f.folder.Write("drop/part.vdoc", Saved(fragment)),
      f.folder.Write("drop/notes.rtf", "{\\rtf1 x}"),
      f.folder.Write("drop/broken.vdoc", "<vdoc"),
      f.folder / "drop",           // a folder
      f.folder / "drop/gone.txt",  // missing
      f.folder.Write("drop/cvt_btn.gif", "gif bytes"),
  };
  Editor editor{SmallSheet()};
  // The result counts files taken, not items made: latin.txt adds two items for its one count,
  // while broken.vdoc is counted and adds none. The folder and the missing file make up the
  // difference between eight paths and six.
  EXPECT_EQ(InsertDroppedFiles(editor.core, files, f.context), 6)
      << "picture, text, fragment, rtf, broken fragment, gif";
  std::vector<std::string> texts;
  for (const Item& item : editor.core.document().items()) texts.push_back(item.text);
  // Items follow the order of the file list. The photo gets the suffix _1 because of the stored
  // photo.jpg, and the CR LF pair in latin.txt makes one break, not two.
  EXPECT_EQ(texts, (std::vector<std::string>{"photo_1.jpg", "café", "line", "stored", "x", "cvt_btn.gif"}));
  const Item& photo = editor.item(0);
  EXPECT_EQ(photo.align, 7);
  ASSERT_TRUE(photo.graphic);
  // The bytes come from the dropped file and not from the stored picture of the same name, whose
  // content is "old".
  EXPECT_EQ(photo.graphic->bytes, "jpeg bytes");
  EXPECT_FALSE(photo.fixedSize);
  EXPECT_FALSE(f.folder.Exists("images/photo_1.jpg")) << "named, not copied";
  EXPECT_EQ(editor.item(4).fixedSize, IsProgramObjectImage("cvt_btn.gif"));

  Editor readOnly{SmallSheet()};
  readOnly.core.SetReadOnly(true);
  EXPECT_EQ(InsertDroppedFiles(readOnly.core, files, f.context), 0);
  EXPECT_EQ(readOnly.core.document().count(), 0);
}

TEST(EditorDrops, RichTextFilesGoInWithTheirLook) {
  DropFixture f;
  Editor editor{SmallSheet()};
  // The colour table opens with an empty entry, so \cf1 means the red, green and blue values after
  // it. The final \par closes the second paragraph without adding an empty third.
  const std::string file = f.folder.Write("drop/letter.rtf",
                                          "{\\rtf1\\ansi{\\colortbl;\\red208\\green32\\blue48;}"
                                          "Dear {\\b Ann}\\par\\qc {\\i\\cf1 caf\\'e9}\\par}");
  ASSERT_EQ(InsertDroppedFiles(editor.core, {file}, f.context), 1);
  const Document& doc = editor.core.document();
  std::string text;
  // A bar marks the start of a paragraph, except before the first text. Runs that continue a
  // paragraph are joined directly, so "Dear " and "Ann" read as one.
  for (const Item& item : doc.items()) text += (item.continuesPara || text.empty() ? "" : "|") + item.text;
  EXPECT_EQ(text, "Dear Ann|café");
  // Finds a run by its exact text and looks its style up in the document's own sheet. It gives
  // null when no run matches, so the assertion below has to come before the pointers are used.
  const auto styleOf = [&](const std::string& run) -> const richdoc::TextStyle* {
    for (const Item& item : doc.items())
      if (item.text == run) return &doc.styles()->textStyles.at(item.textStyle);
    return nullptr;
  };
  ASSERT_TRUE(styleOf("Ann") && styleOf("café"));
  EXPECT_TRUE(styleOf("Ann")->bold);
  EXPECT_TRUE(styleOf("café")->italic);
  // Red 208 is D0, green 32 is 20 and blue 48 is 30, and with blue in the highest byte that gives
  // 3020D0.
  EXPECT_EQ(styleOf("café")->color, richdoc::Colour(0x3020D0)) << "the page's colours are BGR";
}

// The caret stands between "xy" and "z", so the first line joins "xy" and the last one joins "z".
// CR LF, a lone CR and a lone LF each count as one break, control characters drop out and tabs
// stay.
TEST(EditorDrops, OutsideTextBecomesParagraphsInOneStep) {
  struct Case {
    std::string text;
    std::vector<std::string> texts;
  } cases[] = {
      {"A", {"xyAz"}},
      {"A\r\nB", {"xyA", "Bz"}},
      {"\nA\r\rB\x01\tC\n", {"xy", "A", "", "B\tC", "z"}},
      {"\x01\x7F", {"xyz"}},  // nothing left: nothing happens
  };
  for (const Case& c : cases) {
    Editor editor{Runs(SmallSheet(), {"xyz:2"})};
    editor.core.SetCaret(At(0, 2));
    // The expected result is worked out from the case: false where the outcome is the untouched
    // "xyz", true elsewhere.
    EXPECT_EQ(InsertOutsideText(editor.core, c.text, "paste"), c.texts.size() > 1 || c.texts[0] != "xyz");
    std::vector<std::string> paragraphs;
    // Inserting may leave several runs in a paragraph, so they are glued together before
    // comparing. The first item has to start a paragraph, or back() would be called on an empty
    // list.
    for (const Item& item : editor.core.document().items()) {
      if (!item.continuesPara) paragraphs.emplace_back();
      paragraphs.back() += item.text;
    }
    EXPECT_EQ(paragraphs, c.texts) << c.text;
    EXPECT_EQ(CheckConsistency(editor.core), "") << c.text;
    // With nothing inserted there is no step to name or undo.
    if (c.texts[0] == "xyz") continue;
    EXPECT_EQ(editor.core.UndoName(), "paste");
    EXPECT_TRUE(editor.core.Undo());
    EXPECT_FALSE(editor.core.CanUndo()) << c.text;
  }

  // Ten megabytes of lines are one step.
  std::string big;
  while (big.size() < 10'000'000) big += "a line of pasted text, one of very many\n";
  Editor editor{SmallSheet()};
  ASSERT_TRUE(InsertOutsideText(editor.core, big, "paste"));
  // A line is 40 bytes with its newline, so ten million bytes give 250,000 lines, well above this
  // bound.
  EXPECT_GT(editor.core.document().count(), 200'000);
  EXPECT_TRUE(editor.core.Undo());
  EXPECT_FALSE(editor.core.CanUndo());
}

TEST(EditorDrops, NamedPictureKeepsSizeOnlyForProgramObjects) {
  Editor editor{SmallSheet()};
  ASSERT_TRUE(InsertNamedPicture(editor.core, "cvt_btn.gif", richdoc::Graphic{"gif", "x", 5, 5}, 3, 50, 0));
  EXPECT_EQ(editor.item(0).width, 50);
  // A height of 0 is stored as given and is not filled in from the graphic's 5 by 5.
  EXPECT_EQ(editor.item(0).height, 0);
  EXPECT_EQ(editor.item(0).align, 3);
  EXPECT_EQ(editor.core.UndoName(), "insert");
  // With no file of that name in the folder the name stays as it is, unlike the photo_1.jpg case
  // above.
  EXPECT_EQ(DroppedPictureName("/nowhere/images", "/a/b/photo.jpg"), "photo.jpg");
}

TEST(EditorDrops, DroppedAddressGoesThroughTheLinkReader) {
  Editor editor{SmallSheet()};
  EXPECT_TRUE(InsertDroppedLink(editor.core, "http://x/", "", LinkOrigin::Dropped));
  EXPECT_EQ(editor.item(0).text, "http://x/") << "no reader: the address as text";
  EXPECT_EQ(editor.item(0).tag, "");

  std::vector<LinkReading> seen;
  editor.core.events().onReadHyperlink = [&](LinkReading& link) {
    // The copy is taken before the reader edits the link, so the list shows what the reader was
    // handed, not what it made of it.
    seen.push_back(link);
    link.textStyle = 4;
    link.tag = link.target + "&linktype=0&";
    link.handled = link.text == "Done";
  };
  ASSERT_TRUE(InsertDroppedLink(editor.core, "http://x/", "News\x01", LinkOrigin::Dropped));
  ASSERT_EQ(seen.size(), 1u);
  // The control character is gone before the reader sees the text.
  EXPECT_EQ(seen[0].text, "News");
  EXPECT_EQ(seen[0].tag, "");
  EXPECT_EQ(seen[0].textStyle, 0);
  EXPECT_EQ(editor.core.UndoName(), "drop");
  const Item& link = editor.item(1);
  EXPECT_EQ(std::make_tuple(link.text, link.textStyle, link.tag), std::make_tuple("News", 4, "http://x/&linktype=0&"));

  const int count = editor.core.document().count();
  // The call still reports success when the reader has dealt with the link itself, so true does
  // not mean that an item was added.
  EXPECT_TRUE(InsertDroppedLink(editor.core, "http://y/", "Done", LinkOrigin::Dropped));
  EXPECT_EQ(editor.core.document().count(), count) << "handled by the reader: nothing inserted";
}

TEST(EditorDrops, ArrivingLinksAreReadButCommandLinksAreNot) {
  Editor editor{SmallSheet()};
  std::vector<LinkOrigin> origins;
  editor.core.events().onReadHyperlink = [&](LinkReading& link) {
    origins.push_back(link.origin);
    // The target the reader sees is the tag of the fragment's item. Changing the text alone leaves
    // that tag in place.
    if (link.target == "keep") link.text = "kept";
    link.handled = link.target == "drop";
  };
  for (const char* target : {"keep", "drop"}) {
    Document fragment = Runs(editor.core.document().styles(), {std::string("link:4")});
    fragment.item(0).tag = target;
    ASSERT_TRUE(editor.core.InsertFragment(fragment, LinkOrigin::OwnDrag));
  }
  // InsertItem does not call the reader, so the origins list stays at the two fragment links and
  // the tag "made" arrives unchanged.
  Item command = richdoc::TextItem("cmd", 4);
  command.tag = "made";
  ASSERT_TRUE(editor.core.InsertItem(command));
  EXPECT_EQ(origins, (std::vector<LinkOrigin>{LinkOrigin::OwnDrag, LinkOrigin::OwnDrag}));
  ASSERT_EQ(editor.core.document().count(), 3);
  EXPECT_EQ(editor.item(0).text, "kept");
  EXPECT_EQ(editor.item(0).tag, "keep");
  EXPECT_EQ(editor.item(1).text, "link");
  EXPECT_EQ(editor.item(1).tag, "") << "a handled link inside content keeps its text";
  EXPECT_EQ(editor.item(2).tag, "made");
}

}  // namespace
}  // namespace vlm::editor
