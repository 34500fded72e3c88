/*
 * Builds small documents and style sheets for the editing tests, reads fixture bytes from disk and
 * checks that an editor's state holds together. Bytes become a document with its own sheet through
 * LoadWithStyles, and Saved turns a document back into bytes that tests can compare. The
 * consistency check walks the page and the cell documents below it and returns its findings as
 * text, so a test can add its own context to a failure.
 */
#include "editor_fixtures.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/core/model/doc_path.h"

namespace vlm::editor::testing {

using richdoc::Document;
using richdoc::Item;

richdoc::SharedStyleSheet SmallSheet(int textStyles) {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  for (int i = 0; i < textStyles; ++i) {
    richdoc::TextStyle style;
    style.size = 10 + i;
    // Styles 4 to 7 of each eight are jump styles, so the default sheet has four plain ones
    // followed by four jumps.
    style.jump = i % 8 >= 4;
    sheet->textStyles.push_back(style);
  }
  for (int i = 0; i < 6; ++i) {
    richdoc::ParaStyle para;
    para.spaceBefore = i;
    sheet->paraStyles.push_back(para);
  }
  richdoc::ListStyle list;
  list.levels.resize(3);
  sheet->listStyles.push_back(list);
  return sheet;
}

// The last colon splits a run, and only when a digit follows it: "a:b:3" is "a:b" in style 3,
// while "a:b" stays whole in style 0. Every run after the first continues the paragraph.
Document Runs(const richdoc::SharedStyleSheet& sheet, const std::vector<std::string>& runs) {
  Document doc(sheet);
  for (const std::string& run : runs) {
    const size_t colon = run.rfind(':');
    const bool styled = colon != std::string::npos && colon + 1 < run.size() &&
                        std::isdigit(static_cast<unsigned char>(run[colon + 1]));
    doc.Append(richdoc::TextItem(styled ? run.substr(0, colon) : run, styled ? std::stoi(run.substr(colon + 1)) : 0, 0,
                                 doc.count() > 0));
  }
  return doc;
}

// A file that can't be opened gives an empty string, not an error.
std::string FixtureBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Resolved as text: editor/tests/fixtures/ need not exist for ".." to climb out of it.
std::string EveryKindBytes() {
  const std::filesystem::path path =
      std::filesystem::path(VLM_FIXTURES_DIR "../../../document/tests/fixtures/every-kind.vdoc").lexically_normal();
  return FixtureBytes(path.string());
}

// The caller's sheet is replaced, with an empty one if the bytes bring no styles.
Document LoadWithStyles(const std::string& bytes, richdoc::SharedStyleSheet& sheet) {
  Document doc;
  const richdoc::VdocResult result = richdoc::LoadVdoc(bytes, doc, "fixture.vdoc");
  sheet = std::make_shared<richdoc::StyleSheet>(result.styles ? *result.styles : richdoc::StyleSheet{});
  doc.SetStyles(sheet);
  return doc;
}

std::string Saved(const Document& doc) {
  richdoc::VdocSaveOptions options;
  options.withStyles = true;
  return richdoc::SaveVdoc(doc, options);
}

namespace {

void CheckDocument(const Document& doc, const std::string& where, std::string& problems) {
  for (int i = 0; i < doc.count(); ++i) {
    const Item& item = doc.item(i);
    if (!item.table) continue;
    const richdoc::Table& table = *item.table;
    if (table.owner() != &doc) problems += where + ": table " + std::to_string(i) + " has another owner\n";
    for (int r = 0; r < table.rowCount(); ++r)
      for (int c = 0; c < table.colCount(); ++c) {
        const richdoc::Cell& cell = table.cell(r, c);
        const auto [orow, ocol] = table.OriginOf(r, c);
        const richdoc::Cell& origin = table.cell(orow, ocol);
        // An uncovered cell must be its own origin and a covered one must not be. The origin's
        // spans must also reach the cell: from row 0, a rowSpan of 2 reaches row 1, but 0 + 2 <= 2
        // reports row 2.
        if (cell.covered == (orow == r && ocol == c) || origin.covered || orow + origin.rowSpan <= r ||
            ocol + origin.colSpan <= c)
          problems += where + ": cell " + std::to_string(r) + "," + std::to_string(c) + " outside every span\n";
        if (cell.document) {
          if (cell.document->ownerTable() != &table) problems += where + ": cell document lost its table\n";
          CheckDocument(*cell.document, where + "/" + std::to_string(i), problems);
        }
      }
  }
}

}  // namespace

std::string CheckConsistency(const EditorCore& editor) {
  std::string problems;
  CheckDocument(editor.document(), "page", problems);
  const Selection& sel = editor.selection();
  if (!IsValidPosition(editor.document(), sel.caret) || !IsValidPosition(editor.document(), sel.anchor))
    problems += "selection outside the document\n";
  if (sel.caret.path != sel.anchor.path) problems += "selection ends in two documents\n";
  // There is no paragraph before the first item for it to continue.
  if (editor.document().count() > 0 && editor.document().item(0).continuesPara) problems += "first item continues\n";
  return problems;
}

Position At(int item, int offset, DocPath path) { return Position{std::move(path), item, offset}; }

}  // namespace vlm::editor::testing
