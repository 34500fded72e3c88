/*
 * Turns stored bytes into a Document. LoadVdoc checks the root element and version in the raw
 * text, lets pugixml parse the whole, and has Reader walk the tree: Items reads the items, a table
 * item reads its rows and cells, and a cell calls Items again for its own document. Bad values are
 * thrown as Damaged from whatever depth and become a failed VdocResult in LoadVdoc. Reading goes
 * into a fresh document, which replaces the target as the last step.
 */
#include <pugixml.hpp>

#include <cstring>
#include <new>
#include <stdexcept>

#include "foundation/core/text/encoding/base64.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "document/core/style_properties.h"
#include "document/core/vdoc.h"
#include "document/core/vdoc_names.h"

namespace vlm::richdoc {
namespace {

// Why a document that parsed as XML cannot be taken as a page document.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A missing attribute gives the fallback, while one that is there but unreadable throws, so damage
// is not mistaken for a default.
int IntValue(const pugi::xml_node& node, const char* name, int fallback) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return fallback;
  int value = 0;
  if (!ParseIntText(a.value(), value))
    throw Damaged(std::string("bad number in ") + node.name() + " " + name + "=\"" + a.value() + "\"");
  return value;
}

bool BoolValue(const pugi::xml_node& node, const char* name, bool fallback = false) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return fallback;
  // strcmp is nonzero on a difference, so this throws when the value is neither "0" nor "1";
  // "true" and an empty value are refused as well.
  if (std::strcmp(a.value(), "0") && std::strcmp(a.value(), "1"))
    throw Damaged(std::string("bad flag in ") + node.name() + " " + name);
  return a.value()[0] == '1';
}

Colour ColourValue(const pugi::xml_node& node, const char* name, Colour fallback = kNoColour) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return fallback;
  Colour value = fallback;
  if (!ParseColourText(a.value(), value)) throw Damaged(std::string("bad colour in ") + node.name() + " " + name);
  return value;
}

std::string Decoded(const pugi::xml_node& node, const char* name64) {
  const char* text = node.attribute(name64).value();
  std::string bytes = DecodeBase64(text);
  // An empty result from text that is not empty is taken as a decoding failure, while an empty
  // attribute is a valid empty text.
  if (bytes.empty() && *text) throw Damaged(std::string("bad Base64 in ") + node.name() + " " + name64);
  return bytes;
}

// A text attribute, or its Base64 twin name + "64".
std::string TextValue(const pugi::xml_node& node, const char* name) {
  // The twin wins when both are there. With neither, pugixml returns "" for the missing attribute,
  // so the text reads as empty.
  const std::string name64 = std::string(name) + "64";
  if (node.attribute(name64.c_str())) return Decoded(node, name64.c_str());
  return node.attribute(name).value();
}

// As in TextValue the Base64 form wins, but the plain form is the element's own text, not an
// attribute.
std::string ContentValue(const pugi::xml_node& node) {
  if (node.attribute("text64")) return Decoded(node, "text64");
  return node.child_value();
}

template <class S>
S ReadStyle(const pugi::xml_node& node, const std::vector<StyleProperty<S>>& properties) {
  // Starts from the type's defaults and sets only what the element carries, so an absent property
  // keeps its default. Attributes that the property list does not name are ignored.
  S style{};
  for (const StyleProperty<S>& p : properties) {
    const bool present =
        node.attribute(p.name) || (p.kind == ValueKind::Text && node.attribute((std::string(p.name) + "64").c_str()));
    if (!present) continue;
    const std::string value = p.kind == ValueKind::Text ? TextValue(node, p.name) : node.attribute(p.name).value();
    if (!p.set(style, value)) throw Damaged(std::string("bad value of ") + node.name() + " " + p.name);
  }
  return style;
}

StyleSheet ReadStyles(const pugi::xml_node& node) {
  StyleSheet sheet;
  sheet.color = ColourValue(node, "color");
  sheet.hoverColor = ColourValue(node, "hover");
  sheet.spacesPerTab = IntValue(node, "tabspaces", 0);
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string name = child.name();
    if (name == vdoc::kTextStyle)
      sheet.textStyles.push_back(ReadStyle(child, TextStyleProperties()));
    else if (name == vdoc::kParaStyle)
      sheet.paraStyles.push_back(ReadStyle(child, ParaStyleProperties()));
    else if (name == vdoc::kListStyle) {
      ListStyle list = ReadStyle(child, ListStyleProperties());
      // Only level children are looked at; another element inside a list style is passed over,
      // unlike one directly under the styles.
      for (pugi::xml_node level : child.children(vdoc::kLevel))
        list.levels.push_back(ReadStyle(level, ListLevelProperties()));
      sheet.listStyles.push_back(std::move(list));
    } else
      throw Damaged("unknown element <" + name + "> in the styles");
  }
  return sheet;
}

