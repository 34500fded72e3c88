/*
 * Builds the sample document and the fake resolver the tests share. EveryKindDocument takes its
 * sheet from SampleStyles, and the style numbers in its items index the lists built there, so
 * reordering those styles changes the items too. Many values are set away from their defaults,
 * because the writer leaves defaults out and they would prove nothing. The document has to stay
 * equal to its stored fixture, so a change here needs the same change there.
 */
#include "sample_documents.h"

namespace vlm::richdoc::testing {

Graphic TinyGraphic(const std::string& format, int size) {
  // Not a real image: the control and 0xFF bytes check that binary data survives, and the size in
  // the text makes graphics of different sizes differ in content.
  return Graphic{format, format + " bytes \x01\x02\xFF of " + std::to_string(size), size, size};
}

PictureAnswer FakeResolver::Resolve(const std::string& name, const std::string&) {
  // Each request is recorded in call order, repeats included, before any lookup.
  asked.push_back(name);
  // A ready answer wins over files with the same name. A name found in neither comes back as
  // missing but still with a graphic, so callers must test the flag.
  if (auto it = answers.find(name); it != answers.end()) return it->second;
  PictureAnswer answer;
  if (auto it = files.find(name); it != files.end())
    answer.graphic = it->second;
  else {
    answer.missing = true;
    answer.graphic = TinyGraphic("png", 16);  // the stock placeholder
  }
  return answer;
}

std::optional<Graphic> FakeResolver::TableBackground(const std::string& fileName) {
  if (!backgrounds.count(fileName)) return std::nullopt;
  return TinyGraphic("png", 8);
}

// Names and sizes (200 and 40) match the graphics set in EveryKindDocument. Pictures not listed
// here, such as dropped_1.png, are embedded when saving with this resolver.
FakeResolver EveryKindResolver() {
  FakeResolver resolver;
  resolver.files["logo.png|Our logo|"] = TinyGraphic("png", 200);
  resolver.files["button.gif|Go%20on|BUTTONIMAGE"] = TinyGraphic("gif", 40);
  resolver.backgrounds.insert("tab bg.png");
  return resolver;
}

namespace {

StyleSheet SampleStyles() {
  StyleSheet sheet;
  sheet.hoverColor = 0x0000FF;
  // The three low bits of the index become bold, italic and jump, with underline following jump.
  // Index 5 is 101 in binary, so it is bold and a jump; index 4 is the plain link style used
  // below.
  for (int i = 0; i < 8; ++i) {
    TextStyle s;
    s.styleName = "Normal";
    s.bold = i & 1;
    s.italic = i & 2;
    s.jump = i & 4;
    s.underline = s.jump;
    sheet.textStyles.push_back(s);
  }
  // Lands at index 8, right after the eight flag styles. The CR LF in mFontStyle checks that line
  // ends survive in an attribute.
  TextStyle own;
  own.standard = false;
  own.styleName = "46000.5";
  own.fontName = "Times New Roman";
  own.size = 14;
  own.height = 19;
  own.color = 0x336699;
  own.backColor = 0xFFFFFF;
  own.extraSettings = "un=2&un_clr=none&";
  own.mLineHeight = -20;
  own.mFontStyle = "line-height:1.4;\r\ntext-indent:5px;";
  own.strikeOut = own.overline = own.htmlCode = true;
  sheet.textStyles.push_back(own);
  ParaStyle plain;
  sheet.paraStyles.push_back(plain);
  ParaStyle heading;
  heading.styleName = "h1";
  heading.alignment = ParaAlignment::Center;
  heading.outlineLevel = 1;
  heading.spaceBefore = 6;
  heading.keepWithNext = true;
  heading.borderStyle = 1;
  heading.borderLeft = false;
  heading.extraSettings = "<style>margin:0 \"a\";</style>";
  sheet.paraStyles.push_back(heading);
  ListStyle list;
  list.styleName = "Bullets";
  // Level 0 gets id 1 and indents of 20 and 5; level 1 gets id 2 and indents of 50 and 35.
  for (int level = 0; level < 2; ++level) {
    ListLevel l;
    l.id = level + 1;
    l.listType = level ? 3 : 0;
    l.formatString = level ? "%s." : "\xC2\xB7";
    l.fontName = level ? "Verdana" : "Symbol";
    l.leftIndent = 20 + 30 * level;
    l.markerIndent = 5 + 30 * level;
    l.levelReset = level == 0;
    list.levels.push_back(l);
  }
  sheet.listStyles.push_back(list);
  return sheet;
}

}  // namespace

Document EveryKindDocument() {
  Document doc(std::make_shared<StyleSheet>(SampleStyles()));
  doc.color = 0xF0F0F0;
  doc.backgroundPicture = "page bg.jpg";
  doc.backgroundStyle = 2;
  doc.leftMargin = 10;
  doc.bottomMargin = 0;

  Item& heading = doc.Append(TextItem("Grüße – 日本語 & <tags>", 1, 1));
  heading.checkpoint = "My%20mark";
  doc.Append(TextItem("  ", 0, 0, true));  // whitespace alone survives
  Item& link = doc.Append(TextItem("a link", 4, 0, true));
  link.tag = "page.html";
  link.hint = "Go \"there\"\tnow";
  link.styleName = "Normal";
  Item& own = doc.Append(TextItem("line one\r\nline two", 8));
  own.styleName = "46000.5";
  // Set but empty, which has to stay different from having no checkpoint.
  own.checkpoint = "";
  own.lineBreak = own.pageBreakBefore = own.clearLeft = own.clearRight = true;
  own.wide = false;
  // XML 1.0 forbids \x07, and \xE9 followed by a letter isn't valid UTF-8, so this text has to be
  // stored as Base64.
  Item& control = doc.Append(TextItem(std::string("bell\x07 and code page \xE9t\xE9"), 0, 0, true));
  control.tag = std::string("%caption=caf\xE9&\x01&");  // 8-bit tag: Base64

  Item label(ItemKind::Label);
  label.text = "a  label";
  label.textStyle = 2;
  label.align = 2;
  doc.Append(label);

  Item named = PictureItem("logo.png|Our logo|");
  named.tag = "&id=logo&../extimages/big%20logo.jpg&";
  named.width = 120;
  named.height = 80;
  named.align = 7;
  named.spacing = 2;
  named.graphic = TinyGraphic("png", 200);
  doc.Append(named);
  Item hot = PictureItem("button.gif|Go%20on|BUTTONIMAGE", true);
  hot.tag = "index.html&target=_blank&";
  hot.continuesPara = true;
  hot.fixedSize = hot.noSizeOption = true;
  hot.vShift = 50;
  hot.vShiftPercent = true;
  hot.borderWidth = 1;
  hot.graphic = TinyGraphic("gif", 40);
  doc.Append(hot);
  Item dropped = PictureItem("dropped_1.png");
  dropped.graphic = TinyGraphic("png", 32);
  doc.Append(dropped);
  // Has a graphic but is marked missing, so the writer stores its name and attributes without the
  // picture data.
  Item gone = PictureItem("gone.jpg||");
  gone.missing = true;
  gone.graphic = TinyGraphic("png", 16);
  doc.Append(gone);
  Item player = PictureItem("flash_180_180_.png|x|BUTTONIMAGE");
  player.tag =
      "%FLASH&type=FLASH&src=player.swf&mp3List=a.mp3,b%20c.mp3&play=dark,blue_play.jpg&"
      "SLIDEIMAGES=%3Cimg%20src%3D%22../extimages/s1.jpg%22%3E|%3Cimg%20src%3D%22../extimages/s2.jpg%22%3E&&";
  doc.Append(player);
  Item escape = PictureItem("../../x.png");
  escape.graphic = TinyGraphic("png", 4);
  doc.Append(escape);

  Item bullet(ItemKind::Bullet);
  bullet.imageList = "bullets";
  bullet.imageIndex = 3;
  bullet.text = "*";
  bullet.tag = "align=left&hspace=2&";
  doc.Append(bullet);
  Item line(ItemKind::Break);
  line.lineColor = 0x808080;
  line.lineWidth = 2;
  line.lineStyle = 3;
  line.tag = "&align=0&width=-50&";
  doc.Append(line);
  Item tab(ItemKind::Tab);
  tab.text = ".";
  tab.continuesPara = true;
  doc.Append(tab);
  Item marker(ItemKind::ListMarker);
  // List 0 is the sheet's only list style, and level 1 is its second level.
  marker.listNo = 0;
  marker.listLevel = 1;
  marker.startFrom = 3;
  marker.resetNumbering = true;
  doc.Append(marker);
  doc.Append(TextItem("listed", 0, 0, true));

  Item outerItem = TableItem(2, 3, doc.styles());
  outerItem.tag = "%type=vtab&background=tab%20bg.png&background-repeat=repeat-x&background-position=top%20left&";
  Table& outer = *outerItem.table;
  outer.bestWidth = -98;
  outer.color = 0xFFFFFF;
  outer.borderWidth = 1;
  outer.cellPadding = 4;
  outer.borderBottom = false;
  outer.options = 7;
  outer.rows[1].vAlign = CellVAlign::Middle;
  outer.cell(0, 0).document->Append(TextItem("merged"));
  // Spanning two columns and two rows of a 2 by 3 table leaves only the last column uncovered,
  // which is why "right" goes into cell (0, 2).
  outer.cell(0, 0).colSpan = 2;
  outer.cell(0, 0).rowSpan = 2;
  outer.cell(0, 0).color = 0xCCCCCC;
  outer.cell(0, 0).bestWidth = 200;
  outer.cell(0, 0).vAlign = CellVAlign::Bottom;
  outer.cell(0, 0).borderRight = false;
  outer.cell(0, 0).backgroundImageFileName = "cell bg.gif";
  outer.cell(0, 0).backgroundRepeat = "no-repeat";
  outer.cell(0, 0).backgroundPosition = "center center";
  outer.cell(0, 0).cellCss = "padding:4px;";
  outer.cell(0, 0).hint = "merged cell";
  Item innerItem = TableItem(1, 2, doc.styles());
  innerItem.tag = "%type=div&customborder=TRUE&";
  innerItem.table->cell(0, 1).document->Append(PictureItem("logo.png|Our logo|"));
  innerItem.table->cell(0, 1).document->item(0).graphic = TinyGraphic("png", 200);
  // This cell has no items, only a checkpoint, the one case where the writer must not close an
  // item-less cell as an empty element.
  innerItem.table->cell(0, 0).document->trailingCheckpoint = "inner";
  outer.cell(0, 0).document->Append(innerItem);
  outer.cell(0, 2).document->Append(TextItem("right"));
  // Comes after the spans are set, so that it works on their final values.
  outer.NormalizeSpans();
  ApplyTableTag(outer, outerItem.tag, nullptr);
  doc.Append(outerItem);
  doc.trailingCheckpoint = "end";
  return doc;
}

}  // namespace vlm::richdoc::testing
