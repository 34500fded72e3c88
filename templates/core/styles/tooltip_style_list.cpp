/*
 * Builds the tooltip list and its preview page, and turns tooltip entries into preset and settings
 * text. An entry's place decides what it is: 0 is the default, 1 the image default, and from 2 on
 * they are the user's. TooltipStylesListHtml gathers HTML, CSS and scripts in one pass over the
 * entries, and TooltipPreviewPage then joins them into a page.
 */
#include "templates/core/styles/tooltip_style_list.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "properties/core/preview_frame/preview_page.h"

namespace vlm {
namespace {

constexpr const char* kTooltipTextExample =
    "Etiam commodo dui eget wisi. Donec iaculis gravida nulla. Donec quis nibh at felis congue commodo.";

// The content may itself be HTML, such as the image example with its own quotes, so it is encoded
// to fit in the title attribute.
std::string TooltipExampleLink(const std::string& name, const std::string& content) {
  return "<a title=\"" + HtmlEncode("test title::" + content) + "\" class=\"" + HtmlEncode(name) +
         " text\" href=\"javascript:void()\">move with mouse here to see tooltip</a>";
}

std::string TooltipCaption(const FHintEntry& entry, int index) {
  if (index == 0) return "Default Tooltip";
  if (index == 1) return "Default Image Tooltip";
  return entry.name;
}

std::string TooltipPresetValue(const std::string& preset, const char* key) {
  return ExtractBetween(preset, key, "\r\n");
}

}  // namespace

std::string& TooltipPageCss(FHintEntry& entry, int page) {
  if (page == kTooltipTitle) return entry.tiptitle;
  if (page == kTooltipText) return entry.tiptext;
  return entry.tipcss;
}

// The cast lets both overloads share one choice of page; nothing is written, and the result is
// const again.
const std::string& TooltipPageCss(const FHintEntry& entry, int page) {
  return TooltipPageCss(const_cast<FHintEntry&>(entry), page);
}

TooltipSize ReadTooltipSize(const std::string& css) {
  TooltipSize size;
  // The text width: is also part of max-width:, so one search finds either and the flag tells them
  // apart: max-width:200px; gives width 200px and maxWidth true.
  if (ContainsNoCase(css, "width:")) {
    size.width = ExtractBetween(css, "width:", ";");
    size.maxWidth = ContainsNoCase(css, "max-width:");
  }
  if (ContainsNoCase(css, "height:")) size.height = ExtractBetween(css, "height:", ";");
  return size;
}

// Empty and auto both leave the property out, so auto for width and height gives an empty string.
std::string TooltipSizeCss(const TooltipSize& size) {
  std::string css;
  if (!size.width.empty() && size.width != "auto")
    css += std::string(size.maxWidth ? "max-width:" : "width:") + AddPxUnit(size.width) + ";";
  if (!size.height.empty() && size.height != "auto") css += "height:" + AddPxUnit(size.height) + ";";
  return css;
}

TooltipListPage TooltipStylesListHtml(const std::vector<FHintEntry>& entries, bool editing, int current,
                                      const std::string& imageExample) {
  TooltipListPage page;
  std::string editingBlock;
  std::string list = editing ? "<br><br>" : "";
  // Adds one entry to all parts of the page at once. Names gets the entry's own name while the
  // list shows its caption, which differs for the two defaults.
  const auto entry = [&](int index) {
    const FHintEntry& e = entries[index];
    const std::string caption = TooltipCaption(e, index);
    const std::string content =
        index == 1 ? "<img src=\"" + HtmlEncode(imageExample) + "\" alt=\"\">" : std::string(kTooltipTextExample);
    const std::string example = TooltipExampleLink(e.name, content);
    const bool isCurrent = editing && index == current;
    page.names += e.name + "|";
    if (isCurrent) editingBlock = props::StyleEditingHtml(caption, example);
    list += props::StyleEntryHtml({.number = index,
                                   .name = caption,
                                   .userStyle = index > 1,
                                   .editing = isCurrent,
                                   .nameInDelete = true,
                                   .exampleHtml = example});
    std::string settings, css;
    BuildOneTooltipCss(e, settings, css);
    page.mainStyles += css;
    page.scripts += MakeTooltipScript(e.name, "<" + e.name + ">" + settings + "</" + e.name + ">", e.tipcss);
  };
  const int count = static_cast<int>(entries.size());
  list += props::StyleSectionHtml(
              {"inner_head_custom", "TOOLTIP STYLES", "default styles are also used in calendar, photoblog", false}) +
          "<br><br>";
  // The limit keeps a list of fewer than two entries within bounds.
  for (int index = 0; index < std::min(count, 2); ++index) entry(index);
  list += "<br>" + props::StyleSectionHtml({"inner_head_custom", "CUSTOM TOOLTIP STYLES", "", true}) + "<br><br>";
  for (int index = 2; index < count; ++index) entry(index);
  page.styles = editingBlock + list;
  return page;
}

// The scripts go in after the page is built, in place of its first empty script element.
std::string TooltipPreviewPage(const TooltipListPage& list, const std::string& jqueryTags) {
  const std::string page = props::BuildPreviewPage("fontdialog.ini", {jqueryTags, list.mainStyles, list.styles});
  return ReplaceFirst(page, "<script></script>", "<script>" + list.scripts + "</script>");
}

// A new tooltip starts as a copy of entry 0 and differs by name alone; an empty list gives a blank
// entry. The copy is taken before push_back, which may move the storage.
void AddTooltipEntry(std::vector<FHintEntry>& entries, const std::string& name) {
  FHintEntry added = entries.empty() ? FHintEntry{} : entries.front();
  added.name = name;
  entries.push_back(added);
}

// The entry's own name is left out of the comparison, so keeping it is no clash. An index outside
// the list, such as -1, compares with all names.
props::NewStyleName CheckTooltipRename(const std::vector<FHintEntry>& entries, int index, const std::string& name) {
  std::string others;
  for (int other = 0; other < static_cast<int>(entries.size()); ++other)
    if (other != index) others += entries[other].name + "|";
  return props::CheckNewStyleName(props::CleanNewStyleName(name), others);
}

// LoadTooltipPreset reads a value up to the next line break, so the last line needs one too, and a
// value must not contain one.
std::string TooltipPresetText(const FHintEntry& e) {
  return "sticky=" + BoolToText(e.sticky) + "\r\narrows=" + BoolToText(e.arrows) + "\r\nmore_options=" + e.more +
         "\r\nposition=" + e.position + "\r\ntipcss=" + e.tipcss + "\r\ntiptitlecss=" + e.tiptitle +
         "\r\ntiptextcss=" + e.tiptext + "\r\n";
}

void LoadTooltipPreset(FHintEntry& e, const std::string& preset) {
  e.sticky = ParseBoolExpr(TooltipPresetValue(preset, "sticky="));
  e.arrows = ParseBoolExpr(TooltipPresetValue(preset, "arrows="));
  e.more = TooltipPresetValue(preset, "more_options=");
  e.position = TooltipPresetValue(preset, "position=");
  e.tipcss = TooltipPresetValue(preset, "tipcss=");
  e.tiptitle = TooltipPresetValue(preset, "tiptitlecss=");
  e.tiptext = TooltipPresetValue(preset, "tiptextcss=");
  // The preset text has no keys for these two, so they are emptied to keep the former style's CSS
  // from mixing with the loaded one.
  e.tiptopcss.clear();
  e.tipbottom.clear();
}

// Entries are written in list order, since the two defaults are known by place. The key names
// differ from the preset's: tiptitle here, tiptitlecss there.
void SaveTooltipStyles(const std::string& fileName, const std::vector<FHintEntry>& entries) {
  std::string text;
  for (const FHintEntry& e : entries) {
    text += "[" + e.name + "]\r\n";
    // The inner brackets make a std::string first; a character pointer and a literal could not be
    // added.
    const auto key = [&text](const char* name, const std::string& value) { text += name + ("=" + value) + "\r\n"; };
    key("tipcss", e.tipcss);
    key("arrows", BoolToText(e.arrows, true));
    key("sticky", BoolToText(e.sticky, true));
    key("tiptopcss", e.tiptopcss);
    key("tiptitle", e.tiptitle);
    key("tiptext", e.tiptext);
    key("tipbottom", e.tipbottom);
    key("more", e.more);
    key("position", e.position);
  }
  SaveTextFile(fileName, text);
}

}  // namespace vlm