void ReadSides(const pugi::xml_node& node, bool& top, bool& right, bool& bottom, bool& left) {
  const pugi::xml_attribute a = node.attribute("sides");
  // Without the attribute the caller's flags stay as they were. With it all four are set: "TB"
  // turns top and bottom on, right and left off, and an empty value turns all four off.
  if (!a) return;
  const std::string_view sides = a.value();
  if (sides.find_first_not_of("TRBL") != std::string_view::npos) throw Damaged("bad sides");
  top = sides.find('T') != std::string_view::npos;
  right = sides.find('R') != std::string_view::npos;
  bottom = sides.find('B') != std::string_view::npos;
  left = sides.find('L') != std::string_view::npos;
}

CellVAlign VAlignValue(const pugi::xml_node& node) {
  const int value = IntValue(node, "valign", static_cast<int>(CellVAlign::Default));
  // Checked before the cast, so that only 0 to 3 reach the enum.
  if (value < 0 || value > 3) throw Damaged("bad valign");
  return static_cast<CellVAlign>(value);
}

// Builds one document with its nested tables. One instance has to serve the whole load, because
// cells_ adds up over all tables. It keeps a reference to the options, which must outlive it.
class Reader {
 public:
  explicit Reader(const VdocLoadOptions& options) : options_(options) {}

  // The depth counts the tables around `doc`: 0 for the page, 1 inside the cells of its tables.
  void Items(const pugi::xml_node& parent, Document& doc, int depth) {
    for (pugi::xml_node node : parent.children()) {
      if (node.type() != pugi::node_element) continue;
      const std::string name = node.name();
      // LoadVdoc reads the page's own styles itself. Inside a cell the same element falls through
      // to the unknown-element error.
      if (name == vdoc::kStyles && depth == 0 && &doc == root_) continue;
      if (name == vdoc::kTrailing) {
        doc.trailingCheckpoint = TextValue(node, "cp");
        continue;
      }
      // The place in kItemNames is taken as the ItemKind value, so the two must keep the same
      // order, and the 8 must match the number of names.
      int kind = -1;
      for (int k = 0; k < 8; ++k)
        if (name == vdoc::kItemNames[k]) kind = k;
      if (kind < 0) throw Damaged("unknown element <" + name + ">");
      doc.Append(ReadItem(node, static_cast<ItemKind>(kind), doc, depth));
    }
  }

  // Has to be set before Items runs, or a page that carries styles is refused.
  Document* root_ = nullptr;

 private:
  Item ReadItem(const pugi::xml_node& node, ItemKind kind, Document& doc, int depth) {
    Item item(kind);
    item.paraStyle = IntValue(node, "para", 0);
    item.continuesPara = BoolValue(node, "cont");
    item.lineBreak = BoolValue(node, "br");
    item.pageBreakBefore = BoolValue(node, "pagebreak");
    // Words other than these three leave both flags off without an error.
    const std::string clear = node.attribute("clear").value();
    item.clearLeft = clear == "left" || clear == "both";
    item.clearRight = clear == "right" || clear == "both";
    item.wide = BoolValue(node, "wide", true);
    // Assigned only when one of the attributes is there, so an item without them keeps its default
    // instead of getting an empty text.
    if (node.attribute("cp") || node.attribute("cp64")) item.checkpoint = TextValue(node, "cp");
    item.hint = TextValue(node, "hint");
    item.tag = TextValue(node, "tag");
    switch (kind) {
      case ItemKind::Text:
        item.textStyle = IntValue(node, "style", 0);
        item.styleName = TextValue(node, "stylename");
        item.text = ContentValue(node);
        break;
      case ItemKind::Label:
        item.textStyle = IntValue(node, "style", 0);
        item.align = IntValue(node, "align", 0);
        item.text = ContentValue(node);
        break;
      case ItemKind::Picture: Picture(node, item); break;
      case ItemKind::Bullet:
        item.imageList = TextValue(node, "imagelist");
        item.imageIndex = IntValue(node, "index", 0);
        item.text = ContentValue(node);
        break;
      case ItemKind::Break:
        item.lineColor = ColourValue(node, "color");
        item.lineWidth = IntValue(node, "width", 1);
        item.lineStyle = IntValue(node, "linestyle", 0);
        break;
      case ItemKind::Tab: item.text = ContentValue(node); break;
      case ItemKind::ListMarker:
        item.listNo = IntValue(node, "list", 0);
        item.listLevel = IntValue(node, "level", 0);
        item.startFrom = IntValue(node, "start", 1);
        item.resetNumbering = BoolValue(node, "reset");
        break;
      case ItemKind::Table:
        item.table = std::make_unique<Table>(0, 0, doc.styles());
        // The depth grows here and nowhere else, so the limit counts nested tables, not cells or
        // items.
        TableBody(node, *item.table, depth + 1);
        ApplyTableTag(*item.table, item.tag, options_.resolver);
        break;
    }
    return item;
  }

