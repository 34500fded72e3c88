// The editing core on the 2,000-item benchmark document: time per typed
// character at the start, in the middle and in a cell three tables deep; per
// undo and redo of a typed word; per style change over 200 items and its
// undo; table edits in a depth-3 table with their undo; a whole-document
// find; the plain text of the document and of its stored bytes. Prints
// medians, 99th percentiles, undo bytes a step and peak memory.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "document/testing/large_document.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/find/text_find.h"
#include "editor/core/text/plain_text.h"

using vlm::editor::DocPath;
using vlm::editor::EditorCore;
using vlm::editor::Position;

namespace {

// Times a single call, because an edit changes the document and cannot simply be repeated for an
// average. Callers collect the samples.
double Micros(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Takes the samples by value, so sorting leaves the caller's list alone; it needs at least one.
// With 200 samples the 99th percentile is index 198, with 20 it is index 19, the slowest run.
void Report(const char* what, std::vector<double> us, size_t undoBytes) {
  std::sort(us.begin(), us.end());
  const double median = us[us.size() / 2];
  const double p99 = us[std::min(us.size() - 1, us.size() * 99 / 100)];
  std::printf("%-34s median %8.2f us  p99 %8.2f us  (%zu runs, undo %zu bytes a step)\n", what, median, p99, us.size(),
              undoBytes);
}

// The editor takes the style sheet from the document before the document is moved into it; after
// the move `doc` must not be read.
EditorCore FreshEditor() {
  vlm::richdoc::Document doc = vlm::richdoc::LargeDocument();
  EditorCore editor(doc.styles());
  editor.SetDocument(std::move(doc));
  return editor;
}

// The caret is set once and then follows the typing, so the document grows by 10,000 characters
// over the run. The 34-character text is repeated, which mixes letters, spaces and a comma. The
// key string is built outside the timed call.
void Typing(const char* what, const Position& at) {
  EditorCore editor = FreshEditor();
  editor.SetCaret(at);
  const std::string text = "Typing a few words into the page, ";
  std::vector<double> us;
  for (int i = 0; i < 10000; ++i) {
    const std::string key(1, text[static_cast<size_t>(i) % text.size()]);
    us.push_back(Micros([&] { editor.InsertText(key); }));
  }
  Report(what, us, editor.LastUndoStepBytes());
}

// Each round types five characters, then times one undo and one redo. The redo brings back what
// the undo took, so the word stays and the next round starts on a slightly longer text.
void UndoRedoWord() {
  EditorCore editor = FreshEditor();
  editor.SetCaret(Position{{}, 1000, 5});
  std::vector<double> undo, redo;
  size_t bytes = 0;
  for (int i = 0; i < 500; ++i) {
    for (char c : std::string(" word")) editor.InsertText(std::string(1, c));
    // Read before the undo, while the typing is still the last step.
    bytes = editor.LastUndoStepBytes();
    undo.push_back(Micros([&] { editor.Undo(); }));
    redo.push_back(Micros([&] { editor.Redo(); }));
  }
  Report("undo of a typed word", undo, bytes);
  Report("redo of a typed word", redo, bytes);
}

void StyleChange() {
  EditorCore editor = FreshEditor();
  std::vector<double> apply, undo;
  size_t bytes = 0;
  for (int i = 0; i < 200; ++i) {
    // The start moves through 50 places, 100 to 1080 in steps of 20, so the furthest selection
    // ends at item 1280 of the 2,000. After 50 rounds the places repeat.
    const int first = 100 + (i % 50) * 20;
    editor.SetSelection(Position{{}, first, 3}, Position{{}, first + 200, 3});
    // The style number cycles through 8 to 15. The undo below takes the change back, so each round
    // starts from the same formatting.
    apply.push_back(Micros([&] { editor.ApplyTextStyle(8 + i % 8); }));
    bytes = editor.LastUndoStepBytes();
    undo.push_back(Micros([&] { editor.Undo(); }));
  }
  Report("style change over 200 items", apply, bytes);
  Report("undo of that style change", undo, bytes);
}

// Three path steps, one for each table entered, lead to a cell of the innermost table.
const DocPath kDeepCell{{39, 0, 0}, {1, 0, 0}, {1, 0, 0}};
// The table that holds kDeepCell: the path stops one step earlier and names item 1 there, the item
// that the last step of kDeepCell enters.
const Position kDeepTable{DocPath{{39, 0, 0}, {1, 0, 0}}, 1, 0};

// Each edit with its undo, timed together.
void TableEdits() {
  EditorCore editor = FreshEditor();
  // Each entry first places the caret or selects cells and makes its edit only when that worked,
  // so a false result can come from either part. The lambdas share the one editor, which is why
  // each edit has to be undone before the next.
  const std::pair<const char*, std::function<bool()>> edits[] = {
      {"row insert + undo",
       [&] {
         return editor.SetCaret(Position{kDeepCell, 0, 0}) && editor.InsertRows(1, true);
       }},
      {"row delete + undo", [&] { return editor.SelectCells(kDeepTable, 1, 0, 1, 1) && editor.DeleteSelectedRows(); }},
      {"merge + undo", [&] { return editor.SelectCells(kDeepTable, 0, 0, 1, 1) && editor.MergeSelectedCells(); }},
      {"split + undo",
       [&] {
         return editor.SetCaret(Position{kDeepCell, 0, 0}) && editor.SplitSelected(true, 3);
       }},
  };
  for (const auto& [what, edit] : edits) {
    std::vector<double> us;
    size_t bytes = 0;
    for (int i = 0; i < 200; ++i) {
      // The sample covers placing the caret or selection, the edit, reading the step size and the
      // undo. A failed edit is reported on stderr and the loop goes on.
      us.push_back(Micros([&] {
        if (!edit()) std::fprintf(stderr, "%s failed\n", what);
        bytes = editor.LastUndoStepBytes();
        editor.Undo();
      }));
    }
    Report(what, us, bytes);
  }
}

// The searched word is meant to be absent, so a search cannot stop early at a match. The stored
// bytes are made once before the loop, so saving is not part of any sample.
void WholeDocument() {
  EditorCore editor = FreshEditor();
  std::vector<double> down, up, text, stored;
  const std::string bytes = vlm::richdoc::SaveVdoc(editor.document());
  const auto& page = editor.document();
  const Position end{{}, page.count() - 1, 1};
  std::string out;
  for (int i = 0; i < 20; ++i) {
    // The caret is set again before each search, outside the timed call, so every run starts from
    // the same end of the document.
    editor.SetCaret(Position{{}, 0, 0});
    down.push_back(Micros([&] { Find(editor, "absentword", vlm::kSearchDown | vlm::kSearchWholeWord); }));
    editor.SetCaret(end);
    // Leaving out kSearchDown turns the search upwards, which is why it starts from the last item.
    up.push_back(Micros([&] { Find(editor, "absentword", vlm::kSearchWholeWord); }));
    text.push_back(Micros([&] { out = vlm::editor::EditorDocumentText(page); }));
    stored.push_back(Micros([&] { vlm::editor::PageContentToText(bytes, out); }));
  }
  Report("find of an absent word, down", down, 0);
  Report("find of an absent word, up", up, 0);
  Report("EditorDocumentText", text, 0);
  Report("PageContentToText of 1 MB", stored, 0);
}

}  // namespace

int main() {
  Typing("typing at the start", Position{{}, 0, 0});
  Typing("typing in the middle", Position{{}, 1000, 5});
  Typing("typing in a depth-3 cell", Position{DocPath{{39, 0, 0}, {1, 0, 0}, {1, 0, 0}}, 0, 4});
  UndoRedoWord();
  StyleChange();
  TableEdits();
  WholeDocument();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is the highest value since the process started, so it
  // covers all the measurements above together.
  std::printf("peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
