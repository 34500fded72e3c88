/*
 * Turns a document in memory into its XML form and can put the result on disk in one atomic write.
 * SaveVdoc starts the root element, writes the style sheet when asked, then hands the items to
 * Writer, which comes back to Items for the document inside each table cell. Everything is
 * appended to one shared XmlWriter, so call order is byte order: Open, then attributes, then
 * CloseEmpty, or CloseStart with a later End. Many values equal to their defaults are left out, so
 * a reader has to assume the same defaults.
 */
#include <cstring>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/text/encoding/base64.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/web/xml_safe.h"
#include "document/core/style_properties.h"
#include "document/core/vdoc.h"
#include "document/core/vdoc_names.h"
#include "document/core/xml_text.h"

namespace vlm::richdoc {
namespace {

// The letters keep the order T, R, B, L, so top and left give "TL" and no side gives an empty
// string. The pointer belongs to buffer and is good only until that is next changed or destroyed.
const char* SidesText(bool top, bool right, bool bottom, bool left, std::string& buffer) {
  buffer.clear();
  if (top) buffer += 'T';
  if (right) buffer += 'R';
  if (bottom) buffer += 'B';
  if (left) buffer += 'L';
  return buffer.c_str();
}

template <class S>
void StyleAttrs(XmlWriter& xml, const S& style, const std::vector<StyleProperty<S>>& properties) {
  // One default-constructed object for each style type is the yardstick: a property whose text
  // equals the default's is skipped. Changing a default in a style type therefore changes which
  // attributes are left out.
  static const S defaults{};
  for (const StyleProperty<S>& p : properties) {
    const std::string value = p.get(style);
    if (value == p.get(defaults)) continue;
    if (p.kind == ValueKind::Text)
      xml.TextAttr(p.name, value);
    else
      xml.Attr(p.name, value);
  }
}

// Items refer to styles by number, and no number is stored with the styles, so their order must be
// kept. A style that is all defaults still gets an empty element to hold its place.
void WriteStyles(XmlWriter& xml, const StyleSheet& sheet) {
  xml.Open(vdoc::kStyles);
  xml.ColourAttr("color", sheet.color);
  xml.ColourAttr("hover", sheet.hoverColor);
  xml.IntAttr("tabspaces", sheet.spacesPerTab);
  xml.CloseStart(true);
  for (const TextStyle& s : sheet.textStyles) {
    xml.Open(vdoc::kTextStyle);
    StyleAttrs(xml, s, TextStyleProperties());
    xml.CloseEmpty();
  }
  for (const ParaStyle& s : sheet.paraStyles) {
    xml.Open(vdoc::kParaStyle);
    StyleAttrs(xml, s, ParaStyleProperties());
    xml.CloseEmpty();
  }
  for (const ListStyle& s : sheet.listStyles) {
    xml.Open(vdoc::kListStyle);
    StyleAttrs(xml, s, ListStyleProperties());
    if (s.levels.empty()) {
      xml.CloseEmpty();
      continue;
    }
    xml.CloseStart(true);
    for (const ListLevel& level : s.levels) {
      xml.Open(vdoc::kLevel);
      StyleAttrs(xml, level, ListLevelProperties());
      xml.CloseEmpty();
    }
    xml.End(vdoc::kListStyle);
  }
  xml.End(vdoc::kStyles);
}

// Keeps references to the caller's XmlWriter and options, so both must outlive it. Items,
// WriteItem, TableBody and WriteCell call one another in a ring, which is how tables inside cells
// get written.
class Writer {
 public:
  Writer(XmlWriter& xml, const VdocSaveOptions& options) : xml_(xml), options_(options) {}

  void Items(const Document& doc) {
    for (const Item& item : doc.items()) WriteItem(item);
    // This checkpoint belongs to no item, so it gets its own element after the last one, even when
    // its name is empty.
    if (doc.trailingCheckpoint) {
      xml_.Open(vdoc::kTrailing);
      CheckpointAttr(*doc.trailingCheckpoint);
      xml_.CloseEmpty();
    }
  }

 private:
  void CheckpointAttr(const std::string& name) {
    // TextAttr would drop an empty value, but a checkpoint with an empty name is not the same as
    // none. It is written as cp="", and only an unset checkpoint leaves the attribute out.
    if (name.empty())
      xml_.Attr("cp", "");
    else
      xml_.TextAttr("cp", name);
  }

  // Text content, or text64 when XML cannot carry it; true when content follows.
  bool TextBody(const std::string& text) {
    // Must run while the start tag is still open, because it may add an attribute. False makes
    // WriteItem close the element as empty, both for empty text and for text that went into
    // text64.
    if (text.empty()) return false;
    if (IsXmlSafe(text)) return true;
    xml_.Attr("text64", EncodeBase64(text));
    return false;
  }