  void Picture(const pugi::xml_node& node, Item& item) {
    item.text = TextValue(node, "name");
    item.hot = BoolValue(node, "hot");
    item.align = IntValue(node, "align", 0);
    item.width = IntValue(node, "width", 0);
    item.height = IntValue(node, "height", 0);
    item.vShift = IntValue(node, "vshift", 0);
    item.vShiftPercent = BoolValue(node, "vshiftpct");
    item.spacing = IntValue(node, "spacing", 0);
    item.marginLeft = IntValue(node, "mleft", 0);
    item.marginTop = IntValue(node, "mtop", 0);
    item.marginRight = IntValue(node, "mright", 0);
    item.marginBottom = IntValue(node, "mbottom", 0);
    item.borderWidth = IntValue(node, "border", 0);
    item.noSizeOption = BoolValue(node, "nosize");
    item.fixedSize = BoolValue(node, "fixed");
    std::optional<Graphic> embedded;
    // Decoded before the resolver is asked, so damaged data is refused even when the resolver
    // could supply the picture.
    if (pugi::xml_node data = node.child(vdoc::kData)) {
      Graphic g;
      g.format = data.attribute("format").value();
      g.width = IntValue(data, "width", 0);
      g.height = IntValue(data, "height", 0);
      g.bytes = DecodeBase64(data.child_value());
      if (g.bytes.empty() && *data.child_value()) throw Damaged("bad Base64 in picture data");
      embedded = std::move(g);
    }
    PictureAnswer answer;
    if (options_.resolver)
      answer = options_.resolver->Resolve(item.text, item.tag);
    else
      answer.missing = true;
    // The resolver's picture comes first, then the embedded bytes, then whatever graphic came with
    // a missing answer. Only the last case marks the item as missing.
    if (answer.graphic && !answer.missing) {
      item.graphic = std::move(answer.graphic);
    } else if (embedded) {
      // A picture dropped into the page without a file lives on as its bytes.
      item.graphic = std::move(embedded);
      // Cleared because ApplyPictureSize gets the answer too, and the picture is there after all.
      answer.missing = false;
    } else {
      item.graphic = std::move(answer.graphic);
      item.missing = true;
    }
    ApplyPictureSize(item, answer);
  }

