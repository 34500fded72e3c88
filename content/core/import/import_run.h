// One run of the HTML importer: the stack of containers (the document,
// tables, rows, cells), the pending text, the work font and the tag
// handlers. Lives for one ImportHtml call; the importer keeps only its
// results. Split by topic over import_run*.cpp, import_tables.cpp,
// import_lists.cpp, import_links.cpp and import_images.cpp.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/core/import/html_importer.h"
#include "content/core/import/html_parser.h"
#include "content/core/import/import_style_sheet.h"

namespace vlm {

enum class ContainerKind { Document = 0, Table = 1, Row = 2, Cell = 3 };

struct Container {
  ContainerKind kind = ContainerKind::Document;
  std::vector<richdoc::ParaAlignment> alignments;
  std::vector<int> paraEntries;  // -1: the first style with that alignment
  std::vector<int> styleStack;   // text styles saved by formatting tags
  int openIndents = 0;           // open block quotations
  int savedStyle = 0;            // current again when a child container closes
  int paraStyle = 0;             // of the next paragraph here
  int indentList = -1;           // list style of block-quotation markers
  richdoc::CellVAlign vAlign = richdoc::CellVAlign::Middle;
  richdoc::Colour background = richdoc::kNoColour;
  // A table built inside this container and not yet added to it, with the
  // row and column the import fills.
  std::unique_ptr<richdoc::Table> pendingTable;
  int tableRow = -1, tableCol = -1;
  int tableParaStyle = 0;
  richdoc::Document* document = nullptr;
};

struct WorkFont {
  std::string name;
  int size = 10;
  richdoc::Colour color = 0;
  bool bold = false, italic = false, underline = false, strikeOut = false;
};

class ImportRun {
 public:
  ImportRun(TRvHtmlImporter& importer, std::string_view text, bool utf8);
  void Run();

  // Link targets and addresses (import_links.cpp).
  static std::string ExpandImportPath(std::string_view path, std::string_view base);
  static std::string AbsoluteLinkTarget(std::string_view target, std::string_view base);

 private:
  // Tokens (import_run.cpp).
  void HandleTag(const std::string& name);
  void SkipUntil(const std::string& closing, std::string* collected, bool toStyleSheet);
  void TrackFragment();

  // Text (import_run_text.cpp).
  void FlushLines();
  void FlushText();
  void AddEmptyParagraph();
  // Whether the next item continues the open paragraph; starts one otherwise.
  bool ContinueParagraph();
  void AddItem(richdoc::Item item);
  void EndParagraph() { openPara_ = -1; }
  std::string Text(std::string_view bytes) const { return DocumentText(styleContext_, bytes); }

  // Styles (import_run_styles.cpp).
  void LoadWorkFont(int style);
  void MatchTextStyle(bool push);
  void RestoreStyle(std::vector<int>& stack, bool withShift);
  int FindAlignedPara(richdoc::ParaAlignment alignment);
  void PopAlignment();
  void OpenContainer(ContainerKind kind, richdoc::ParaAlignment alignment);
  void CloseContainer(ContainerKind kind);
  void Heading(int level);
  void FontTag();
  void SpanTag();
  void ParagraphTag();
  void BodyTag();
  void StyleTag();

  // Lists and block quotations (import_lists.cpp).
  void AddListLevel(int markerKind, int start);
  void OrderedList();
  void UnorderedList();
  void EndList();
  void ListItem();
  void OpenIndent();
  void CloseIndent();
  void AddIndentMarker();

  // Tables (import_tables.cpp).
  void OpenTable();
  void TableRow();
  void TableCell(bool header);
  void EndCell(bool header);
  void EndRow();
  void EndTable();
  // Adds rows or columns up to `count` as far as the cell limit allows.
  bool EnsureLines(richdoc::Table& table, bool rows, int count);
  void SpanCell(richdoc::Table& table, int row, int col);
  int TableHolderOf(const richdoc::Table* table) const;
  bool LeaveCell();
  int NextColumn(const richdoc::Table& table, int row, int col) const;
  void ReadCellAttributes(richdoc::Table& table, richdoc::Cell& cell);

  // Links and pictures (import_links.cpp, import_images.cpp).
  void AnchorTag();
  void EndAnchor();
  void ImageTag();
  std::optional<richdoc::Graphic> LoadImportImage(const std::string& src, int width, int height, std::string* name);

  Container& top() { return containers_.back(); }
  richdoc::StyleSheet& sheet() { return importer_.document_->styleSheet(); }

  TRvHtmlImporter& importer_;
  HtmlParser parser_;
  ImportStyleContext styleContext_;
  FragmentState& fragment_;
  std::vector<Container> containers_;
  std::string pending_;
  int currentStyle_ = 0;
  WorkFont font_;
  int vShift_ = 0;
  int openPara_ = -1;  // paragraph style the text continues; -1: none open
  richdoc::Document* current_ = nullptr;
  std::string linkTarget_;
  bool inLink_ = false;
  std::string pendingPictureTarget_;
  std::size_t linkDepth_ = 0;
  richdoc::Colour linkColor_;
  int list_ = -1, listDepth_ = 0, pendingStart_ = -1;
  richdoc::Table* tableFilled_ = nullptr;
  std::optional<std::string> pendingCheckpoint_;
  int lastLine_ = 0;
  // Tables refused for depth or size, whose tags are then ignored.
  int ignoredTables_ = 0;
  long cellsUsed_ = 0;
  // A table cell's parent: the document the table goes into.
  std::unordered_map<const richdoc::Document*, richdoc::Document*> cellParent_;
};

}  // namespace vlm