  void WriteItem(const Item& item) {
    // The number of the kind is the index into the name table, so kItemNames has to follow the
    // order of ItemKind.
    const char* name = vdoc::kItemNames[static_cast<int>(item.kind)];
    xml_.Open(name);
    xml_.IntAttr("para", item.paraStyle);
    xml_.BoolAttr("cont", item.continuesPara);
    xml_.BoolAttr("br", item.lineBreak);
    xml_.BoolAttr("pagebreak", item.pageBreakBefore);
    if (item.clearLeft || item.clearRight)
      xml_.Attr("clear", item.clearLeft && item.clearRight ? "both" : item.clearLeft ? "left" : "right");
    // Here true is the value left out, so only wide="0" is ever written.
    xml_.BoolAttr("wide", item.wide, true);
    if (item.checkpoint) CheckpointAttr(*item.checkpoint);
    xml_.TextAttr("hint", item.hint);
    xml_.TextAttr("tag", item.tag);
    bool content = false;
    switch (item.kind) {
      case ItemKind::Text:
        xml_.IntAttr("style", item.textStyle);
        xml_.TextAttr("stylename", item.styleName);
        content = TextBody(item.text);
        break;
      case ItemKind::Label:
        xml_.IntAttr("style", item.textStyle);
        xml_.IntAttr("align", item.align);
        content = TextBody(item.text);
        break;
      // Leaves the switch at once, as Table does below, because the called method also finishes
      // the element.
      case ItemKind::Picture: return Picture(item);
      case ItemKind::Bullet:
        xml_.TextAttr("imagelist", item.imageList);
        xml_.IntAttr("index", item.imageIndex);
        content = TextBody(item.text);
        break;
      case ItemKind::Break:
        xml_.ColourAttr("color", item.lineColor);
        xml_.IntAttr("width", item.lineWidth, 1);
        xml_.IntAttr("linestyle", item.lineStyle);
        break;
      case ItemKind::Tab: content = TextBody(item.text); break;
      case ItemKind::ListMarker:
        xml_.IntAttr("list", item.listNo);
        xml_.IntAttr("level", item.listLevel);
        xml_.IntAttr("start", item.startFrom, 1);
        xml_.BoolAttr("reset", item.resetNumbering);
        break;
      case ItemKind::Table: return TableBody(*item.table);
    }
    if (!content) return xml_.CloseEmpty();
    // No line end after the start tag, since it would become part of the text.
    xml_.CloseStart(false);
    xml_.Content(item.text);
    xml_.End(name);
  }

  void Picture(const Item& item) {
    xml_.TextAttr("name", item.text);
    xml_.BoolAttr("hot", item.hot);
    xml_.IntAttr("align", item.align);
    xml_.IntAttr("width", item.width);
    xml_.IntAttr("height", item.height);
    xml_.IntAttr("vshift", item.vShift);
    xml_.BoolAttr("vshiftpct", item.vShiftPercent);
    xml_.IntAttr("spacing", item.spacing);
    xml_.IntAttr("mleft", item.marginLeft);
    xml_.IntAttr("mtop", item.marginTop);
    xml_.IntAttr("mright", item.marginRight);
    xml_.IntAttr("mbottom", item.marginBottom);
    xml_.IntAttr("border", item.borderWidth);
    xml_.BoolAttr("nosize", item.noSizeOption);
    xml_.BoolAttr("fixed", item.fixedSize);
    // A missing picture holds only the stock placeholder; its name is what counts.
    const bool embed = item.graphic && !item.missing && (!options_.resolver || !options_.resolver->HasFile(item.text));
    // A resolver that has the file makes the name enough. Without a resolver, each graphic that
    // isn't marked missing is embedded.
    if (!embed) return xml_.CloseEmpty();
    xml_.CloseStart(true);
    xml_.Open(vdoc::kData);
    xml_.Attr("format", item.graphic->format);
    xml_.IntAttr("width", item.graphic->width);
    xml_.IntAttr("height", item.graphic->height);
    xml_.CloseStart(false);
    xml_.Content(EncodeBase64(item.graphic->bytes));
    xml_.End(vdoc::kData);
    xml_.End("picture");
  }

