// Drops on the page editor view: files, text files, addresses, the fields
// palette, the drop caret and scrolling at the edge during a drag.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "input_fixture.h"
#include "platform/testing/temp_folder.h"

namespace vlm::editor {
namespace {

using richdoc::Document;

Document Hello() {
  Document doc(TwoStyles());
  doc.Append(richdoc::TextItem("Hello world"));
  return doc;
}

// Qt hands moves and drops only to a widget the drag entered.
void DragOver(PageEditorView& view, QMimeData& data, QPoint at) {
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(view.viewport(), &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(view.viewport(), &move);
}

// Sends the whole sequence of enter, move and drop, and tells whether the view accepted the drop.
bool DropOn(PageEditorView& view, QMimeData& data, QPoint at) {
  DragOver(view, data, at);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(view.viewport(), &drop);
  return drop.isAccepted();
}

// Sets up a name clash: the dropped photo.jpg is a real 4 x 3 picture, while the images folder
// already holds another file of that name. The view starts with "Hello world" as its only item.
struct DropFixture : InputFixture {
  DropFixture() : InputFixture(Hello()) {
    QImage photo(4, 3, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // Write supplies the path of an empty file, which save then fills with JPEG data.
    photo.save(QString::fromStdString(folder.Write("drop/photo.jpg", "")), "JPG");
    folder.Write("images/photo.jpg", "taken");
    view.drops().files().imagesFolder = folder / "images";
  }
  // Takes the point from the view's own caret rectangle, so the tests do not depend on font
  // widths.
  QPoint Place(int offset) const { return view.CaretRect(At(0, offset)).center(); }
  void Drag(QMimeData& data, QPoint at) { DragOver(view, data, at); }
  bool Drop(QMimeData& data, QPoint at) { return DropOn(view, data, at); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const richdoc::Item& item : core.document().items()) texts.push_back(item.text);
    return texts;
  }
  testing::TempFolder folder;
};

// The caller owns the result. Events sent by hand only borrow the data, so the test keeps it in a
// unique_ptr.
QMimeData* Files(const std::vector<std::string>& paths) {
  auto* data = new QMimeData;
  QList<QUrl> urls;
  for (const std::string& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
  data->setUrls(urls);
  return data;
}

TEST(EditorInputDrops, FilesGoInAtTheDropPointAfterTheHostsHook) {
  DropFixture f;
  std::vector<std::string> offered;
  // The hook gets the list by reference. It notes the four offered paths, then removes host.jpg,
  // which the editor must therefore not insert.
  f.view.drops().filesDropped = [&](std::vector<std::string>& files) {
    offered = files;
    std::erase_if(files, [](const std::string& file) { return file.ends_with("host.jpg"); });
  };
  std::unique_ptr<QMimeData> data(Files({f.folder / "drop/photo.jpg", f.folder.Write("drop/note.txt", "typed"),
                                         f.folder.Write("drop/host.jpg", "host's"), f.folder / "drop"}));
  // The drag alone must already show the drop caret, here after "Hello".
  f.Drag(*data, f.Place(5));
  ASSERT_TRUE(f.view.drops().dropCaret());
  EXPECT_EQ(*f.view.drops().dropCaret(), At(0, 5));
  ASSERT_TRUE(f.Drop(*data, f.Place(5)));
  EXPECT_FALSE(f.view.drops().dropCaret()) << "the drop caret is gone";
  EXPECT_EQ(offered.size(), 4u);
  // Dropping at offset 5 splits "Hello world" there. The picture gets a free name because
  // photo.jpg is taken, the text file's content runs on into " world", and neither the host's file
  // nor the folder adds anything.
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"Hello", "photo_1.jpg", "typed world"}));
  const richdoc::Item& photo = f.core.document().item(1);
  EXPECT_EQ(photo.align, 7);
  ASSERT_TRUE(photo.graphic);
  // The size comes from the picture file itself, which the fixture saved as 4 x 3.
  EXPECT_EQ(QSize(photo.graphic->width, photo.graphic->height), QSize(4, 3));

