// The page document model: items in order, tables whose cells hold documents
// of their own, and the style sheet all of them refer to by number.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/core/graphic.h"
#include "document/core/style_sheet.h"

namespace vlm::richdoc {

class Document;
class Table;

enum class ItemKind { Text, Label, Picture, Bullet, Break, Tab, ListMarker, Table };

// Owns an item's table; copies are deep, equality compares the tables.
class TableHolder {
 public:
  TableHolder() = default;
  TableHolder(std::unique_ptr<Table> table) : table_(std::move(table)) {}
  TableHolder(const TableHolder& other);
  TableHolder& operator=(const TableHolder& other);
  TableHolder(TableHolder&&) noexcept = default;
  TableHolder& operator=(TableHolder&&) noexcept = default;
  ~TableHolder();

  Table* get() const { return table_.get(); }
  Table* operator->() const { return table_.get(); }
  Table& operator*() const { return *table_; }
  explicit operator bool() const { return table_ != nullptr; }
  bool operator==(const TableHolder& other) const;

 private:
  std::unique_ptr<Table> table_;
};

struct Item {
  ItemKind kind = ItemKind::Text;

  // Paragraph and layout flags.
  int paraStyle = 0;
  bool continuesPara = false;  // false: the item starts a new paragraph
  bool lineBreak = false;      // starts a new line inside the paragraph
  bool pageBreakBefore = false;
  bool clearLeft = false, clearRight = false;
  bool wide = true;  // the text was 16-bit in the editor (text is UTF-8 here either way)

  std::string tag;                        // 8-bit parameter text, kept as bytes; empty = no tag
  std::optional<std::string> checkpoint;  // empty name = unnamed anchor
  std::string hint;

  // Text runs and labels: the text; pictures: the name list (file|caption|kind);
  // tabs: the leader; bullets: the alternative text.
  std::string text;
  int textStyle = 0;      // text runs and labels
  std::string styleName;  // text runs: the style's name, kept for re-mapping

  // Labels and pictures: 1 floats left, 2 floats right, else a vertical alignment code.
  int align = 0;

  // Pictures.
  bool hot = false;           // the picture is a link
  int width = 0, height = 0;  // explicit size; 0 = the picture's own
  int vShift = 0;
  bool vShiftPercent = false;
  int spacing = 0;
  int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;  // pixels around the picture
  int borderWidth = 0;
  bool noSizeOption = false;  // never write the picture's dimensions
  bool fixedSize = false;     // the program's own objects are not resized
  std::optional<Graphic> graphic;
  bool missing = false;  // transient: no file was found when the page loaded

  // Bullets.
  std::string imageList;
  int imageIndex = 0;

  // Horizontal lines.
  Colour lineColor = kNoColour;
  int lineWidth = 1;
  int lineStyle = 0;  // 0 line, 1 rectangle, 2 three-dimensional, 3 dotted, 4 dashed

  // List markers.
  int listNo = 0;
  int listLevel = 0;
  int startFrom = 1;
  bool resetNumbering = false;

  // Tables.
  TableHolder table;

  Item() = default;
  explicit Item(ItemKind k) : kind(k) {}

  bool operator==(const Item&) const = default;
};

// Convenience makers for the common kinds.
Item TextItem(std::string text, int textStyle = 0, int paraStyle = 0, bool continuesPara = false);
Item PictureItem(std::string name, bool hot = false);
Item TableItem(int rows, int cols, const SharedStyleSheet& styles);

// How a document's background picture is laid out (DocumentValues::backgroundStyle).
inline constexpr int kBackgroundNone = 0;
inline constexpr int kBackgroundStretched = 1;
inline constexpr int kBackgroundTiled = 2;
inline constexpr int kBackgroundTiledScrolled = 3;
inline constexpr int kBackgroundCentered = 4;
inline constexpr int kBackgroundTopLeft = 5;
inline constexpr int kBackgroundTopRight = 6;
inline constexpr int kBackgroundBottomLeft = 7;
inline constexpr int kBackgroundBottomRight = 8;

struct DocumentValues {
  Colour color = kNoColour;
  std::string backgroundPicture;  // file name, resolved like pictures
  int backgroundStyle = kBackgroundNone;
  int leftMargin = 5, topMargin = 5, rightMargin = 5, bottomMargin = 5;
  std::optional<std::string> trailingCheckpoint;

  bool operator==(const DocumentValues&) const = default;
};

class Document : public DocumentValues {
 public:
  explicit Document(SharedStyleSheet styles = std::make_shared<StyleSheet>());
  Document(Document&& other) noexcept;
  Document& operator=(Document&& other) noexcept;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document();

  // A deep copy sharing the style sheet.
  Document Clone() const;

  std::vector<Item>& items() { return items_; }
  const std::vector<Item>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  Item& item(int index) { return items_.at(static_cast<size_t>(index)); }
  const Item& item(int index) const { return items_.at(static_cast<size_t>(index)); }

