// The look of a photoblog page: one CSS text per part (thumbnails, the full
// view of an entry, comments, the small calendar) and the calendar's cell
// sizes, stored as the page setting BLOG_STYLE (entries "<tag>value</tag>")
// and poured, with sizes from the page's picture settings, into the
// photoblog's style sheet template.
#pragma once
#include <string>

namespace vlm {

inline constexpr const char* kDefaultFullImageCss = "margin: 0 auto;";

struct Tpblogcss {
  // CSS declarations without selector or braces; "" for none of its own.
  std::string thumbbox, thumbwrapper, thumbimg, fullbox, thumbtitle, nav,
      fullimg = kDefaultFullImageCss, fullwrapper, fullcontent, fullexif, fulltitle, fullfooter, fulldate, fullnav,
      thumbnav, comments, comments_title, comments_body, comments_form;
  int td_spacing = 0;  // used by the layout preview only
  int td_padding = 0;  // the calendar's cell and table sizes follow from it
  std::string calendar, main_cal_bg, day1, day2, day3, mday1, mday2, mday3, currday, mcurrday, calh1, calh2, date,
      cal_url;
};

// Never fails: a missing or empty entry gives the field's default.
Tpblogcss ParsePhotoblogStyle(const std::string& text);
// Every field as an entry under its tag, integers in decimal.
std::string MakePhotoblogStyle(const Tpblogcss& style);
// The template ("photoblog_textstyles.css") filled; PageSettings is the
// page's settings block, whose picture sizes (MAX_THUMB_WIDTH,
// MAX_THUMB_HEIGHT, MAX_IMAGE_WIDTH, IMAGE_SCALE_METHOD, THUMB_SCALE_METHOD)
// size the thumbnails and the full picture.
std::string ApplyPhotoblogStyle(const std::string& templateText, const Tpblogcss& style,
                                const std::string& pageSettings);

}  // namespace vlm
