/*
 * Replaces media links in a page by markup that plays or leads to their media. ExpandMediaLinks
 * finds the links and puts a numbered marker in place of each, while EmbedCode builds the embed
 * from a site template section, a video-site embed or the playlist player. What the embeds need
 * from the page as a whole gathers in one PageState: the id count, head links and flags for
 * scripts. The embeds replace their markers after the scan, and the head links and scripts go in
 * last, since the flags are final only then.
 */
#include "plugins/core/media/media_links.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/wrappers/marker_wrappers.h"
#include "plugins/core/embeds/video_address.h"
#include "plugins/core/slideshows/image_viewer_fallback.h"
#include "plugins/core/slideshows/script_slideshows.h"
#include "properties/core/media/image_viewer_params.h"
#include "properties/core/media/media_paths.h"
#include "properties/core/media/media_player.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

using props::IsRemoteMedia;
using props::MediaHref;

constexpr const char* kMediaLinkStart = "<a href=\"%FLASH&type=FLASH&";

// One to six digits, so a value that passes fits an int and can stand in a file name, an id or a
// size attribute without encoding.
bool Digits(const std::string& s) {
  if (s.empty() || s.size() > 6) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// One media link as its href gives it.
class MediaLink {
 public:
  // The added "&" ends the last parameter too, so Raw needs only one pattern.
  explicit MediaLink(std::string href) : href_(std::move(href) + "&") {}

  std::string Raw(const char* key) const { return ExtractBetween(href_, std::string("&") + key + "=", "&"); }
  // Decoding comes after the cut, so an "&" escaped inside a value does not end it early.
  std::string Value(const char* key) const { return UrlDecode(Raw(key)); }
  bool Holds(std::string_view part) const { return ContainsNoCase(href_, part); }
  bool IsTrue(const char* key) const { return LowerAscii(Raw(key)) == "true"; }

 private:
  std::string href_;
};

// The whole "<param … value="Placeholder">" element of a template, or a
// script entry `name:"Placeholder"` with its comma, taken out: the setting
// is not given.
std::string RemoveTemplateEntry(std::string tpl, const std::string& placeholder) {
  const std::string quoted = "\"" + placeholder + "\"";
  size_t at;
  while ((at = tpl.find(quoted)) != std::string::npos) {
    // A param element counts only if no ">" closes it before the placeholder; otherwise the
    // nearest "<param" belongs to earlier markup and the placeholder is treated as a script entry.
    const size_t param = tpl.rfind("<param", at);
    if (param != std::string::npos && tpl.find('>', param) > at) {
      size_t end = tpl.find('>', at);
      end = end == std::string::npos ? tpl.size() : end + 1;
      while (end < tpl.size() && (tpl[end] == '\r' || tpl[end] == '\n')) ++end;
      tpl.erase(param, end - param);
      continue;
    }
    // The entry's name starts after the nearest comma, opening bracket or blank. In
    // {a:"%A%",b:"%B%"}, removing %A% takes the comma behind it and leaves {b:"%B%"}; removing %B%
    // finds none behind, takes the one in front and leaves {a:"%A%"}.
    size_t name = tpl.find_last_of(",{( \t\r\n", at == 0 ? 0 : at - 1);
    name = name == std::string::npos ? 0 : name + 1;
    size_t end = at + quoted.size();
    if (end < tpl.size() && tpl[end] == ',')
      ++end;
    else if (name > 0 && tpl[name - 1] == ',')
      --name;
    tpl.erase(name, end - name);
  }
  return tpl;
}

// An empty value means the setting is not given, so the whole entry goes, not just its value.
std::string Fill(std::string tpl, const std::string& placeholder, const std::string& value) {
  return value.empty() ? RemoveTemplateEntry(std::move(tpl), placeholder) : ReplaceAll(tpl, placeholder, value);
}

// The size attributes of the template go when the link gives no size.
std::string FillSize(std::string tpl, const char* attribute, const char* placeholder, const char* unitPlaceholder,
                     const std::string& value, bool percent) {
  if (!Digits(value)) {
    tpl = ReplaceAll(tpl, std::string(" ") + attribute + "=\"" + placeholder + unitPlaceholder + "\"", "");
    return ReplaceAll(tpl, placeholder, "");
  }
  // The unit goes in first: for 50 percent, "%HEIGHT%%H_PRO%" becomes "%HEIGHT%%" and then "50%".
  return ReplaceAll(ReplaceAll(tpl, unitPlaceholder, percent ? "%" : ""), placeholder, value);
}

// The closing "%" keeps marker 1 from matching the start of marker 10.
std::string EmbedMarker(size_t n) { return "%VLM_MEDIA_EMBED_" + std::to_string(n) + "%"; }

// Shared by the links of one page and made anew by each ExpandMediaLinks call, so counted ids
// start at 1 again. It holds the page by reference, so the page must outlive it.
struct PageState {
  const MediaLinkPage& page;
  bool root = false;
  int nextId = 1;
  bool listPlayer = false;
  bool autoStart = false;
  bool viewer = false;  // an image viewer showed its pictures without Flash
  std::string head;     // the list players' style sheets and scripts
};

// A look of the program's players: the class Look, whose style sheet
// "Look.css" in the program's Folder goes into the site and the page's
// head. "" when the program has no such sheet.
std::string PlayerLook(const std::string& folder, const std::string& look, PageState& s) {
  if (look.empty()) return {};
  // The name goes into a path, a link and a class attribute, so one with other characters than
  // letters, digits, "_" and "-" is refused: "../x" gives no look.
  for (char c : look)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return {};
  const std::string sheet = s.page.programFolder + folder + look + ".css";
  if (!IsFile(sheet) || !CopyFileIfChanged(sheet, s.page.projectFolder + "web/extdocs/" + look + ".css")) return {};
  const std::string link = "<link type=\"text/css\" href=\"../extdocs/" + look + ".css\" rel=\"stylesheet\">\r\n";
  if (s.head.find(link) == std::string::npos) s.head += link;
  return look;
}

// The look of the program's audio player "audNAME.swf": "audNAME", from
// plugins/audNAME.css.
std::string AudioPlayerLook(const std::string& src, PageState& s) {
  if (!StartsTextAscii(src, "aud") || !LowerAscii(src).ends_with(".swf") || !IsSingleEntryName(src)) return {};
  return PlayerLook("plugins/", RemoveFileExt(src), s);
}

// The value of Key ("name=") in the decoded parameters, the key in any case.
std::string ParamValue(const std::string& params, std::string_view key) {
  const size_t at = FindAsciiNoCase(params, key);
  if (at == std::string::npos) return {};
  const std::string rest = params.substr(at + key.size());
  return rest.substr(0, rest.find('&'));
}

// An audio list's files ("mp3list=", blanks as "+", in "mp3dir=" beside the
// page): one audio element each, in the look of its skin (plugins/auda/).
std::string AudioListFallback(const std::string& params, PageState& s) {
  const std::string folder = ParamValue(params, "mp3dir=");
  const std::string look = PlayerLook("plugins/auda/", ParamValue(params, "skin="), s);
  const std::string names = ReplaceAll(ParamValue(params, "mp3list="), "+", " ");
  std::string items;
  // Empty names are skipped: "a+b.mp3,,c.mp3" gives two items, titled "a b" and "c". After the
  // last name the position lies past the end, which stops the loop.
  for (size_t from = 0; from < names.size();) {
    const size_t comma = std::min(names.find(',', from), names.size());
    const std::string name = Trim(names.substr(from, comma - from));
    from = comma + 1;
    if (name.empty()) continue;
    const std::string file = MediaHref(folder.empty() ? name : folder + "/" + name);
    items += "<li>" + HtmlEncode(RemoveFileExt(name)) + "<audio controls preload=\"none\" src=\"" + file +
             "\"><a href=\"" + file + "\">" + HtmlEncode(name) + "</a></audio></li>";
  }
  if (items.empty()) return {};
  return "<ol class=\"audlist" + (look.empty() ? std::string() : " " + look) + "\">" + items + "</ol>";
}

// What a movie shows where no Flash plays: the media it names.
std::string MovieFallback(const MediaLink& link, const std::string& source, const std::string& params,
                          const std::string& prefix, PageState& s) {
  // Tries the list first, then a single audio address, then a link to the movie file itself, shown
  // as its picture or its file name. The last step has no condition, so the result is never empty.
  const std::string picture = Trim(link.Value("flashimage"));
  if (ContainsNoCase(params, "mp3list=")) {
    if (std::string list = AudioListFallback(params, s); !list.empty()) return list;
  }
  std::string audio = ReplaceAll(ExtractBetween(params + "&", "audurl=", "&"), "+", " ");
  if (!audio.empty()) {
    // A field macro ("%mp3%") is the address the page's script fills in.
    const bool whole = IsRemoteMedia(audio) || audio.starts_with('%');
    const std::string file = MediaHref(whole ? audio : prefix + audio);
    const std::string look = AudioPlayerLook(link.Value("src"), s);
    return "<audio" + (look.empty() ? std::string() : " class=\"" + look + "\"") + " controls preload=\"none\" src=\"" +
           file + "\"><a href=\"" + file + "\">" + HtmlEncode(audio) + "</a></audio>";
  }
  const std::string name =
      source.substr(source.find_last_of('/') == std::string::npos ? 0 : source.find_last_of('/') + 1);
  const std::string inner =
      picture.empty() ? HtmlEncode(name) : "<img src=\"" + MediaHref(picture) + "\" alt=\"" + HtmlEncode(name) + "\">";
  return "<a href=\"" + MediaHref(source) + "\">" + inner + "</a>";
}

// The viewer's database (params "database=imdb_N.xml") beside the page.
std::string ViewerFallback(const std::string& params, PageState& s) {
  const std::string number = ExtractBetween(params, "database=imdb_", ".xml");
  if (!Digits(number)) return {};
  const MediaLinkPage& page = s.page;
  bool unreadable = false;
  std::string html = ImageViewerFallback(
      TryLoadTextFile(page.projectFolder + "web/" + page.pageFolder + "imdb_" + number + ".xml", unreadable), number,
      props::ViewerAutoplays(params));
  if (page.xhtml) html = AddCdataToFirstScript(html);
  // Once set, the flag stays, whatever a later viewer gives: one viewer with pictures is enough
  // for ExpandMediaLinks to link the slideshow script.
  s.viewer = s.viewer || !html.empty();
  return html;
}

std::string VideoSiteEmbed(const MediaLink& link, const std::string& params) {
  // A size gets through only as digits or with a "%" at its end: width 80 with w_pro gives "80%",
  // and a width of 499 is taken as "100%". Other texts are handed on as "", not given.
  std::string width = link.Raw("width"), height = link.Raw("height");
  if (width == "499")
    width = "100%";
  else if (Digits(width) && link.IsTrue("w_pro"))
    width += "%";
  if (Digits(height) && link.IsTrue("h_pro")) height += "%";
  return VideoEmbedHtml(link.Value("src"), Digits(width) || width.ends_with("%") ? width : "",
                        Digits(height) || height.ends_with("%") ? height : "", params);
}

// The result has three forms, which EmbedCode tells apart. A returned text is the finished embed.
// An empty text with tpl cleared means the link yields nothing. An empty text with tpl kept means
// the template is still to be filled, with fallback, when set, as the content for its %HTML%
// place.
std::string PlayerEmbed(const MediaLink& link, const std::string& decoded, PageState& s, std::string& tpl,
                        std::string& fallback) {
  const MediaLinkPage& page = s.page;
  props::PlayerBuildRequest request;
  request.projectFolder = page.projectFolder;
  request.programFolder = page.programFolder;
  request.linkParams = decoded;
  request.playlistName = Trim(ExtractBetween(decoded + "&", "skin=", "&"));
  const std::string web = page.projectFolder + "web/";
  request.playlistFolder = web + page.pageFolder;
  if (!page.pageFolder.empty() && !page.pageFolder.ends_with('/')) request.playlistFolder += "/";
  request.skinFolder = web + "extdocs/";
  request.rootPage = s.root;
  const props::PlayerBuild build = props::BuildMediaPlayerHtml(request);
  if (!build.found) {
    // No list to play: the player's movie is not in the site, so its object
    // would only show a dead link.
    tpl.clear();
    return {};
  }
  if (build.flash) fallback = build.html;
  if (!build.html5) return {};
  s.listPlayer = true;
  s.autoStart = ContainsNoCase(decoded, "autoplay=1");
  s.head += "<link type=\"text/css\" href=\"../extdocs/" + HtmlEncode(build.skinCss) + "\" rel=\"stylesheet\">\r\n";
  if (!build.skinScript.empty())
    s.head += "<script src=\"../extdocs/" + HtmlEncode(build.skinScript) + "\"></script>\r\n";
  tpl.clear();
  return build.html;
}

std::string EmbedCode(const std::string& anchor, PageState& s) {
  const MediaLinkPage& page = s.page;
  const MediaLink link(ExtractBetweenCS(anchor, "<a href=\"", "\""));
  const std::string decoded = UrlDecode(anchor);
  const std::string src = link.Value("src");
  std::string params = Trim(link.Value("params"));

  // Video-site links use no template, so they leave before a section is read.
  if (link.Holds("&youtube=true")) return VideoSiteEmbed(link, params);

  // A page in a folder has to step up with "../", a page at the root does not: by default "a.swf"
  // becomes "../extdocs/a.swf" or "extdocs/a.swf". A remote address takes no prefix.
  std::string prefix;
  if (link.Holds("&pgdir=true"))
    prefix = s.root ? "documents/" : "";
  else if (link.Holds("bmloader.swf"))
    prefix = s.root ? "banners/" : "../banners/";
  else
    prefix = s.root ? "extdocs/" : "../extdocs/";
  if (ContainsNoCase(src, "zivuziriv.swf") || ContainsNoCase(src, "player.swf")) prefix.clear();
  const std::string source = IsRemoteMedia(src) ? src : prefix + src;

  std::string tpl =
      GetSiteIniSection(page.templateFolder, page.programFolder,
                        link.Holds("audurl") ? "FLASHAUD_SWFOBJECT" : "FLASH_SWFOBJECT", page.projectFolder);
  std::string fallback;
  if (ContainsNoCase(src, "player.swf")) {
    const std::string player = PlayerEmbed(link, decoded, s, tpl, fallback);
    if (!player.empty() || tpl.empty()) return player;
  }
  if (tpl.empty()) return {};
  if (ContainsNoCase(src, "zivuziriv.swf")) fallback = ViewerFallback(params, s);
  // The viewer's pictures or the player's own markup win; MovieFallback steps in only when neither
  // gave something.
  if (fallback.empty()) fallback = MovieFallback(link, source, params, prefix, s);
  if (page.xhtml) tpl = AddCdataToFirstScript(tpl);

  const std::string id = Digits(link.Raw("id")) ? link.Raw("id") : "";
  // The two prefixes differ, so a counted id cannot equal one taken from a link: id 12 gives
  // "flash_12", the page's first link without an id "flashid_1".
  const std::string elementId = id.empty() ? "flashid_" + std::to_string(s.nextId++) : "flash_" + id;
  // Must come before the variables are written into the template below. With id 12, "a=b" becomes
  // "a=b&subdir=flash12/"; without an id the number is 1.
  if (StartsTextAscii(src, "catalog"))
    params += (params.empty() ? "" : "&") + std::string("subdir=flash") + (id.empty() ? "1" : id) + "/";
  if (link.Holds("&extparams="))
    params += (params.empty() ? "" : "&") + std::string("subdir=flash") + (id.empty() ? "1" : id) + "/";

  tpl = ReplaceAll(tpl, "%SRC%", MediaHref(source));
  tpl = ReplaceAll(tpl, "%SRCNOEXT%", MediaHref(IsRemoteMedia(source) ? source : RemoveFileExt(source)));
  // HTML has no param element: the movie's variables ride in its address.
  const std::string vars = params.empty() ? "" : (Contains(source, "?") ? "&" : "?") + params;
  tpl = ReplaceAll(tpl, "%FLASHVARS%", HtmlEncode(vars));
  tpl = Fill(tpl, "%SRC2%", HtmlEncode(params));
  tpl = FillSize(tpl, "height", "%HEIGHT%", "%H_PRO%", link.Raw("height"), link.IsTrue("h_pro"));
  tpl = FillSize(tpl, "width", "%WIDTH%", "%W_PRO%", link.Raw("width"), link.IsTrue("w_pro"));
  tpl = Fill(tpl, "%QUALITY%", HtmlEncode(link.Value("quality")));
  const std::string scale = link.Value("scale");
  tpl = Fill(tpl, "%SCALE%", scale.empty() || scale == "default" ? "" : HtmlEncode(scale));
  tpl = ReplaceAll(tpl, "%VERSION%", HtmlEncode(ReplaceAll(link.Value("Version"), "pgdir=true", "")) + ",0,0,0");

  // FALSE and TRUE become the numbers 1 and 2, so one set of values serves below: 1 is opaque, 2
  // transparent, and others drop the setting. The mode has to be settled before the background,
  // which a transparent movie does not get.
  std::string mode = ReplaceFirstNoCase(ReplaceFirstNoCase(link.Raw("wmode"), "FALSE", "1"), "TRUE", "2");
  if (link.Holds("_trans.swf")) mode = "2";
  const std::string colour = link.Raw("bgcolor");
  std::string bg;
  if ((mode == "0" || mode == "1") && Digits(colour) && colour.size() <= 8) {
    // The number holds red in its lowest byte, while HTML writes red first: 255 gives FF, 00, 00
    // and so "#FF0000"; 65280 gives "#00FF00".
    const long bgr = std::stol(colour);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
    bg = std::string("#") + hex;
  }
  tpl = Fill(tpl, "%BGCOLOR%", bg);
  tpl = Fill(tpl, "%WMODE%", mode == "1" ? "opaque" : mode == "2" ? "transparent" : "");
  tpl = Fill(tpl, "%ALLOWFULLSCREEN%", link.IsTrue("allowFullScreen") ? "true" : "");
  // Loop and menu are written only to switch them off, and the link's value must be in capitals to
  // count.
  tpl = Fill(tpl, "%LOOP%", link.Raw("loop") == "FALSE" ? "false" : "");
  tpl = Fill(tpl, "%MENU%", link.Raw("hidemenu") == "TRUE" ? "false" : "");
  if (!ContainsNoCase(decoded, "%listenurl")) tpl = ReplaceAll(tpl, "%ID%", elementId);
  // The page's own texts go in last, so no placeholder in them is filled.
  const std::string noscript = link.Value("noscript");
  const auto own = [&](const std::string& part) {
    return ReplaceAll(ReplaceAll(part, "%HTML%", ""), "%NOSCRIPT%",
                      noscript.empty() ? "" : "<noscript>" + noscript + "</noscript>");
  };
  // The fallback is joined in between two halves that are already filled, so text in it that looks
  // like a placeholder stays untouched. Only the first %HTML% takes it; further ones are emptied,
  // and a template without one shows no fallback.
  const size_t html = tpl.find("%HTML%");
  tpl = html == std::string::npos ? own(tpl) : own(tpl.substr(0, html)) + fallback + own(tpl.substr(html + 6));
  return tpl;
}

}  // namespace