  void TableBody(const pugi::xml_node& node, Table& t, int depth) {
    // A table on the page has depth 1, so 64 passes and 65 throws. This bounds the recursion
    // through ReadCell and Items.
    if (depth > vdoc::kMaxTableDepth) throw Damaged("tables nested more than 64 deep");
    t.bestWidth = IntValue(node, "width", 0);
    t.color = ColourValue(node, "color");
    t.borderWidth = IntValue(node, "border", 0);
    t.borderColor = ColourValue(node, "bordercolor", 0);
    t.borderLightColor = ColourValue(node, "borderlight");
    t.borderStyle = IntValue(node, "borderstyle", 2);
    ReadSides(node, t.borderTop, t.borderRight, t.borderBottom, t.borderLeft);
    t.cellBorderWidth = IntValue(node, "cellborder", 0);
    t.cellBorderColor = ColourValue(node, "cellbordercolor", 0);
    t.cellBorderLightColor = ColourValue(node, "cellborderlight");
    t.cellBorderStyle = IntValue(node, "cellborderstyle", 2);
    t.cellVSpacing = IntValue(node, "cellvspacing", 2);
    t.cellHSpacing = IntValue(node, "cellhspacing", 2);
    t.borderVSpacing = IntValue(node, "bordervspacing", 2);
    t.borderHSpacing = IntValue(node, "borderhspacing", 2);
    t.cellPadding = IntValue(node, "padding", 1);
    t.backgroundStyle = IntValue(node, "bgstyle", 0);
    t.options = IntValue(node, "options", 0);
    // The limit counts the cells the table will have once every row is padded
    // to the widest: rows times width, an empty row costing a cell, checked
    // before anything is padded.
    size_t rows = 0, width = 0;
    for (pugi::xml_node rowNode : node.children()) {
      if (rowNode.type() != pugi::node_element) continue;
      if (std::strcmp(rowNode.name(), vdoc::kRow))
        throw Damaged(std::string("unknown element <") + rowNode.name() + "> in a table");
      size_t cells = 0;
      for (pugi::xml_node cellNode : rowNode.children())
        if (cellNode.type() == pugi::node_element) ++cells;
      ++rows;
      width = std::max(width, cells);
      // One row of 1,000 cells followed by 100 empty rows counts 101 * 1,000 = 101,000 and is
      // refused, though only 1,000 cells are stored. As the check runs for each row, cells_ stays
      // within the limit and the unsigned subtraction cannot wrap.
      if (rows * std::max<size_t>(width, 1) > vdoc::kMaxCells - static_cast<size_t>(cells_))
        throw Damaged("more than 100,000 table cells");
    }
    // Added before the cells are read, so tables nested in them draw on what is left of the limit.
    cells_ += static_cast<long>(rows * std::max<size_t>(width, 1));
    t.rows.reserve(rows);
    for (pugi::xml_node rowNode : node.children()) {
      if (rowNode.type() != pugi::node_element) continue;
      Row& row = t.rows.emplace_back();
      row.vAlign = VAlignValue(rowNode);
      row.cells.reserve(width);
      for (pugi::xml_node cellNode : rowNode.children())
        if (cellNode.type() == pugi::node_element) row.cells.push_back(ReadCell(cellNode, t, depth));
      while (row.cells.size() < width) row.cells.push_back(t.NewCell());
    }
    // Needs the complete grid, because a span can reach into rows that come later.
    t.NormalizeSpans();
  }

  Cell ReadCell(const pugi::xml_node& node, Table& t, int depth) {
    Cell cell = t.NewCell();
    const std::string name = node.name();
    // Returns early, so attributes and content stored on a covered cell are ignored.
    if (name == vdoc::kCovered) {
      cell.covered = true;
      return cell;
    }
    if (name != vdoc::kCell) throw Damaged("unknown element <" + name + "> in a table row");
    cell.colSpan = IntValue(node, "colspan", 1);
    cell.rowSpan = IntValue(node, "rowspan", 1);
    cell.color = ColourValue(node, "color");
    cell.borderColor = ColourValue(node, "bordercolor");
    cell.borderLightColor = ColourValue(node, "borderlight");
    cell.bestWidth = IntValue(node, "width", 0);
    cell.bestHeight = IntValue(node, "height", 0);
    ReadSides(node, cell.borderTop, cell.borderRight, cell.borderBottom, cell.borderLeft);
    cell.vAlign = VAlignValue(node);
    cell.backgroundStyle = IntValue(node, "bgstyle", 0);
    cell.backgroundImageFileName = TextValue(node, "bgimage");
    cell.backgroundRepeat = TextValue(node, "bgrepeat");
    cell.backgroundPosition = TextValue(node, "bgposition");
    cell.cellCss = TextValue(node, "css");
    cell.hint = TextValue(node, "hint");
    Items(node, *cell.document, depth);
    return cell;
  }

  const VdocLoadOptions& options_;
  long cells_ = 0;
};

