/*
 * Turns the photoblog's skeleton, the last build's content and a style record into a sample page
 * and its style sheet. LoadPhotoblogContents reads the content; BuildPhotoblogPreview puts it in
 * the skeleton and then replaces the blog's macros with samples in a fixed order. The caption
 * bubbles carry the macro of a part inside a button block: at the end, editing turns such macros
 * into links, and otherwise the blocks are cut out whole. The part table ties a macro's name to a
 * field of the record, for the links as well as for reading and writing a part's CSS.
 */
#include "specialpages/core/styles/photoblog_preview.h"

#include <span>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/dates/date_format.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/engine/page_split.h"
#include "specialpages/core/styles/layout_part_links.h"

namespace vlm {
namespace {

using P = Tpblogcss;

// In the order the links are put in; "thumbimg" twice, for its first and second macro.
constexpr PhotoblogPart kPhotoblogParts[] = {
    {"calendar", "edit calendar object", &P::calendar},
    {"thumb", "thumbnail box", nullptr},
    {"thumbimg", "image thumbnail", &P::thumbimg},
    {"event_body", "edit events body", nullptr},
    {"day1m", "edit day1 (day without events)", &P::day1},
    {"day2", "edit day2 (day with events)", &P::day2},
    {"day3m", "edit day3 (days not available in current month)", &P::day3},
    {"mday1", "edit mday1 (day without events)", &P::mday1},
    {"mday2", "edit mday2 (day with events)", &P::mday2},
    {"mday3", "edit mday3 (days not available in current month)", &P::mday3},
    {"fullbox", "edit full image container", &P::fullbox},
    {"fullcontent", "edit desctiption text container", &P::fullcontent},
    {"fullimg", "image", &P::fullimg},
    {"fullwrapper", "edit entry body", &P::fullwrapper},
    {"fulltitle", "edit title area", &P::fulltitle},
    {"fullfooter", "edit footer area", &P::fullfooter},
    {"fulldate", "edit date area", &P::fulldate},
    {"fullexif", "edit exif area", &P::fullexif},
    {"fullnav", "navigation area area", &P::fullnav},
    {"thumbnav", "navigation area", &P::thumbnav},
    {"comments", "comments area", &P::comments},
    {"comments_title", "comments title area", &P::comments_title},
    {"comments_body", "comments body area", &P::comments_body},
    {"comments_form", "comments form area", &P::comments_form},
    {"nav", "navigation area", &P::nav},
    {"thumbbox", "edit thumbnail box", &P::thumbbox},
    {"thumbwrapper", "edit thumbnail area", &P::thumbwrapper},
    {"thumbimg", "edit thumbnail image", &P::thumbimg},
    {"thumbtitle", "edit thumbnail title", &P::thumbtitle},
    {"week_st1", "days in months mode", nullptr},
    {"week_st2", "months in months mode", nullptr},
    {"week_st3", "days in week mode", nullptr},
    {"currday", "edit calendar object properties", &P::currday},
    {"mcurrday", "edit calendar object properties", &P::mcurrday},
    {"main_cal_bg", "edit events body properties", &P::main_cal_bg},
    {"calh1", "edit events body properties", &P::calh1},
    {"calh2", "edit calendar object properties", &P::calh2},
    {"month_h1", "edit events body properties", nullptr},
    {"month_h2", "edit calendar object properties", nullptr},
    {"iconsColor", "edit color for icons", nullptr},
    {"description", "edit calendar object properties", nullptr},
    {"date", "edit events body properties", &P::date},
    {"details", "edit calendar object properties", nullptr},
    {"cal_url", "edit calendar object properties", &P::cal_url},
    {"curday_url", "edit events body properties", nullptr},
    {"header1_url", "edit calendar object properties", nullptr},
    {"cat_color", "edit calendar object properties", nullptr},
    {"month_mode", "edit calendar object properties", nullptr},
};

// The first match serves for "thumbimg" too, since both its rows name the same field. The pointer
// leads into the constant table and stays valid.
const PhotoblogPart* FindPhotoblogPart(std::string_view name) {
  for (const PhotoblogPart& part : kPhotoblogParts)
    if (part.name == name) return &part;
  return nullptr;
}

// ---- Caption bubbles over the editable areas of the sample entry.
enum class Side { kRight, kLeft, kCentre };

struct Bubble {
  std::string_view macro;
  Side side;
  // Pixel offsets from the chosen side: r1 for the bubble, r2 for the caption text. kCentre uses
  // r2 alone, as a left offset beside its 50% margin.
  int r1, r2;
  std::string_view caption;
};

// Overlay can mark just the macros listed here. A negative offset, as for the content area, moves
// the pair past the right edge of its container.
constexpr Bubble kBubbles[] = {
    {"%fullnav%", Side::kRight, 111, 100, "Navigation Area"},
    {"%fullwrapper%", Side::kRight, 211, 200, "Entry Body"},
    {"%fulldate%", Side::kLeft, 100, 111, "Date Font style"},
    {"%comments%", Side::kLeft, 100, 111, "Comments area"},
    {"%comments_title%", Side::kLeft, 200, 211, "Comments title"},
    {"%comments_body%", Side::kLeft, 300, 311, "Comments body"},
    {"%comments_form%", Side::kLeft, 100, 111, "Comments form"},
    {"%fullbox%", Side::kRight, 70, 54, "Image Container"},
    {"%fullimg%", Side::kCentre, 0, 14, "Image"},
    {"%fulltitle%", Side::kRight, 111, 100, "Title Area"},
    {"%fullcontent%", Side::kRight, -6, -17, "Content Area"},
    {"%fullexif%", Side::kRight, 211, 200, "Exif Area"},
    {"%nav%", Side::kRight, 111, 100, "Navigation Area Text"},
};

// The bubble and caption for Macro, wrapped in button marks. "%fulltitle%" gives a bubble at
// right:111px and a caption at right:100px, with the macro itself left in front of the words
// "Title Area".
std::string Overlay(std::string_view macro) {
  for (const Bubble& b : kBubbles) {
    if (b.macro != macro) continue;
    const std::string r1 = std::to_string(b.r1), r2 = std::to_string(b.r2);
    // The macro is written out unfilled, for the links that BuildPhotoblogPreview puts there when
    // editing. Being inside the button block, it vanishes with the block otherwise.
    const std::string label = std::string(macro) + " <div>" + std::string(b.caption) + "</div></div><!--/buttons-->";
    switch (b.side) {
      case Side::kRight:
        return "<!--buttons--><div class=\"buble\" style=\"top:-40px;right:" + r1 +
               "px;\"></div><div class=\"captions\" style=\"top:-34px;right:" + r2 + "px;\">" + label;
      case Side::kLeft:
        return "<!--buttons--><div class=\"buble\" style=\"top:-40px;left:" + r1 +
               "px;\"></div><div class=\"captions\" style=\"top:-34px;left:" + r2 + "px;\">" + label;
      case Side::kCentre:
        return "<!--buttons--><div class=\"buble\" style=\"top:-40px;margin:0 50%;\"></div><div class=\"captions\" "
               "style=\"top:-34px;left:" +
               r2 + "px;margin:0 50%;\">" + label;
    }
  }
  return {};
}

// A division of the class holding Inner and the bubble of its part, positioned for the bubble.
std::string MarkedDiv(std::string_view cssClass, std::string_view inner, std::string_view macro) {
  return "<div class=\"" + std::string(cssClass) + "\" style=\"position:relative;\">" + std::string(inner) +
         Overlay(macro) + "</div>";
}

// ---- Samples in place of the blog's macros.
constexpr std::string_view kGalleryLink = "<a class=\"nav\" href=\"#\">Gallery</a>";
constexpr std::string_view kTagList =
    "<ul class=\"tags\"><li><a href=\"#\">tag1</a></li><li><a href=\"#\">tag2</a></li><li><a "
    "href=\"#\">tag1</a></li></ul>";
constexpr std::string_view kSearchBox =
    "<form action=\"#\"><input type=\"text\" name=\"Search_Criteria\" value=\"\"> <input type=\"submit\" "
    "value=\"Search\"></form>";
constexpr std::string_view kCategoryCloud =
    "<div class=\"tcloud_container\"><ul class=\"tcloud tcloud_px\">"
    "<li style=\"font-size:15.61px\"><a href=\"#\">Architecture</a> (33)</li>"
    "<li style=\"font-size:13.74px\"><a href=\"#\">Art</a> (8)</li>"
    "<li style=\"font-size:13.58px\"><a href=\"#\">France</a> (6)</li>"
    "<li style=\"font-size:13.47px\"><a href=\"#\">Fruit</a> (6)</li>"
    "<li style=\"font-size:13.91px\"><a href=\"#\">General</a> (10)</li></ul></div>";
constexpr std::string_view kCategorySearch =
    "<div id=\"category_search_ct\"><form action=\"#\"><input type=\"text\" id=\"search_edit\" value=\"\"> <input "
    "type=\"submit\" id=\"search_btn\" value=\"zoeken\"></form></div>";
constexpr std::string_view kRecentComments =
    "<ul class=\"recent_comments\"><li><a href=\"#\">comment 1</a> <span class=\"date\">August 12, 2009</span></li>"
    "<li><a href=\"#\">comment 2</a> <span class=\"date\">August 14, 2009</span></li></ul>";
constexpr std::string_view kCompactNavigation =
    "<a class=\"nav\" href=\"#\">2</a> <a class=\"nav\" href=\"#\">3</a> <a class=\"nav\" href=\"#\">4</a> <a "
    "class=\"nav\" href=\"#\">5</a> <a class=\"nav\" href=\"#\">6</a> ... <a class=\"nav\" href=\"#\">&gt;</a> <a "
    "class=\"nav\" href=\"#\">&gt;&gt;</a>";
constexpr std::string_view kLatinText =
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Vivamus lacinia odio vitae vestibulum vestibulum. Cras "
    "venenatis euismod malesuada.";
constexpr std::string_view kSampleDate = "August 12, 2009 0:15";

std::string Navigation() {
  return MarkedDiv("fullnav",
                   "<span class=\"content\"><a class=\"nav\" href=\"#\">&lt;&lt; previous</a></span> | <span "
                   "class=\"content\"><a class=\"nav\" href=\"#\">current</a></span> | <span class=\"content\"><a "
                   "class=\"nav\" href=\"#\">next</a></span>",
                   "%fullnav%");
}

// A piece of a text, by its offsets. A start of npos means not found. The offsets hold for the
// searched text alone and are stale once that text changes.
struct Chunk {
  size_t start = std::string::npos;
  size_t end = 0;  // after the closing mark
  std::string inner;
};

// The first text from Open to the next Close.
Chunk FindChunk(const std::string& text, std::string_view open, std::string_view close) {
  // In "a%date[yyyy]%b" with the marks "%date[" and "]%", start is 1, closing 11, end 13 and inner
  // "yyyy".
  Chunk chunk;
  const size_t at = text.find(open);
  if (at == std::string::npos) return chunk;
  // Searching behind the opening mark keeps the two marks from overlapping. An opening mark
  // without a closing one counts as not found.
  const size_t closing = text.find(close, at + open.size());
  if (closing == std::string::npos) return chunk;
  chunk.start = at;
  chunk.end = closing + close.size();
  chunk.inner = text.substr(at + open.size(), closing - at - open.size());
  return chunk;
}

// Takes the marks out along with the inner text. A chunk that was not found leaves the text as it
// is, so callers may pass FindChunk's result straight in.
std::string Replaced(const std::string& text, const Chunk& chunk, std::string_view with) {
  if (chunk.start == std::string::npos) return text;
  return text.substr(0, chunk.start) + std::string(with) + text.substr(chunk.end);
}

// The folder is joined as it stands, so it has to end in its separator; number 2 gives
// pblogimage2.jpg.
std::string SampleImage(const std::string& imagesFolder, int number) {
  return imagesFolder + "pblogimage" + std::to_string(number) + ".jpg";
}

// The entry sample: the object macro's text with samples and bubbles in place of its macros.
std::string EntrySample(std::string entry, const PhotoblogPreviewInput& input) {
  entry = MarkedDiv("fullwrapper", entry, "%fullwrapper%");
  entry = ReplaceFirst(entry, "%postedby%", "tarn");
  entry = ReplaceFirst(entry, "%date%", MarkedDiv("fulldate", "October, 2009", "%fulldate%"));
  // "%date[...]%" brings its own format between the brackets, so it is formatted from input.now
  // instead of taking the fixed month.
  const Chunk dated = FindChunk(entry, "%date[", "]%");
  if (dated.start != std::string::npos)
    entry = Replaced(entry, dated, MarkedDiv("fulldate", FormatDateTimeText(dated.inner, input.now), "%fulldate%"));
  // Each row holds the opening tag to find, the tag to write in its place and the bubble's macro.
  // The tags to find must match the samples in LoadPhotoblogContents letter for letter. Only the
  // first sample comment there has the class "bub", so the second gets no bubbles.
  const std::pair<std::string_view, std::pair<std::string_view, std::string_view>> commentAreas[] = {
      {"<div class=\"blog_comments\">", {"<div class=\"blog_comments\">", "%comments%"}},
      {"<div class=\"fulldate bub\">", {"<div class=\"fulldate\">", "%comments_title%"}},
      {"<div class=\"fullcontent bub\">", {"<div class=\"fullcontent\">", "%comments_body%"}},
      {"<div class=\"blog_comments_form\" align=\"left\">", {"<div class=\"blog_comments_form\">", "%comments_form%"}},
  };
  // The bubble goes right behind the opening tag, in a positioned division of its own; the "bub"
  // class and the align attribute are gone afterwards.
  for (const auto& [tag, plain] : commentAreas)
    entry = ReplaceFirst(
        entry, tag, std::string(plain.first) + "<div style=\"position:relative;\">" + Overlay(plain.second) + "</div>");
  // Two bubbles share this one container, the box's and the picture's. BuildPhotoblogPreview has
  // already reduced a scaled image macro to "%image%".
  entry = ReplaceFirst(entry, "%image%",
                       "<div style=\"text-align:left;\"><div class=\"fullbox\" style=\"position:relative;\"><a "
                       "class=\"imageurl\" href=\"#\"><img class=\"fullimg\" alt=\"\" src=\"" +
                           SampleImage(input.imagesFolder, 1) + "\"></a>" + Overlay("%fullbox%") +
                           Overlay("%fullimg%") + "</div></div>");
  entry = ReplaceFirst(entry, "%title%", MarkedDiv("fulltitle", "Image Title", "%fulltitle%"));
  entry = ReplaceFirst(entry, "%content%", MarkedDiv("fullcontent", kLatinText, "%fullcontent%"));
  entry = ReplaceFirst(
      entry, "%exif%",
      MarkedDiv("fullexif", "NIKON D50<br>focal length: 50 mm<br>aperture: f 1.4<br>ISO: 400", "%fullexif%"));
  entry = ReplaceFirst(entry, "%postedbyfooter%", "posted by Admin");
  // Reached by a second "%postedby%" alone, since the first became "tarn" above.
  entry = ReplaceFirst(entry, "%postedby%", "posted by Admin");
  entry = ReplaceFirst(entry, "%datetimefooter%", kSampleDate);
  entry = ReplaceFirst(entry, "%datetime%", kSampleDate);
  // The footer's bubble carries "%nav%", so the links that come here while editing are those of
  // the part "nav".
  return ReplaceFirst(entry, "%footer%",
                      MarkedDiv("fullfooter",
                                "<a href=\"#\">permalink</a> | <a href=\"#\">comments (0)</a> | <a "
                                "href=\"#\">Music</a>",
                                "%nav%"));
}

// The view's texts; the other view's texts go, so neither shows a bare macro.
std::string WithView(std::string page, const PhotoblogPreviewInput& input) {
  const bool archive = input.view == PhotoblogView::kArchive;
  const std::pair<std::string_view, std::string_view> archiveTexts[] = {
      {"%BLOG_TITLE%", "Title"},
      {"%description%", "Photoblog category description ..."},
      {"%HOME_LINK%", "Home"},
      {"%category_full_name%", "Category Name"},
  };
  const std::pair<std::string_view, std::string_view> frontTexts[] = {
      {"%category%", "Category"},
      {"%comments%", "comments"},
      {"%commentslink%", "comments"},
      {"%permalink%", "permalink"},
      {"%CATEGORY_CLOUD()%", kCategoryCloud},
      {"%BLOG_CAT_SEARCH%", kCategorySearch},
      {"%BLOG_RECENT_COMMENTS%", kRecentComments},
  };
  // The content goes in first, so that the texts below also reach macros inside it. The other
  // view's page macro is emptied.
  page = ReplaceFirst(page, "%MAINPAGE%", archive ? "" : input.contents.main);
  page = ReplaceFirst(page, "%DETAILPAGE%", archive ? input.contents.detail : "");
  page = ReplaceFirst(page, "%SUB_DISPLAY%", archive ? "Archive page" : "Front page");
  page = ReplaceFirst(page, "%SUB_DISPLAY_SWITCH%", archive ? "Front page" : "Archive page");
  for (const auto& [macro, text] : archiveTexts) page = ReplaceFirst(page, macro, archive ? text : "");
  // Has to run before EntrySample: the comment bubble added there holds "%comments%", which this
  // loop would replace with the word "comments" in the front view.
  for (const auto& [macro, text] : frontTexts) {
    // The comment areas' macros stay for their bubbles and links.
    if (archive && (macro == "%comments%" || macro == "%commentslink%" || macro == "%BLOG_CAT_SEARCH%")) continue;
    page = ReplaceFirst(page, macro, archive ? "" : text);
  }
  return page;
}

// The sample between the thumb_container tags is lifted out, filled with pictures and set where
// the gallery macro stood. Without that macro the sample is taken out all the same and dropped.
std::string WithGallery(std::string page, const PhotoblogPreviewInput& input) {
  page = ReplaceAllNoCase(page, "%ARCHIVE_BODY(", "%GALLERY_BODY(");
  const Chunk gallery = FindChunk(page, "%GALLERY_BODY(", ")%");
  const Chunk sample = FindChunk(page, "<thumb_container>", "</thumb_container>");
  std::string thumbs = sample.inner;
  page = Replaced(page, sample, "");
  if (gallery.start == std::string::npos) return page;
  thumbs = ReplaceAll(thumbs, "%THHEIGHT%", GetFieldBy(gallery.inner, 2, ','));
  for (int n = 1; n <= 3; ++n)
    thumbs = ReplaceAll(thumbs, "%THUMB" + std::to_string(n) + "%", SampleImage(input.imagesFolder, n));
  // Searched again because taking the sample out may have moved the macro; the offsets in gallery
  // belong to the older text.
  return Replaced(page, FindChunk(page, "%GALLERY_BODY(", ")%"), thumbs);
}

}  // namespace

std::string GetPhotoblogPartCss(const Tpblogcss& style, std::string_view part) {
  const PhotoblogPart* found = FindPhotoblogPart(part);
  return found && found->field ? style.*(found->field) : std::string();
}

void SetPhotoblogPartCss(Tpblogcss& style, std::string_view part, const std::string& css) {
  const PhotoblogPart* found = FindPhotoblogPart(part);
  // Overwrites the whole field. An empty Css clears it, though for fullimg ApplyPhotoblogStyle
  // then falls back to its default.
  if (found && found->field) style.*(found->field) = css;
}

// The two pages are found by number: with 7, main comes from 7.html and detail from 8.html. The
// folder must end in its separator.
PhotoblogContents LoadPhotoblogContents(const std::string& pageFolder, int pageId) {
  const auto pageContent = [](const std::string& text) {
    return ExtractBetweenCS(text, "<!--page-->", "<!--/page-->", "", true);
  };
  PhotoblogContents contents;
  const std::string own = LoadTextFile(pageFolder + std::to_string(pageId) + ".html");
  if (own.find("<!--page-->") != std::string::npos) {
    contents.main = pageContent(own);
  } else {
    // A page without the page marks gives its whole body instead, and the scripts split off from
    // it are thrown away.
    std::string ignoredScripts;
    contents.main = SplitPageHtml(own, false, ignoredScripts).body;
  }
  // Two comments: the first has the class "bub" on its parts, which EntrySample looks for, and the
  // second shows a comment without bubbles. Changing a tag here means changing EntrySample's table
  // as well.
  contents.main = ReplaceFirst(
      contents.main, "%comments%",
      "<div class=\"blog_comments\"><div class=\"fulldate bub\"><b>tarn</b> August 12, 2009 0:15</div><div "
      "class=\"fullcontent bub\">this is comment text</div><div class=\"fulldate\"><b>tarn</b> August 14, 2009 "
      "9:40</div><div class=\"fullcontent\">this is comment text</div></div>");
  contents.main = ReplaceFirst(
      contents.main, "%commentsform%",
      "<div class=\"blog_comments_form\" align=\"left\"><h3>post commnent</h3><form action=\"#\">"
      "<p>name <span class=\"req\">*</span><br><input type=\"text\" id=\"comments_visitor\"></p>"
      "<p>e-mail <span class=\"req\">*</span><br><input type=\"text\" id=\"comments_email\"></p>"
      "<p>comment <span class=\"req\">*</span><br><textarea id=\"comments_comments\" rows=\"4\" "
      "cols=\"40\"></textarea></p><p><input type=\"button\" value=\" Submit \"> <input type=\"button\" value=\" "
      "Cancel \"></p></form></div>");
  contents.detail = pageContent(LoadTextFile(pageFolder + std::to_string(pageId + 1) + ".html"));
  return contents;
}

// Works in stages: view and content, navigation, the entry, sidebar and gallery, then the style
// sheet, and last the links or their removal. Text put in by one stage is searched by the next
// ones, so moving a stage can change which occurrence ReplaceFirst meets.
PhotoblogPreview BuildPhotoblogPreview(const PhotoblogPreviewInput& input, const Tpblogcss& style) {
  std::string page = WithView(input.skeleton, input);
  page = ReplaceAll(page, "%BLOG_NAVIGATION%", Navigation());
  // Done before the entry is looked for: this macro ends in ")%", and inside the entry it would
  // close the chunk too soon.
  page = ReplaceAll(page, "%BLOG_NAVIGATION(compact)%", kCompactNavigation);
  page = ReplaceFirst(page, "%BLOG_MENU%", kGalleryLink);
  page = ReplaceFirst(page, "%GALLERY_LINK%", kGalleryLink);
  // The scaled form, such as "%SCALE[%image%,500]%", shrinks to the plain macro that EntrySample
  // fills.
  page = Replaced(page, FindChunk(page, "%SCALE[%image", "]%"), "%image%");
  const Chunk entry = FindChunk(page, "%BLOG_OBJECT(", ")%");
  if (entry.start != std::string::npos)
    page = Replaced(page, entry, "<div>" + EntrySample(entry.inner, input) + "</div>");

  page = ReplaceFirst(page, "%TAGS_CLOUD%", kTagList);
  // For a second menu, as the first "%BLOG_MENU%" was taken above; ReplaceFirst fills one place a
  // call. The repeated "%TAGS_CLOUD%" below works alike.
  page = ReplaceFirst(page, "%BLOG_MENU%", kGalleryLink);
  page = ReplaceFirst(page, "%MENU_LINK%", "<a class=\"nav\" href=\"#\">HOME</a>");
  page = ReplaceFirst(page, "%BLOG_SEARCH%", kSearchBox);
  // In the archive view WithView left this macro in place, so it takes the plain search box here;
  // in the front view the first one is filled already.
  page = ReplaceFirst(page, "%BLOG_CAT_SEARCH%", kSearchBox);
  page = ReplaceFirst(page, "%TAGS_CLOUD%", kTagList);
  // Sidebar samples the skeleton carries in tags of their own.
  const std::pair<std::string_view, std::string_view> sidebar[] = {
      {"period_select", "%PERIOD_SELECTOR%"},
      {"category_select", "%CATEGORY_SELECTOR%"},
      {"period_list", "%PERIOD_LIST_HOR%"},
      {"period_list_ver", "%PERIOD_LIST_VER%"},
      {"category_list", "%CATEGORY_LIST_HOR%"},
      {"category_list_ver", "%CATEGORY_LIST_VER%"},
      {"calendar", "%CALENDAR%"},
  };
  for (const auto& [tag, macro] : sidebar) {
    const Chunk block = FindChunk(page, "<" + std::string(tag) + ">", "</" + std::string(tag) + ">");
    if (block.start == std::string::npos) continue;
    // The sample moves from its tags to its macro. Without the macro it is dropped; without the
    // tags the macro stays.
    page = ReplaceFirst(Replaced(page, block, ""), macro, block.inner);
  }
  page = ReplaceAll(page, "%PAGEBG%", input.pageBackground);
  page = WithGallery(std::move(page), input);
  // Macros with arguments that got no sample are taken out, the first of each kind.
  for (std::string_view open : {"%SLIDEBAR(", "%PERIOD_LIST_VER(", "%CATEGORY_LIST_VER(", "%BLOG_RECENT_COMMENTS("})
    page = Replaced(page, FindChunk(page, open, ")%"), "");
  page = WithBlinkScript(page);
  const size_t header = page.find("<div class=\"pageheader\"");
  if (header != std::string::npos) {
    // 14 is the length of the end mark, so the mark goes with the header; a header without one
    // stays.
    const size_t end = page.find("<!--pheader-->", header);
    if (end != std::string::npos) page.erase(header, end + 14 - header);
  }

  PhotoblogPreview preview;
  page = ReplaceFirst(page, "%CHARSET%", input.charsetName);
  // The site's sheet prefixes its classes; the sample's elements carry the
  // parts' own names, which the panels' live patch selects.
  preview.css = ReplaceAll(ApplyPhotoblogStyle(input.styleTemplate, style, input.pageSettings), ".pb_", ".");
  page = ReplaceFirst(page, "%CSS%", "");
  // The spacing reaches the sample here and not through the sheet: of the two cell settings
  // ApplyPhotoblogStyle uses td_padding alone.
  page = ReplaceAll(page, "%CELLSPACING%", std::to_string(style.td_spacing));
  if (input.editing) {
    // The table's order decides which link lands where: the first "%thumbimg%" takes the title
    // "image thumbnail", the next one "edit thumbnail image".
    for (const PhotoblogPart& part : kPhotoblogParts) {
      const std::string links = LayoutPartLinks(part.name, part.title);
      page = ReplaceFirst(page, "%" + std::string(part.name) + "%", links);
      if (part.name == "nav") page = ReplaceFirst(page, "%commentslink%", links);
    }
  } else {
    page = WithoutButtonBlocks(std::move(page));
  }
  preview.page = ReplaceAll(page, "cal.css", "cal.css?d=" + input.stamp);
  return preview;
}

}  // namespace vlm