  const SharedStyleSheet& styles() const { return styles_; }
  StyleSheet& styleSheet() { return *styles_; }
  // Gives this document and every cell document below it another sheet.
  void SetStyles(SharedStyleSheet styles);

  // The table whose cell holds this document (none for a page).
  Table* ownerTable() const { return ownerTable_; }
  // The document holding that table.
  Document* parentDocument() const;

  Item& Append(Item item);
  Item& Insert(int index, Item item);
  void Delete(int index);
  // Replaces items index..index+count-1 by `items` and gives the removed
  // ones back; equal counts replace in place without moving what follows.
  std::vector<Item> Splice(int index, int count, std::vector<Item> items);
  // Removes every item and the trailing checkpoint; styles and background stay.
  void Clear();

  // Copies items first..last (inclusive) into a fragment sharing the sheet.
  Document CopyRange(int first, int last) const;
  // Inserts copies of the fragment's items before `index`.
  void InsertFragment(int index, const Document& fragment);

  // Every item, cells included (depth 0 for this document's own items).
  void Walk(const std::function<void(Document&, Item&, int depth)>& visit);
  void Walk(const std::function<void(const Document&, const Item&, int depth)>& visit) const;

  bool operator==(const Document& other) const;  // items and values, not the sheet

 private:
  friend class Table;
  void Adopt(Item& item);

  std::vector<Item> items_;
  SharedStyleSheet styles_;
  Table* ownerTable_ = nullptr;
};

enum class CellVAlign { Top = 0, Middle = 1, Bottom = 2, Default = 3 };

struct CellProperties {
  int colSpan = 1, rowSpan = 1;
  bool covered = false;  // inside another cell's span; holds nothing
  Colour color = kNoColour;
  Colour borderColor = kNoColour, borderLightColor = kNoColour;
  int bestWidth = 0, bestHeight = 0;  // positive pixels, negative percent
  bool borderTop = true, borderRight = true, borderBottom = true, borderLeft = true;
  CellVAlign vAlign = CellVAlign::Default;
  int backgroundStyle = 0;
  std::string backgroundImageFileName;  // a file of the site's extimages folder
  std::string backgroundRepeat, backgroundPosition;
  std::string cellCss;
  std::string hint;

  bool operator==(const CellProperties&) const = default;
};

struct Cell : CellProperties {
  std::unique_ptr<Document> document;
  int padding[4] = {-1, -1, -1, -1};  // transient: block paddings, -1 = not computed
};

struct Row {
  CellVAlign vAlign = CellVAlign::Default;
  std::vector<Cell> cells;
};

struct TableProperties {
  int bestWidth = 0;
  Colour color = kNoColour;
  int borderWidth = 0;
  Colour borderColor = 0, borderLightColor = kNoColour;
  int borderStyle = 2;  // 0 outset, 1 inset, 3 dashed, 4 dotted, others solid
  bool borderTop = true, borderRight = true, borderBottom = true, borderLeft = true;
  int cellBorderWidth = 0;
  Colour cellBorderColor = 0, cellBorderLightColor = kNoColour;
  int cellBorderStyle = 2;
  int cellVSpacing = 2, cellHSpacing = 2;
  int borderVSpacing = 2, borderHSpacing = 2;
  int cellPadding = 1;
  int backgroundStyle = 0;
  int options = 0;  // editing, row sizing, column sizing ... as the editor keeps them

  // Read from the tag when the table is loaded or built, never stored.
  int containerType = 0;
  std::string backgroundName, backgroundRepeat, backgroundPosition;
  std::optional<Graphic> backgroundGraphic;
  bool placeholder = false;
  int selectedTab = 0, selectedRow = 0;

  bool operator==(const TableProperties&) const = default;
};

class Table : public TableProperties {
 public:
  Table(int rows, int cols, SharedStyleSheet styles);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  std::unique_ptr<Table> Clone() const;

  int rowCount() const { return static_cast<int>(rows.size()); }
  int colCount() const { return rows.empty() ? 0 : static_cast<int>(rows[0].cells.size()); }
  Cell& cell(int row, int col) { return rows.at(static_cast<size_t>(row)).cells.at(static_cast<size_t>(col)); }
  const Cell& cell(int row, int col) const {
    return rows.at(static_cast<size_t>(row)).cells.at(static_cast<size_t>(col));
  }
  // The cell whose span covers (row, col) (itself when it is not covered).
  std::pair<int, int> OriginOf(int row, int col) const;

  // The document holding this table.
  Document* owner() const { return owner_; }

  // Clamps spans to the table's edge and keeps spans from overlapping, then
  // marks the covered cells again. Cells that hold content are never covered.
  void NormalizeSpans();

  // A fresh cell with an empty document on this table's sheet.
  Cell NewCell() const;

  std::vector<Row> rows;

  bool operator==(const Table& other) const;

 private:
  friend class Document;
  void SetStyles(const SharedStyleSheet& styles);

  SharedStyleSheet styles_;
  Document* owner_ = nullptr;
};

}  // namespace vlm::richdoc