// The root element's name and version, read from the text before parsing so
// other formats and newer versions are told apart from damaged documents.
bool LooksLikeVdoc(std::string_view bytes, std::string& version) {
  // Steps over a byte order mark, then white space, processing instructions and comments in
  // whatever order they come. One that is not closed gives false, and so does a document type
  // before the root.
  size_t i = 0;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  for (;;) {
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
    if (bytes.substr(i, 2) == "<?") {
      const size_t end = bytes.find("?>", i);
      if (end == std::string_view::npos) return false;
      i = end + 2;
    } else if (bytes.substr(i, 4) == "<!--") {
      const size_t end = bytes.find("-->", i);
      if (end == std::string_view::npos) return false;
      i = end + 3;
    } else
      break;
  }
  const std::string_view root = "<vdoc";
  if (bytes.substr(i, root.size()) != root) return false;
  const size_t after = i + root.size();
  // The name has to end here, so a root called "vdocs" is refused.
  if (after < bytes.size() && bytes[after] != ' ' && bytes[after] != '>' && bytes[after] != '/' &&
      bytes[after] != '\n' && bytes[after] != '\r' && bytes[after] != '\t')
    return false;
  const size_t tagEnd = bytes.find('>', after);
  // When the tag is not closed, at most 200 bytes are searched.
  const std::string_view tag = bytes.substr(after, tagEnd == std::string_view::npos ? 200 : tagEnd - after);
  const size_t v = tag.find("version=\"");
  // With one space before version="1", v is 1, start is 10 and the closing quote is at 11, so one
  // character is taken. Without a version the answer is still true and `version` stays as it was,
  // so LoadVdoc can report damage and not a foreign format.
  if (v != std::string_view::npos) {
    const size_t start = v + 9;
    version = std::string(tag.substr(start, tag.find('"', start) - start));
  }
  return true;
}

VdocResult Failure(const std::string& name, const std::string& reason) {
  VdocResult result;
  result.ok = false;
  result.message = "Cannot load \"" + name + "\": " + reason;
  return result;
}

}  // namespace

VdocResult LoadVdoc(std::string_view bytes, Document& target, const std::string& name, const VdocLoadOptions& options) {
  std::string version;
  if (!LooksLikeVdoc(bytes, version)) return Failure(name, "it is not a page document.");
  int number = 0;
  if (!ParseIntText(version, number) || number < 1) return Failure(name, "the page document is damaged (no version).");
  // Decided before parsing, so a newer document is named as such even if its content means nothing
  // to this reader.
  if (number > 1) return Failure(name, "the page document was written by a newer version of the program.");

  pugi::xml_document xml;
  // parse_ws_pcdata_single keeps white space that is its element's only child, so an item holding
  // one space survives while indentation between elements is dropped. Conversion of line ends and
  // of white space in attributes is not switched on, so those characters arrive as stored.
  const unsigned flags = pugi::parse_escapes | pugi::parse_ws_pcdata_single;
  const pugi::xml_parse_result parsed = xml.load_buffer(bytes.data(), bytes.size(), flags, pugi::encoding_utf8);
  if (!parsed)
    return Failure(name, std::string("the page document is damaged (") + parsed.description() + " at byte " +
                             std::to_string(parsed.offset) + ").");
  VdocResult result;
  // Built on the target's style sheet. A sheet found in the document is not applied here but
  // handed back in result.styles for the caller.
  Document fresh(target.styles());
  try {
    const pugi::xml_node root = xml.child(vdoc::kRoot);
    fresh.color = ColourValue(root, "color");
    fresh.backgroundPicture = TextValue(root, "background");
    fresh.backgroundStyle = IntValue(root, "bgstyle", 0);
    fresh.leftMargin = IntValue(root, "left", 5);
    fresh.topMargin = IntValue(root, "top", 5);
    fresh.rightMargin = IntValue(root, "right", 5);
    fresh.bottomMargin = IntValue(root, "bottom", 5);
    if (pugi::xml_node styles = root.child(vdoc::kStyles)) result.styles = ReadStyles(styles);
    Reader reader(options);
    reader.root_ = &fresh;
    reader.Items(root, fresh, 0);
  } catch (const Damaged& e) {
    return Failure(name, std::string("the page document is damaged (") + e.what() + ").");
  } catch (const std::bad_alloc&) {
    return Failure(name, "the page document is damaged (it asks for more memory than there is).");
  }
  // The place keeps its link: a cell document stays in its table.
  target = std::move(fresh);
  return result;
}

VdocResult LoadVdocFile(const std::string& path, Document& target, const VdocLoadOptions& options) {
  std::string bytes;
  // A file that cannot be read becomes a failed result like damaged content does, with the path as
  // its name.
  try {
    bytes = LoadBinaryFile(path);
  } catch (const FileError& e) {
    return Failure(path, e.what());
  }
  return LoadVdoc(bytes, target, path, options);
}

}  // namespace vlm::richdoc