std::string ExpandMediaLinks(const std::string& html, const MediaLinkPage& page) {
  PageState s{page};
  s.root = page.pageType == page_type::kIntro || page.pageFolder.empty();
  std::string text = html;
  // Each link gives way to a marker first, so that a paragraph holding only
  // the link can make room for the embed's block.
  std::vector<std::string> embeds;
  size_t at = 0;
  while ((at = FindAsciiNoCase(text, kMediaLinkStart, at)) != std::string::npos) {
    const size_t end = FindAsciiNoCase(text, "</a>", at);
    if (end == std::string::npos) break;  // no end: the link stays as it is
    // When no further anchor follows, next is npos, which is not below end, so the link is taken.
    if (const size_t next = FindAsciiNoCase(text, "<a ", at + 1); next < end) {
      at = next;  // its end is another link's: this one stays as it is
      continue;
    }
    embeds.push_back(EmbedCode(text.substr(at, end + 4 - at), s));
    const std::string marker = EmbedMarker(embeds.size());
    text.replace(at, end + 4 - at, marker);
    at += marker.size();
  }
  // Markers are resolved only after the scan, so anchors inside the embeds are not themselves
  // searched for media links.
  for (size_t i = 0; i < embeds.size(); ++i) {
    const std::string marker = EmbedMarker(i + 1);
    text = MarkerParagraphToAlignedDiv(text, marker, false);
    if (const size_t found = text.find(marker); found != std::string::npos)
      text.replace(found, marker.size(), embeds[i]);
  }
  if (!s.head.empty()) text = InsertIntoPageHead(text, s.head, {.rootPage = s.root});
  if (s.listPlayer) {
    const HeadPlacement placement{.atScriptsMarker = true, .rootPage = s.root};
    text = InsertIntoPageHead(text,
                              std::string("<script src=\"../extdocs/soundmanager2.js") +
                                  (s.autoStart ? "?autoStart=1" : "") + "\"></script>\r\n",
                              placement);
  }
  if (s.viewer)
    text = LinkSlideshowScript(text, {page.projectFolder, page.templateFolder, page.programFolder}, WebIni());
  // Looks at the finished text, so a call that already stood in the page counts as well as one
  // from a template.
  if (ContainsNoCase(text, "swfobject.embedSWF") || Contains(text, "swfobject.registerObject"))
    text = InsertSwfObjectScript(text, page, false);
  // EmbedCode fills the version in its own template; this gives version 7 to such a placeholder
  // left elsewhere in the page.
  return ReplaceAll(text, "version=%VERSION%", "version=7,0,0,0");
}

// The block goes in at the end-of-scripts marker or, without one, before "</head>"; a page with
// neither keeps its text. A text that already names "swfobject.js" gets no second block, yet the
// file is still copied into the site.
std::string InsertSwfObjectScript(const std::string& html, const MediaLinkPage& page, bool rootPage) {
  std::string block =
      GetSiteIniSection(page.templateFolder, page.programFolder, "FLASH-SCRIPT_SWFOBJECT", page.projectFolder);
  if (rootPage) block = ReplaceFirst(block, "../", "");
  std::string text = html;
  if (!block.empty() && !ContainsNoCase(text, "swfobject.js")) {
    size_t at = text.find(kEndScriptsMarker);
    if (at == std::string::npos) at = FindAsciiNoCase(text, "</head>");
    if (at != std::string::npos) text.insert(at, block);
  }
  // Only a page that loads the script needs it, and an unchanged copy keeps
  // its time so that publishing leaves it alone.
  if (ContainsNoCase(text, "swfobject.js"))
    CopyFileIfChanged(page.programFolder + "webtemplates/___shared/swfobject.js",
                      page.projectFolder + "web/swfobject.js");
  return text;
}

}  // namespace vlm