  // Finishes the element WriteItem opened. A third argument is the value left out: a cellVSpacing
  // of 2 writes nothing, while 0 writes cellvspacing="0".
  void TableBody(const Table& t) {
    std::string sides;
    xml_.IntAttr("width", t.bestWidth);
    xml_.ColourAttr("color", t.color);
    xml_.IntAttr("border", t.borderWidth);
    // Here 0 is the colour left out, unlike the calls without a third argument, which leave out
    // kNoColour.
    xml_.ColourAttr("bordercolor", t.borderColor, 0);
    xml_.ColourAttr("borderlight", t.borderLightColor);
    xml_.IntAttr("borderstyle", t.borderStyle, 2);
    // Four sides write nothing. Without the bottom one the result is sides="TRL", and with none it
    // is sides="", which is why this uses Attr and not TextAttr.
    if (!(t.borderTop && t.borderRight && t.borderBottom && t.borderLeft))
      xml_.Attr("sides", SidesText(t.borderTop, t.borderRight, t.borderBottom, t.borderLeft, sides));
    xml_.IntAttr("cellborder", t.cellBorderWidth);
    xml_.ColourAttr("cellbordercolor", t.cellBorderColor, 0);
    xml_.ColourAttr("cellborderlight", t.cellBorderLightColor);
    xml_.IntAttr("cellborderstyle", t.cellBorderStyle, 2);
    xml_.IntAttr("cellvspacing", t.cellVSpacing, 2);
    xml_.IntAttr("cellhspacing", t.cellHSpacing, 2);
    xml_.IntAttr("bordervspacing", t.borderVSpacing, 2);
    xml_.IntAttr("borderhspacing", t.borderHSpacing, 2);
    xml_.IntAttr("padding", t.cellPadding, 1);
    xml_.IntAttr("bgstyle", t.backgroundStyle);
    xml_.IntAttr("options", t.options);
    xml_.CloseStart(true);
    for (const Row& row : t.rows) {
      xml_.Open(vdoc::kRow);
      xml_.IntAttr("valign", static_cast<int>(row.vAlign), static_cast<int>(CellVAlign::Default));
      xml_.CloseStart(true);
      for (const Cell& cell : row.cells) WriteCell(cell);
      xml_.End(vdoc::kRow);
    }
    xml_.End("table");
  }

  void WriteCell(const Cell& cell) {
    // A covered cell keeps an empty element so that the cells after it keep their column; its
    // other values are not stored.
    if (cell.covered) {
      xml_.Open(vdoc::kCovered);
      return xml_.CloseEmpty();
    }
    std::string sides;
    xml_.Open(vdoc::kCell);
    xml_.IntAttr("colspan", cell.colSpan, 1);
    xml_.IntAttr("rowspan", cell.rowSpan, 1);
    xml_.ColourAttr("color", cell.color);
    xml_.ColourAttr("bordercolor", cell.borderColor);
    xml_.ColourAttr("borderlight", cell.borderLightColor);
    xml_.IntAttr("width", cell.bestWidth);
    xml_.IntAttr("height", cell.bestHeight);
    if (!(cell.borderTop && cell.borderRight && cell.borderBottom && cell.borderLeft))
      xml_.Attr("sides", SidesText(cell.borderTop, cell.borderRight, cell.borderBottom, cell.borderLeft, sides));
    xml_.IntAttr("valign", static_cast<int>(cell.vAlign), static_cast<int>(CellVAlign::Default));
    xml_.IntAttr("bgstyle", cell.backgroundStyle);
    xml_.TextAttr("bgimage", cell.backgroundImageFileName);
    xml_.TextAttr("bgrepeat", cell.backgroundRepeat);
    xml_.TextAttr("bgposition", cell.backgroundPosition);
    xml_.TextAttr("css", cell.cellCss);
    xml_.TextAttr("hint", cell.hint);
    const Document& doc = *cell.document;
    // A cell without items but with a trailing checkpoint needs the full form, because Items
    // writes that checkpoint as a child element.
    if (doc.count() == 0 && !doc.trailingCheckpoint) return xml_.CloseEmpty();
    xml_.CloseStart(true);
    Items(doc);
    xml_.End(vdoc::kCell);
  }

  XmlWriter& xml_;
  const VdocSaveOptions& options_;
};

}  // namespace

std::string SaveVdoc(const Document& document, const VdocSaveOptions& options) {
  XmlWriter xml;
  xml.bytes() = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  xml.Open(vdoc::kRoot);
  xml.Attr("version", vdoc::kVersion);
  xml.ColourAttr("color", document.color);
  xml.TextAttr("background", document.backgroundPicture);
  xml.IntAttr("bgstyle", document.backgroundStyle);
  // For each margin 5 is the value left out, so a margin of 0 is written.
  xml.IntAttr("left", document.leftMargin, 5);
  xml.IntAttr("top", document.topMargin, 5);
  xml.IntAttr("right", document.rightMargin, 5);
  xml.IntAttr("bottom", document.bottomMargin, 5);
  xml.CloseStart(true);
  if (options.withStyles) WriteStyles(xml, *document.styles());
  Writer(xml, options).Items(document);
  xml.End(vdoc::kRoot);
  // bytes() gives a reference to the writer's own string, which would be copied on return without
  // the move.
  return std::move(xml.bytes());
}

VdocResult SaveVdocFile(const Document& document, const std::string& path, const VdocSaveOptions& options) {
  VdocResult result;
  try {
    // The whole text is built before the file is touched. Only a FileError becomes a failed
    // result; other exceptions, such as running out of memory, go on to the caller.
    WriteFileAtomic(path, SaveVdoc(document, options));
  } catch (const FileError& e) {
    result.ok = false;
    result.message = "Cannot save the page document \"" + path + "\": " + e.what();
  }
  return result;
}

}  // namespace vlm::richdoc
