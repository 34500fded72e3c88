/*
 * Builds the status bar's hint text from an item's parameters and decides when that text has to be
 * shown. ItemHintText picks a builder by the "&type=" kind: widgets, Flash and form fields read
 * their details from the tag, while pictures also use the name list and sizes. Link targets go
 * through LinkTargetText for both text and pictures. HintTracker then compares each hint with the
 * last one, so its Next must see every hint in turn, empty ones included.
 */
#include "shell/core/page_editor/item_hint.h"

#include <cstdlib>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

std::string Line(const std::string& text) { return "\n" + text; }

std::string PluginHint(const std::string& tag) {
  // The widget's name is the tag's text between the first "%" and the next "&"; it is shown as
  // written and upper-cased only for the comparisons.
  const std::string plugin = ExtractBetween(tag, "%", "&");
  std::string hint = "[WIDGET] " + plugin;
  const std::string upper = UpperAscii(plugin);
  if (upper == "GOOGLEMAPS")
    hint += Line(UrlDecode(ExtractBetween(tag, "&address=", "&")));
  else if (upper == "RSS")
    hint += Line(UrlDecode(ExtractBetween(tag, "<feedurl>", "</feedurl>")));
  else if (upper == "HIDDENDIV")
    hint += Line("id: " + ExtractBetween(tag, "&userid=", "&"));
  return hint;
}

std::string FlashHint(const std::string& tag) {
  std::string hint;
  if (Contains(tag, "youtube=true"))
    hint = "[WIDGET] YouTube" + Line("src: " + ExtractBetween(tag, "src=", "&"));
  else if (Contains(tag, "bmloader.swf"))
    hint = "[WIDGET] ZidiveZivuz";
  else
    hint = "[FLASH] ";
  // A player.swf source replaces the hint built so far, while a slideshow source is appended to
  // it, giving "[FLASH] Zivuziriv Slideshow" for a plain Flash tag.
  const std::string source = ExtractBetween(tag, "&src=", "&");
  if (source == "player.swf")
    hint = "[WIDGET] Audio/Video Player" + Line("db: " + UrlDecode(ExtractBetween(tag, "&list=", "&")));
  else if (source == "zivuziriv.swf")
    hint += "Zivuziriv Slideshow" + Line("db: " + UrlDecode(ExtractBetween(tag, "database=", "&")));
  return hint;
}

bool IsFormKind(const std::string& kind) {
  return kind == "EDIT" || kind == "LIST" || kind == "BUTTON" || kind == "MEMO" || kind == "SHOPCHECKOUT" ||
         kind.starts_with("SHOP");
}

std::string FormHint(const std::string& kind, const std::string& tag, const HintOptions& options) {
  std::string name = ExtractBetween(tag, "%", "&");
  if (kind == "BUTTON") {
    const size_t first = tag.find('%');
    const size_t second = first == std::string::npos ? first : tag.find('%', first + 1);
    const std::string part = second == std::string::npos ? std::string() : tag.substr(first, second - first + 1);
    // For "%OK%&type=BUTTON" the name becomes "%OK%", both signs included. If the stretch up to
    // the second "%" contains "type=", that sign belongs to a later parameter and the first
    // reading stays.
    if (!Contains(part, "type=")) name = part;
  }
  std::string hint = "[FORM] " + LowerAscii(kind) + Line("name: " + name);
  if (!options.utf8) {
    const std::string friendly = UrlDecode(ExtractBetween(tag, "friendlyname=", "&"));
    if (!friendly.empty()) hint += Line("friendly name: " + friendly);
  }
  return hint;
}