  // The same data dropped on a read-only view must be refused and leave its single item unchanged.
  InputFixture readOnly{Hello()};
  readOnly.core.SetReadOnly(true);
  EXPECT_FALSE(DropOn(readOnly.view, *data, QPoint(5, 5)));
  EXPECT_EQ(readOnly.core.document().count(), 1);
  EXPECT_EQ(readOnly.Text(0), "Hello world");
}

TEST(EditorInputDrops, AddressesGoThroughTheLinkReaderAndPaletteEntriesToTheHost) {
  DropFixture f;
  std::vector<LinkReading> links;
  // The hook copies the target into the tag, which lets the test find the address on the inserted
  // item.
  f.core.events().onReadHyperlink = [&](LinkReading& link) {
    links.push_back(link);
    link.tag = link.target;
  };
  QMimeData address;
  // The text/x-moz-url format holds the address, a line break and the title in UTF-16, hence two
  // bytes for each QChar below.
  const QString moz = QStringLiteral("http://x/\nNews");
  address.setData(QStringLiteral("text/x-moz-url"),
                  QByteArray(reinterpret_cast<const char*>(moz.utf16()), moz.size() * 2));
  address.setUrls({QUrl(QStringLiteral("http://x/"))});
  ASSERT_TRUE(f.Drop(address, f.Place(6)));
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].origin, LinkOrigin::Dropped);
  // Offset 6 lies after the space, so the text splits into "Hello " and "world", with the title,
  // not the address, shown between them.
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"Hello ", "News", "world"}));
  EXPECT_EQ(f.core.document().item(1).tag, "http://x/");
  EXPECT_EQ(f.core.UndoName(), "drop");

  QSignalSpy palette(&f.view, &PageEditorView::paletteDropped);
  QMimeData entry;
  // A palette entry is not inserted by the view: it moves the caret to the drop point and emits
  // paletteDropped, so the item count stays at three.
  entry.setData(kPaletteMimeType, "field");
  ASSERT_TRUE(f.Drop(entry, f.Place(2)));
  ASSERT_EQ(palette.count(), 1);
  EXPECT_EQ(f.core.selection().caret, At(0, 2)) << "the caret waits at the drop point";
  EXPECT_EQ(f.Texts().size(), 3u);
}

TEST(EditorInputDrops, DragOrSelectionNearTheBottomEdgeScrolls) {
  Document doc(TwoStyles());
  // Eighty lines are enough to overflow the view; the assertion on the scroll bar's maximum checks
  // this before the drag begins.
  for (int i = 0; i < 80; ++i) doc.Append(richdoc::TextItem("line " + std::to_string(i)));
  InputFixture f{std::move(doc)};
  QScrollBar* bar = f.view.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  QMimeData text;
  text.setText(QStringLiteral("x"));
  // Ten pixels above the bottom edge, and no further move follows: the scrolling has to go on by
  // itself while events are processed.
  DragOver(f.view, text, QPoint(50, f.view.viewport()->height() - 10));
  // Polls until the bar moves, with a limit of 30 seconds, so a slow machine does not fail and a
  // broken scroll does not hang.
  QElapsedTimer clock;
  clock.start();
  while (bar->value() == 0 && clock.elapsed() < 30000) QTest::qWait(10);
  EXPECT_GT(bar->value(), 0);
  f.view.EndDrag();
  const int stopped = bar->value();
  // Leaves time for a scroll step that was still pending; the value must not change during it.
  QTest::qWait(120);
  EXPECT_EQ(bar->value(), stopped) << "the end of the drag stops scrolling";

  // A mouse selection held at the edge scrolls too, and the selection follows.
  bar->setValue(0);
  QWidget* surface = f.view.viewport();
  QTest::mousePress(surface, Qt::LeftButton, {}, f.view.CaretRect(At(0, 1)).center());
  QTest::mouseMove(surface, QPoint(50, surface->height() - 5));
  // The caret right after the move is the starting mark. The mouse then stays still, so a later
  // item can be reached only through scrolling.
  const Position reached = f.core.selection().caret;
  clock.restart();
  while (f.core.selection().caret.item == reached.item && clock.elapsed() < 30000) QTest::qWait(10);
  EXPECT_GT(bar->value(), 0);
  EXPECT_GT(f.core.selection().caret.item, reached.item) << "the selection grew with the scroll";
  // Ends the selection, so no held button is left behind when the fixture goes away.
  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(50, surface->height() - 5));
}

}  // namespace
}  // namespace vlm::editor
