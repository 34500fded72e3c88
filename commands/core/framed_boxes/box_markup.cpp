/*
 * Turns the box markup of a page into finished box HTML by repeated text replacement. Each pass of
 * ConvertBorderTags has BoxConverter find one innermost box, build its HTML from a template
 * section and put that in place of the markup, so an outer box later receives its inner boxes as
 * plain content. The page text is the state shared between passes: a preset's CSS is added only
 * when the page does not hold it yet. In BoxHtml the order matters, since width, style, alignment
 * and paragraph are settled before the body goes in, which keeps those replacements off the body.
 */
#include "commands/core/framed_boxes/box_markup.h"

#include <cctype>

#include "commands/core/framed_boxes/table_block_preset.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

// Passes count from 1 and stop below this number. The bound also ends the loop when a section
// itself brings in new box markup, which could otherwise go on without end.
constexpr int kBoxPassBound = 350;
constexpr const char* kBorderOpen = "<BORDER=";
constexpr const char* kBorderClose = "</BORDER>";

bool BoxHas(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Values of the box tag; the keys the table dialog writes are matched as written.
std::string BoxTagValue(const std::string& tag, const std::string& key) {
  return ExtractBetweenCS(tag, "&" + key + "=", "&");
}

// The innermost box: the last box tag opened before the first close.
struct FoundBox {
  std::string tag, content;
  // Rebuilds the exact source text of the box, since ConvertOne finds the place to replace by
  // searching the page for it.
  std::string Text() const { return tag + content + kBorderClose; }
};

// Each round moves past one opening tag and cuts the text after the first close that follows, so
// the loop ends at a tag with no further opening before its close. If box a holds x, then box b
// with y, then z, the first round leaves x, b's tag, y and one close; the second leaves y and that
// close, so b is found with content y. An opening tag that never ends or has no close gives false.
bool FindInnermostBox(const std::string& html, FoundBox& box) {
  std::string rest = html;
  bool closed = false;
  for (size_t open = rest.find(kBorderOpen); open != std::string::npos; open = rest.find(kBorderOpen)) {
    const size_t end = rest.find('>', open);
    if (end == std::string::npos) return false;
    box.tag = rest.substr(open, end + 1 - open);
    rest = rest.substr(end + 1);
    const size_t close = rest.find(kBorderClose);
    if (close == std::string::npos) return false;
    rest.resize(close + std::string(kBorderClose).size());
    closed = true;
  }
  if (!closed) return false;
  box.content = rest.substr(0, rest.size() - std::string(kBorderClose).size());
  return true;
}

// The caption as element text: the stored escapes decoded ("%DATE" stays a
// marker); a caption that is a link keeps its markup, any other is text.
std::string BoxCaption(const std::string& stored) {
  std::string caption;
  // "%DA" is itself a valid escape, so decoding the caption as a whole would destroy the marker;
  // the text before and after its five characters is decoded separately.
  if (const size_t date = stored.find("%DATE"); date != std::string::npos)
    caption = UrlDecode(stored.substr(0, date)) + "%DATE" + UrlDecode(stored.substr(date + 5));
  else
    caption = UrlDecode(stored);
  if (FindAsciiNoCase(caption, "href=") != std::string::npos) return caption;
  // The ampersand goes first; later it would also escape the ampersands of the entities added
  // below.
  caption = ReplaceAll(caption, "&", "&amp;");
  caption = ReplaceAll(caption, "\"", "&quot;");
  caption = ReplaceAll(caption, "<", "&lt;");
  return ReplaceAll(caption, ">", "&gt;");
}

// A preset name as a CSS class name: blanks (stored "%20") and every other
// character a class cannot hold as "_".
std::string BoxClassName(const std::string& rawName) {
  // The stored blank is replaced as a unit first, so "My%20Box.1" gives "My_Box_1" and not
  // "My_20Box_1".
  std::string name = ReplaceAll(rawName, "%20", "_");
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  return name;
}

// Width and the rest of the style of the box's table tag.
struct BoxGeometry {
  std::string width, style;
};

// Takes the size off the table's style so that the box can carry it. The height is dropped; the
// width comes from the width attribute or, failing that, from the style, whose declaration is then
// removed. A style of "width:300px;color:red" gives the width "300px" and keeps the colour inside
// its style attribute.
BoxGeometry BoxGeometryOf(const std::string& content) {
  BoxGeometry g;
  const std::string tableTag = ExtractBetweenWithMarkers(content, "<table", ">", true);
  g.style = ExtractBetweenWithMarkers(tableTag, "style=\"", "\"", true);
  if (BoxHas(g.style, "height:"))
    g.style = ReplaceFirst(g.style, ExtractBetweenWithMarkersCS(g.style, "height:", ";", true), "");
  g.width = ExtractBetween(tableTag, "width=\"", "\"", "", true);
  if (g.width.empty() && BoxHas(g.style, "width:")) {
    const std::string declaration = ExtractBetweenWithMarkersCS(g.style, "width:", ";", true);
    g.width = ExtractBetweenCS(declaration, "width:", ";");
    g.style = ReplaceFirst(g.style, declaration, "");
  }
  return g;
}

class BoxConverter {
 public:
  BoxConverter(const std::string& prefix, const std::string& outputFolder, const BoxSources& sources)
      : prefix_(prefix), outputFolder_(outputFolder), s_(sources) {}

  // One box per pass; false when none is left that can be converted.
  bool ConvertOne(std::string& html, int pass) {
    FoundBox box;
    if (!FindInnermostBox(html, box)) return false;
    std::string chunk = box.Text();
    if (BoxHas(html, "<p>" + chunk + "\r\n</p>")) chunk = "<p>" + chunk + "\r\n</p>";
    const std::string opener = ParagraphOpener(html.substr(0, html.find(box.tag)));
    if (!opener.empty()) {
      const size_t start = html.find(chunk);
      const size_t end = start == std::string::npos ? start : html.find("</p>", start + chunk.size());
      // The range grows through the paragraph's closing tag, four characters long, so that this
      // tag is replaced together with the box.
      if (end != std::string::npos) chunk = html.substr(start, end + 4 - start);
    }
    const std::string boxHtml = BoxHtml(box, html, opener, pass);
    const size_t at = html.find(chunk);
    if (at == std::string::npos) return false;
    html.replace(at, chunk.size(), boxHtml);
    return true;
  }

 private:
  // An editor paragraph class (five letters) opening right before the box.
  static std::string ParagraphOpener(const std::string& before) {
    // Ten characters of opening text, five of class name and two to end the tag make 17, so the
    // tag must end exactly where the box begins.
    const size_t p = before.rfind("<p class=\"");
    if (p == std::string::npos || p + 17 != before.size()) return {};
    return before.substr(p);
  }

  // Builds the name of the template section, for example "NEWSITEMS_DROP_XM3"; without a section
  // source the item is empty.
  std::string ItemHtml(const std::string& kind, bool drop, bool xm3) const {
    return s_.itemHtml ? s_.itemHtml(kind + (drop ? "ITEMS_DROP" : "ITEMS") + (xm3 ? "_XM3" : "_XM1")) : "";
  }

  bool PresetHasImages(const std::string& name) const {
    return IsFile(s_.framedTablesFolder + name + "_1.jpg") || IsFile(s_.framedTablesFolder + name + "_1.gif");
  }

  // A preset box: its name in the markup, its caption colour, and its CSS
  // or its border images brought to the site.
  std::string FillPreset(std::string item, const std::string& rawName, const TableBlockPreset& preset,
                         const std::string& html) const {
    // In a CSS box the name is a class; in an image box part of image addresses.
    const std::string id = preset.xm3 ? BoxClassName(rawName) : rawName;
    item = ReplaceAll(item, "%id%", id);
    // A font style takes the place of the whole colour declaration, a plain colour only that of
    // its value.
    if (!preset.fontStyle.empty())
      item = ReplaceAll(item, "color:%caption_color%", preset.fontStyle);
    else
      item = ReplaceAll(item, "%caption_color%", preset.captionColor);
    std::string ext = ".gif";
    if (preset.xm3) {
      // The neutral class ".txx" takes the preset's own class name, so boxes of different presets
      // can stand on one page. The style goes at the end of the item, out of reach of the cut to
      // the first table in BoxHtml.
      const std::string css = ReplaceAll(preset.css, ".txx", ".t" + id);
      if (!BoxHas(html, css)) item += "<zstyle>" + css + "</zstyle>";
    } else {
      // Files on disk have real blanks in their names, while the addresses in the markup keep
      // "%20". The first slice decides the extension for all nine, and a .gif wins over a .jpg.
      const std::string name = ReplaceAll(rawName, "%20", " ");
      if (!IsFile(s_.framedTablesFolder + name + "_1.gif")) ext = ".jpg";
      for (int slice = 1; slice <= 9; ++slice) {
        const std::string file = name + "_" + std::to_string(slice) + ext;
        CopyFileTo(s_.framedTablesFolder + file, s_.webImagesFolder + file);
      }
    }
    return ReplaceAll(item, "%ext%", ext);
  }

  std::string BoxHtml(const FoundBox& box, const std::string& html, const std::string& opener, int pass) const {
    const int borderType = ParseInt(BoxTagValue(box.tag, "bordertype"), 0);
    const std::string rawName = BoxTagValue(box.tag, "bordername");
    const std::string presetName = ReplaceAll(rawName, "%20", " ");
    const int captionAlign = ParseInt(BoxTagValue(box.tag, "captionalign"), 0);
    const bool drop = ParseBoolExpr(BoxTagValue(box.tag, "effects"));
    const bool open = ParseBoolExpr(ExtractBetween(box.tag, "open=", "&"));

    // A preset names files of the project: only a single name does.
    const bool usablePreset = !presetName.empty() && IsSingleEntryName(presetName);
    const TableBlockPreset preset =
        usablePreset && s_.presetText ? ReadTableBlockPreset(s_.presetText(presetName)) : TableBlockPreset{};
    // A border type above 2 whose preset has neither CSS nor a first image falls back to the TOPIC
    // box, and with it to the template's own choice between the two section forms.
    const bool framed = borderType > 2 && usablePreset && (preset.xm3 || PresetHasImages(presetName));
    const std::string kind = BoxKindOf(borderType, framed);

    std::string item = ItemHtml(kind, drop, framed ? preset.xm3 : s_.xm3Template);
    if (framed) item = FillPreset(item, rawName, preset, html);
    const bool holdsTable = BoxHas(item, "<table");

    BoxGeometry g = BoxGeometryOf(box.content);
    // A bare "300" becomes "300px", because the placeholder also stands in CSS declarations, where
    // a length needs its unit; "50%" stays as it is.
    if (!g.width.empty() && !BoxHas(g.width, "%") && !BoxHas(g.width, "px")) g.width += "px";
    if (g.width.empty()) {
      item = ReplaceAll(item, "width=\"%TABLEWIDTH%\"", "class=\"wauto\"");
      item = ReplaceAll(item, "width:%TABLEWIDTH%", "width:auto");
    } else if (g.width == "100%" && BoxHas(item, "<div class=\"t")) {
      item = ReplaceAll(item, "width=\"%TABLEWIDTH%\"", "");
      item = ReplaceAll(item, "width:%TABLEWIDTH%", "");
    } else {
      item = ReplaceAll(item, "%TABLEWIDTH%", g.width);
    }

    if (BoxHas(g.style, "background"))
      g.style = ReplaceFirst(g.style, ExtractBetweenWithMarkersCS(g.style, "background", ";", true), "");
    g.style = ReplaceFirst(g.style, "style=\"\"", "");
    // Only the section's own tables get the style, as the body is not in the item yet.
    if (!g.style.empty()) item = ReplaceAll(item, "<table", "<table " + g.style);

    // Alignment 0 removes the inline declaration, so that the stylesheet decides. Other values
    // pick a field counted from 1: alignment 2 reads field 3, "center".
    if (captionAlign == 0) {
      item = ReplaceFirst(item, ";text-align:%captionalign%", "");
      item = ReplaceFirst(item, "style=\"text-align:%captionalign%\"", "");
    }
    item = ReplaceAll(item, "%captionalign%", GetField("left|right|center|", captionAlign + 1));

    std::string body = box.content;
    // The box carries the width now, so the table inside must fill it; a width of 50% left on both
    // would shrink the table to a quarter.
    if (!g.width.empty())
      body = ReplaceFirst(body, "width:" + g.width, "width:100%");
    else
      body = ReplaceFirst(body, "<table ", "<table width=\"100%\" ");

    std::string out = item;
    if (!opener.empty() && holdsTable) {
      // The paragraph opens again inside the section's div and closes before each closing div,
      // which has to happen before the body brings in divs of its own.
      const std::string div = ExtractBetweenWithMarkersCS(out, "<div", ">", true);
      if (!div.empty()) {
        out = ReplaceAll(out, div, div + opener);
        out = ReplaceAll(out, "</div>", "</p></div>");
      }
    }
    out = ReplaceFirstNoCase(out, "%" + kind + "Body%", body);
    out = ReplaceFirstNoCase(out, "%" + kind + "Name%", BoxCaption(ExtractBetween(box.tag, "caption=", "&")));
    // The pass number gives each box of one call its own element name: the prefix "a" leads to
    // "a1", "a2" and so on.
    out = ReplaceAllNoCase(out, "%ELEMENT_NAME%", prefix_ + std::to_string(pass));
    out = ReplaceAllNoCase(out, "%ROOT_PREFIX%", outputFolder_.empty() ? "" : "../");
    out = ReplaceAllNoCase(out, "%STATE%", open ? " open" : "");
    out = ReplaceAllNoCase(out, "%STATE_DISPLAY%", open ? "block" : "none");
    // Drops what the section has before its first table. The check is needed because without a
    // table find gives npos, and substr would throw.
    if (holdsTable) out = out.substr(out.find("<table"));
    return out;
  }

  // These refer to the arguments of the caller, so a converter must not outlive the call that made
  // it.
  const std::string& prefix_;
  const std::string& outputFolder_;
  const BoxSources& s_;
};

}  // namespace

// Types 0 to 2 read fields 1 to 3. A negative type, or a higher one without a usable preset, gives
// "TOPIC", so there is a kind for every number.
std::string BoxKindOf(int borderType, bool framedPreset) {
  if (borderType >= 0 && borderType <= 2) return GetField("TOPIC|NEWS|SUBMENU|", borderType + 1);
  return borderType > 2 && framedPreset ? "FRAMED" : "TOPIC";
}

std::string ConvertBorderTags(const std::string& html, const std::string& elementPrefix,
                              const std::string& outputFolder, const BoxSources& sources) {
  std::string out = html;
  BoxConverter converter(elementPrefix, outputFolder, sources);
  for (int pass = 1; pass < kBoxPassBound && BoxHas(out, kBorderOpen); ++pass)
    if (!converter.ConvertOne(out, pass)) break;  // an unclosed box stays as it is
  // Done once over the whole page after the last pass, so it also reaches markers outside the
  // boxes.
  return ReplaceAll(out, "%ENDTAG%", sources.emptyEnding);
}

}  // namespace vlm