std::string PictureHint(const HintItem& item, const HintOptions& options) {
  std::string file = GetField(item.nameList, 1);
  // With HTML buttons the "btn_" file name says nothing about the button, so its caption, field 2,
  // is shown instead.
  if (options.htmlButtons && Contains(file, "btn_")) file = GetField(item.nameList, 2);
  // Each side falls back to the graphic's own size separately, so an item may set only its width.
  const int width = item.width > 0 ? item.width : item.graphicWidth;
  const int height = item.height > 0 ? item.height : item.graphicHeight;
  // Height comes first: a picture 300 wide and 200 high reads "size: [200x300]".
  std::string hint = file + Line("size: [" + std::to_string(height) + "x" + std::to_string(width) + "]");
  if ((item.width > 0 || item.height > 0) && (width != item.graphicWidth || height != item.graphicHeight))
    hint += "  original: [" + std::to_string(item.graphicHeight) + "x" + std::to_string(item.graphicWidth) + "]";
  const std::string target = LinkTargetText(item.tag, options);
  if (!target.empty()) hint += Line("url: " + target);
  return hint;
}

std::string SizePart(int set, int actual, const char* end) {
  // With an end of "x", a set 120 gives "120x", a set -50 with an actual 300 gives "50%(300)x",
  // and a set 0 gives "(300)x".
  if (set > 0) return std::to_string(set) + end;
  const std::string shown = "(" + std::to_string(actual) + ")" + end;
  return set < 0 ? std::to_string(-set) + "%" + shown : shown;
}

}  // namespace

std::string LinkTargetText(const std::string& tag, const HintOptions& options) {
  std::string target = tag.substr(0, tag.find('&'));
  target = UrlDecode(ReplaceAll(ReplaceAll(target, "%20", " "), "_-_", " "));
  // A lone "%" stands for no target; a page path may still be added below.
  if (target == "%") target.clear();
  const int pageId = ParseInt(ExtractBetween(tag, "&linkid=", "&"), 0);
  if (pageId > 0 && options.pagePath) {
    const std::string path = options.pagePath(pageId);
    if (!path.empty()) target += " [" + path + "]";
  }
  return target;
}

std::string ItemHintText(const HintItem& item, const HintOptions& options) {
  if (!options.hintsOn) return "";
  if (item.kind == HintItemKind::kText) {
    // Styles 4 to 7 and 12 to 15 show a link target; the absolute value lets -5 count like 5.
    return std::abs(item.textStyle) % 8 >= 4 ? LinkTargetText(item.tag, options) : std::string();
  }
  if (item.kind != HintItemKind::kPicture) return "";
  const std::string kind = UpperAscii(ExtractBetween(item.tag, "&type=", "&"));
  if (kind == "PLUGIN") return PluginHint(item.tag);
  // The tag is decoded before the search, so that encoded SCALE markers are found too.
  if (kind == "IMAGESCALE") return ExtractBetween(UrlDecode(item.tag), "<SCALE>", "</SCALE>");
  if (kind == "IMAGE" || kind.empty())
    return Contains(item.tag, "&SLIDEIMAGES=") ? "SlideShow Properties" : PictureHint(item, options);
  if (kind == "BOOKMARK") return "Bookmark Properties";
  if (kind == "FLASH") return FlashHint(item.tag);
  if (kind == "HIDDEN") return "Hidden Field Properties";
  if (kind == "MEDIA") return "Media Properties";
  if (IsFormKind(kind)) return FormHint(kind, item.tag, options);
  return "Field Properties";
}

std::string CellSizeText(int setWidth, int actualWidth, int setHeight, int actualHeight) {
  return "Cell size: [" + SizePart(setWidth, actualWidth, "x") + SizePart(setHeight, actualHeight, "] ");
}

HintTracker::Step HintTracker::Next(const std::string& hint) {
  if (hint == last_) return {};
  // An empty hint gets here only after a shown one, since the comparison above already returned if
  // the last hint was empty as well.
  if (hint.empty()) {
    last_.clear();
    return {Action::kRestoreCaption, ""};
  }
  // The hint is kept as received, not as shown; otherwise a hint with line breaks or "&amp;" would
  // look new at each call.
  last_ = hint;
  std::string shown = ReplaceAll(hint, "&amp;", "&");
  for (char& c : shown)
    if (c == '\n' || c == '\r') c = ' ';
  return {Action::kShow, shown};
}

}  // namespace vlm
