/*
 * Converts the photoblog's style record to and from its stored text and pours it into the style
 * sheet template. One field table drives both ParsePhotoblogStyle and MakePhotoblogStyle, so the
 * two stay in step, while three macro tables tell ApplyPhotoblogStyle which field goes where.
 * Picture sizes come from the page settings, the cell sizes from the record's padding. A new CSS
 * field needs a row in the field table and one in a macro table.
 */
#include "specialpages/core/styles/photoblog_style.h"

#include <cmath>

#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "plugins/core/settings/tagged_settings.h"
#include "specialpages/core/styles/css_chunks.h"

namespace vlm {

namespace {

struct PhotoblogCssField {
  const char* tag;
  std::string Tpblogcss::*field;
};

// The CSS fields in the order the stored text lists them.
constexpr PhotoblogCssField kPhotoblogCssFields[] = {
    {"thumbbox", &Tpblogcss::thumbbox},
    {"thumbwrapper", &Tpblogcss::thumbwrapper},
    {"thumbimg", &Tpblogcss::thumbimg},
    {"calendar", &Tpblogcss::calendar},
    {"fullbox", &Tpblogcss::fullbox},
    {"thumbtitle", &Tpblogcss::thumbtitle},
    {"nav", &Tpblogcss::nav},
    {"fullimg", &Tpblogcss::fullimg},
    {"fullwrapper", &Tpblogcss::fullwrapper},
    {"fullcontent", &Tpblogcss::fullcontent},
    {"fullexif", &Tpblogcss::fullexif},
    {"fulltitle", &Tpblogcss::fulltitle},
    {"fullfooter", &Tpblogcss::fullfooter},
    {"fulldate", &Tpblogcss::fulldate},
    {"fullnav", &Tpblogcss::fullnav},
    {"thumbnav", &Tpblogcss::thumbnav},
    {"comments", &Tpblogcss::comments},
    {"comments_title", &Tpblogcss::comments_title},
    {"comments_body", &Tpblogcss::comments_body},
    {"comments_form", &Tpblogcss::comments_form},
    {"day1", &Tpblogcss::day1},
    {"day2", &Tpblogcss::day2},
    {"day3", &Tpblogcss::day3},
    {"mday1", &Tpblogcss::mday1},
    {"mday2", &Tpblogcss::mday2},
    {"mday3", &Tpblogcss::mday3},
    {"mcurrday", &Tpblogcss::mcurrday},
    {"currday", &Tpblogcss::currday},
    {"main_cal_bg", &Tpblogcss::main_cal_bg},
    {"calh1", &Tpblogcss::calh1},
    {"calh2", &Tpblogcss::calh2},
    {"date", &Tpblogcss::date},
    {"cal_url", &Tpblogcss::cal_url},
};

// A macro, the field it takes and whether every occurrence takes it.
struct PhotoblogMacroField {
  const char* macro;
  std::string Tpblogcss::*field;
  // True for a macro the template may hold more than once; with false a second occurrence stays
  // unfilled.
  bool every;
};

constexpr PhotoblogMacroField kPartMacros[] = {
    {"%calendar%", &Tpblogcss::calendar, false},       {"%thumbwrapper%", &Tpblogcss::thumbwrapper, false},
    {"%thumbbox%", &Tpblogcss::thumbbox, false},       {"%thumbimg%", &Tpblogcss::thumbimg, true},
    {"%fullbox%", &Tpblogcss::fullbox, false},         {"%fullimg%", &Tpblogcss::fullimg, true},
    {"%thumbtitle%", &Tpblogcss::thumbtitle, false},   {"%nav%", &Tpblogcss::nav, false},
    {"%fullwrapper%", &Tpblogcss::fullwrapper, false}, {"%fullcontent%", &Tpblogcss::fullcontent, false},
};

constexpr PhotoblogMacroField kEntryMacros[] = {
    {"%fullexif%", &Tpblogcss::fullexif, false},
    {"%fulltitle%", &Tpblogcss::fulltitle, false},
    {"%fullfooter%", &Tpblogcss::fullfooter, false},
    {"%fulldate%", &Tpblogcss::fulldate, true},
    {"%fullnav%", &Tpblogcss::fullnav, false},
    {"%thumbnav%", &Tpblogcss::thumbnav, false},
    {"%comments%", &Tpblogcss::comments, true},
    {"%comments_title%", &Tpblogcss::comments_title, false},
    {"%comments_body%", &Tpblogcss::comments_body, false},
    {"%comments_form%", &Tpblogcss::comments_form, false},
    // The stored day1 and day3 fill macros of their own names in this sheet.
    {"%day1m%", &Tpblogcss::day1, false},
    {"%day2%", &Tpblogcss::day2, false},
    {"%day3m%", &Tpblogcss::day3, false},
    {"%mday1%", &Tpblogcss::mday1, false},
    {"%mday2%", &Tpblogcss::mday2, false},
    {"%mday3%", &Tpblogcss::mday3, false},
};

constexpr PhotoblogMacroField kCalendarMacros[] = {
    {"%mcurrday%", &Tpblogcss::mcurrday, false},
    {"%currday%", &Tpblogcss::currday, false},
    {"%main_cal_bg%", &Tpblogcss::main_cal_bg, false},
    {"%calh1%", &Tpblogcss::calh1, false},
    {"%calh2%", &Tpblogcss::calh2, false},
    {"%date%", &Tpblogcss::date, false},
    {"%cal_url%", &Tpblogcss::cal_url, false},
};

// N comes from the table itself, so a new row needs no count. The macros are filled one after
// another, each in the text the last one left.
template <size_t N>
std::string Fill(std::string css, const Tpblogcss& style, const PhotoblogMacroField (&macros)[N]) {
  for (const PhotoblogMacroField& m : macros)
    css = m.every ? ReplaceAll(css, m.macro, style.*(m.field)) : ReplaceFirst(css, m.macro, style.*(m.field));
  return css;
}

// The default is given as text because it goes through the same conversion as a stored value; 0 is
// the fallback of that conversion.
int SizeSetting(const std::string& pageSettings, const char* key, const char* defaultText) {
  return ParseInt(GetTextValue(pageSettings, key, defaultText), 0);
}

// An empty Property gives just the value: Px("", 19) is "19px;".
std::string Px(const char* property, int value) { return std::string(property) + std::to_string(value) + "px;"; }

}  // namespace

Tpblogcss ParsePhotoblogStyle(const std::string& text) {
  Tpblogcss style;
  for (const PhotoblogCssField& f : kPhotoblogCssFields) style.*(f.field) = ReadTagValue(text, f.tag);
  // An empty fullimg reads back as the default, so it cannot be kept empty through the stored
  // text.
  if (style.fullimg.empty()) style.fullimg = kDefaultFullImageCss;
  style.td_spacing = ParseInt(ReadTagValue(text, "td_spacing"), 0);
  style.td_padding = ParseInt(ReadTagValue(text, "td_padding"), 0);
  return style;
}

// Entries are joined in the table's order, with the two integers last.
std::string MakePhotoblogStyle(const Tpblogcss& style) {
  std::string text;
  for (const PhotoblogCssField& f : kPhotoblogCssFields) text += MakeTagValue(style.*(f.field), f.tag);
  text += MakeTagValue(std::to_string(style.td_spacing), "td_spacing");
  text += MakeTagValue(std::to_string(style.td_padding), "td_padding");
  return text;
}

std::string ApplyPhotoblogStyle(const std::string& templateText, const Tpblogcss& style,
                                const std::string& pageSettings) {
  // A copy, so the caller's record is left alone. The default is needed here besides
  // ParsePhotoblogStyle, since a record can be emptied after parsing, as SetPhotoblogPartCss
  // allows.
  Tpblogcss filled = style;
  if (filled.fullimg.empty()) filled.fullimg = kDefaultFullImageCss;
  std::string css = Fill(templateText, filled, kPartMacros);
  // Takes the first font and the first colour declaration of the content's CSS:
  // "padding:4px;font-size:10px;color:red;" gives "font-size:10px;color:red;".
  css =
      ReplaceFirst(css, "%fullcontent_text%", FontDeclaration(style.fullcontent) + ColorDeclaration(style.fullcontent));
  css = Fill(css, filled, kEntryMacros);

  const int thumbWidth = SizeSetting(pageSettings, "MAX_THUMB_WIDTH", "120");
  const int thumbHeight = SizeSetting(pageSettings, "MAX_THUMB_HEIGHT", "120");
  const int imageWidth = SizeSetting(pageSettings, "MAX_IMAGE_WIDTH", "600");
  const int imageScale = SizeSetting(pageSettings, "IMAGE_SCALE_METHOD", "1");
  const int thumbScale = SizeSetting(pageSettings, "THUMB_SCALE_METHOD", "1");

  // The full picture is held to its width; without one it keeps to its box.
  std::string imageSize;
  // With the defaults 1 and 600 this is "width:600px;". A width above 0 under another scale method
  // leaves the text empty.
  if (imageScale == 1 && imageWidth > 0)
    imageSize = Px("width:", imageWidth);
  else if (imageWidth == 0)
    imageSize = "max-height:100%;";
  // Both macros take the same text, whichever case made it.
  css = ReplaceAll(css, "%IMGMAINHEIGHT%", imageSize);
  css = ReplaceAll(css, "%IMGMAINWIDTH%", imageSize);

  // Texts not set below stay empty, so for a scale method other than 1 and 2 all four macros
  // vanish.
  std::string hor, ver, mhor, mver;
  if (thumbScale == 1) {  // square thumbnails
    hor = Px("width:", thumbWidth);
    // The height is taken from the width setting as well; MAX_THUMB_HEIGHT has no say here.
    ver = Px("height:", thumbWidth);
  } else if (thumbScale == 2) {  // thumbnails of their own proportions, centred by a shift
    // Half the width to the left: 120 gives "margin-left: -60px". In the default rounding mode a
    // half goes to the even neighbour, so 125 gives 62.
    hor = "margin-left: -" + std::to_string(static_cast<long>(std::nearbyint(thumbWidth / 2.0))) + "px";
    mhor = Px("width:", thumbWidth);
    mver = Px("height:", thumbHeight);
  }
  css = ReplaceAll(css, "%HORTHUMBSIZE%", hor);
  css = ReplaceAll(css, "%VERTHUMBSIZE%", ver);
  css = ReplaceAll(css, "%MHORTHUMBSIZE%", mhor);
  css = ReplaceAll(css, "%MVERTHUMBSIZE%", mver);

  css = Fill(css, filled, kCalendarMacros);
  css = ReplaceFirst(css, "%cal_nav%", "");
  // A padding of 4 gives cells 4 + 15 = 19px high and 4 + 13 = 17px wide, and a table 8 * 19 =
  // 152px high and 7 * 17 = 119px wide. The constants 15 and 13 each stand in a cell line and a
  // table line, which must change together.
  const int padding = style.td_padding;
  css = ReplaceFirst(css, "%cell_padding%", Px("", padding));
  css = ReplaceAll(css, "%cell_height%", Px("", padding + 15));
  css = ReplaceAll(css, "%cell_width%", Px("", padding + 13));
  css = ReplaceAll(css, "%table_height%", Px("", 8 * (padding + 15)));
  return ReplaceAll(css, "%table_width%", Px("", 7 * (padding + 13)));
}

}  // namespace vlm
