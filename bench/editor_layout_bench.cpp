// The page editor's layout and painting on the 1 MB benchmark document in a
// 1000 by 800 viewport: a full layout, the layout again after one character
// typed mid-document through the editing core (only what it changed), and
// the paint of one screen into a picture. Prints medians of 20 runs and peak
// memory.
#include <sys/resource.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "document/testing/large_document.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/layout/doc_layout.h"
#include "editor/core/layout/relayout.h"
#include "editor/gui/measure/qt_text_measurer.h"
#include "editor/gui/paint/document_painter.h"

using vlm::editor::DocLayout;
using vlm::editor::EditorCore;

namespace {

constexpr int kRuns = 20;
constexpr int kWidth = 1000, kHeight = 800;

double Millis(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The same page inside the wide cell of a two-column layout table, as pages
// built from layout blocks are.
vlm::richdoc::Document InOneCell(const vlm::richdoc::Document& page) {
  vlm::richdoc::Document doc(page.styles());
  vlm::richdoc::Table& table = *doc.Append(vlm::richdoc::TableItem(1, 2, page.styles())).table;
  table.cell(0, 1).document->Append(vlm::richdoc::TextItem("side column"));
  for (int i = 0; i < page.count(); ++i) table.cell(0, 0).document->Append(page.item(i));
  return doc;
}

// Times a relayout after each of kRuns characters typed at the caret.
std::vector<double> TypingRelayouts(EditorCore& editor, DocLayout& layout, int width,
                                    const vlm::editor::TextMeasurer& measurer) {
  std::vector<double> ms;
  for (int i = 0; i < kRuns; ++i) {
    const long seen = editor.changes().serial();
    editor.InsertText("x");
    const auto changes = editor.changes().Since(seen);
    ms.push_back(Millis([&] { vlm::editor::RelayoutChanges(layout, editor.document(), *changes, width, measurer); }));
  }
  return ms;
}

void Report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-40s median %9.2f ms  (%d runs)\n", what, ms[ms.size() / 2], kRuns);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  vlm::richdoc::Document doc = vlm::richdoc::LargeDocument();
  EditorCore editor(doc.styles());
  editor.SetDocument(std::move(doc));
  const vlm::editor::QtTextMeasurer measurer;
  const int width = kWidth - editor.document().leftMargin - editor.document().rightMargin;

  std::vector<double> full, paint;
  DocLayout layout;
  for (int i = 0; i < kRuns; ++i)
    full.push_back(Millis([&] { layout = vlm::editor::LayoutDocument(editor.document(), width, measurer); }));
  editor.SetCaret({{}, editor.document().count() / 2, 0});
  const std::vector<double> typed = TypingRelayouts(editor, layout, width, measurer);
  vlm::editor::PictureCache pictures;
  const vlm::editor::PaintOptions options;
  QImage screen(kWidth, kHeight, QImage::Format_RGB32);
  for (int i = 0; i < kRuns; ++i)
    paint.push_back(Millis([&] {
      screen.fill(Qt::white);
      QPainter painter(&screen);
      vlm::editor::DocumentPainter(painter, pictures, options)
          .Paint(editor.document(), layout, QPoint(5, 5), screen.rect(), vlm::clWhite);
    }));
  std::printf("layout %d x %d, document %d items, %d px tall\n", kWidth, kHeight, editor.document().count(),
              layout.height);
  // Later runs find the words measured before, as the view's measurer does.
  std::printf("%-40s first     %9.2f ms\n", "full layout, nothing measured yet", full.front());
  Report("full layout", full);
  Report("layout after a typed character", typed);
  Report("paint of one screen", paint);

  EditorCore inCell(editor.document().styles());
  inCell.SetDocument(InOneCell(editor.document()));
  DocLayout cellLayout = vlm::editor::LayoutDocument(inCell.document(), width, measurer);
  if (!inCell.SetCaret({{{0, 0, 0}}, editor.document().count() / 2, 0})) {
    std::fprintf(stderr, "no caret in the cell\n");
    return 1;
  }
  Report("layout after a character typed in a cell", TypingRelayouts(inCell, cellLayout, width, measurer));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak RSS %ld MB\n", usage.ru_maxrss / 1024);
  return 0;
}
