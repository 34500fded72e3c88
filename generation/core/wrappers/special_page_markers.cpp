/*
 * Prepares the text of a special page by running a fixed series of marker steps chosen by the page
 * type. The text is held in one MarkerSteps object; each step rewrites it in place and take()
 * hands it out at the end. Renaming steps bring macros to a common name, aligning steps turn a
 * macro's paragraph into a block, and stripping steps only remove wrappers. Their order matters: a
 * rename has to run before the step that looks for the new name.
 */
#include "generation/core/wrappers/special_page_markers.h"

#include <initializer_list>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/wrappers/marker_wrappers.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/web_ini.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

using Markers = std::initializer_list<const char*>;

// The steps of the table, over one page text.
class MarkerSteps {
 public:
  explicit MarkerSteps(std::string html) : html_(std::move(html)) {}
  std::string take() { return std::move(html_); }

  bool Holds(const std::string& part) const { return html_.find(part) != std::string::npos; }
  // PosText() counts from 1, so 0 means the part was not found.
  bool HoldsAnyCase(const std::string& part) const { return PosText(part, html_) > 0; }

  void AlignKeepLeft(Markers markers) {
    for (const char* m : markers) html_ = MarkerParagraphToAlignedDiv(html_, m, true);
  }
  // Unlike AlignKeepLeft(), this does not turn a plain paragraph into a left-aligned block.
  void Align(Markers markers) {
    for (const char* m : markers) html_ = MarkerParagraphToAlignedDiv(html_, m, false);
  }
  // The blanks are not kept here, so a blank or bold around the marker goes with the wrapper.
  void Strip(Markers markers) {
    for (const char* m : markers) html_ = StripMarkerWrappers(html_, m);
  }
  // The opening and the closing tag are freed one after the other, as each may stand in a
  // paragraph of its own.
  void Unwrap(const char* tag) {
    html_ = UnwrapMarkerTag(html_, tag);
    html_ = UnwrapMarkerTag(html_, std::string("/") + tag);
  }
  void Replace(const std::string& from, const std::string& to) { ReplaceAllIn(html_, from, to); }
  void ReplaceForms(const std::string& from, const std::string& to) { ReplaceAllCasesIn(html_, from, to); }
  void ReplaceFirstOf(const std::string& from, const std::string& to) { ReplaceFirstIn(html_, from, to); }
  // A macro with arguments, from Start to End, aligned as a whole.
  void AlignMacro(const char* start, const char* end) {
    // The arguments differ from page to page, so the macro's literal text is first lifted from the
    // page and then serves as the marker. If none is found the text is empty and the page stays as
    // it is.
    const std::string macro = ExtractBetweenWithMarkersCS(html_, start, end, true);
    if (!macro.empty()) html_ = MarkerParagraphToAlignedDiv(html_, macro, true);
  }
  void TagCloud() { AlignMacro("%FLASH_TAGS_CLOUD", "%"); }

 private:
  std::string html_;
};

void Calendar(MarkerSteps& s) {
  // The longer name has to go first: the shorter one is its beginning, and replacing that first
  // would turn %CALENDAR_CAT_LIST_HOR% into %CATEGORY_LIST_VER_HOR%. No closing sign is matched,
  // so the forms with arguments are renamed as well.
  s.Replace("%CALENDAR_CAT_LIST_HOR", "%CATEGORY_LIST_HOR");
  s.Replace("%CALENDAR_CAT_LIST", "%CATEGORY_LIST_VER");
  if (s.HoldsAnyCase("CALENDAR_BODY")) {
    // The editor may have stored the tags as escaped text; they become real tags first, so that
    // the unwrapping and the stripping below meet one spelling.
    s.Replace("&lt;CALENDAR_BODY&gt;", "<CALENDAR_BODY>");
    s.Replace("&lt;/CALENDAR_BODY&gt;", "</CALENDAR_BODY>");
    s.Unwrap("CALENDAR_BODY");
  }
  s.Align({"%CALENDAR_OBJECT%", "%CALENDAR_EVENTS%", "%CALENDAR_SELECTION%", "%CALENDAR_VIEWTYPE%"});
  s.AlignKeepLeft({"%CATEGORY_LIST_HOR%", "%CATEGORY_LIST_VER%"});
  s.Strip({")%", "%CATEGORY_LIST_VER(", "%CATEGORY_LIST_HOR(", "<CALENDAR_BODY>", "</CALENDAR_BODY>"});
}

void Blog(MarkerSteps& s) {
  // This reaches beyond the page text into the project settings. It only ever sets the flag, and
  // does nothing when WebIni() yields no settings.
  if (s.Holds("%WRITE_POST_DIRECT%"))
    if (TWebIni* settings = WebIni()) settings->CONTENTBUILDER = true;
  s.AlignKeepLeft({"%image%", "%ranking%"});
  // The vertical category list is aligned under its blog name, before the rename further down.
  // After that rename only the forms with an opening parenthesis are still handled.
  s.Align({"%image-float:right%", "%image-float:left%", "%content%", "%comment%", "%BLOG_CATEGORY_LIST_VER%",
           "%WRITE_POST_BUTTON%"});
  s.AlignKeepLeft({"%commentsform%", "%TAGS_CLOUD%"});
  s.TagCloud();
  s.AlignKeepLeft({"%BLOG_ARCHIVE_COLLAPS%"});
  s.Strip({"%BLOG_OBJECT(", ")%", "%BLOG_RECENT_ENTRIES("});
  s.Replace("%BLOG_CATEGORY_LIST_", "%CATEGORY_LIST_");
  s.Strip({"%CATEGORY_LIST_VER(", "%CATEGORY_LIST_HOR(", "%BLOG_ARCHIVE(", "%BLOG_RECENT_COMMENTS(",
           "%BLOG_RECENT_ENTRIES%", "%BLOG_RELATED%", "%BLOG_MOST_VISITED%", "%BLOG_RECENT_COMMENTS%",
           "%BLOG_CAT_SEARCH%", "%BLOG_FULLLIST(", "%FULLLIST(", "%commentsbody[", "]%"});
}

void Photoblog(MarkerSteps& s) {
  s.ReplaceForms("%BLOG_MENU%", "%GALLERY_LINK%");
  // Only the first footer date is renamed. This comes before the alignment so that
  // "%postedbyfooter% %datetimefooter%" in one paragraph is found there as the pair
  // "%postedbyfooter% %datetime%".
  s.ReplaceFirstOf("%datetimefooter%", "%datetime%");
  if (s.Holds("%SLIDEBAR(")) s.AlignMacro("%SLIDEBAR(", ")%");
  if (s.Holds("%SCALE[")) s.AlignMacro("%SCALE[", "]%");
  s.AlignKeepLeft({"%ranking%", "%image%", "%content%", "%exif%", "%title%", "%date%", "%footer%", "%postedbyfooter%",
                   "%datetime%", "%postedbyfooter% %datetime%", "%TAGS_CLOUD%"});
  s.TagCloud();
  // %GALLERY_LINK% also covers what was %BLOG_MENU% until the first step of this function.
  s.AlignKeepLeft({"%GALLERY_LINK%", "%CATEGORY_LIST_HOR%", "%PERIOD_LIST_HOR%", "%CALENDAR%", "%BLOG_SEARCH%"});
  s.Strip({"%CATEGORY_LIST_VER(", "%CATEGORY_LIST_HOR(", "%BLOG_OBJECT(", ")%", "%BLOG_EXIF_INFO%"});
  s.Align({"%commentsform%"});
  s.Strip({"%BLOG_NAVIGATION%", "%commentsbody[", "]%"});
}

void PhotoblogGallery(MarkerSteps& s) {
  s.ReplaceForms("%ARCHIVE_BODY(", "%GALLERY_BODY(");
  // The same menu macro leads to the home link here, while Photoblog() makes it the gallery link.
  s.ReplaceForms("%BLOG_MENU%", "%HOME_LINK%");
  if (s.Holds("%SCALE[")) s.AlignMacro("%SCALE[", "]%");
  s.AlignKeepLeft({"%HOME_LINK%", "%BLOG_SEARCH%", "%CATEGORY_LIST_HOR%", "%CATEGORY_LIST_VER%", "%PERIOD_LIST_HOR%",
                   "%PERIOD_LIST_VER%", "%TAGS_CLOUD%"});
  s.TagCloud();
  s.Strip({"%CATEGORY_LIST_VER(", "%CATEGORY_LIST_HOR(", "%GALLERY_BODY(", ")%"});
}

void Podcast(MarkerSteps& s) {
  // Podcast macros take the blog names, and the category lists are renamed twice:
  // %PODCAST_CATEGORY_LIST_VER( becomes %BLOG_CATEGORY_LIST_VER(, then %CATEGORY_LIST_VER(, which
  // the last Strip() looks for.
  s.Replace("%PODCAST_", "%BLOG_");
  s.AlignKeepLeft({"%image%", "%description%", "%TAGS_CLOUD%"});
  s.TagCloud();
  s.Strip(
      {"%BLOG_OBJECT(", "%BLOG_RECENT_EPISODES(", "%BLOG_RECENT_COMMENTS(", "%BLOG_RECENT_ENTRIES(", "%BLOG_ARCHIVE("});
  s.Replace("%BLOG_CATEGORY_LIST_", "%CATEGORY_LIST_");
  s.Strip({"%CATEGORY_LIST_VER(", "%CATEGORY_LIST_HOR(", ")%", "%commentsbody[", "]%"});
}

void Guestbook(MarkerSteps& s) {
  s.AlignKeepLeft({"%GUESTBOOK_SEARCH%"});
  s.Strip({"%GUESTBOOK_OBJECT(", "%GUESTBOOK_ARCHIVE(", "%GUESTBOOK_ARCHIVE_VER("});
  // The closed macro is complete and can become a block. The form with a parenthesis is only the
  // start of a macro, so the next step just strips its wrapper.
  s.Align({"%CATEGORY_LIST_VER%"});
  s.Strip({"%CATEGORY_LIST_VER(", "%CATEGORY_LIST_HOR(", ")%"});
  s.Align({"%commentsform%"});
  s.Strip({"%commentsbody[", "]%"});
}

void Shop(MarkerSteps& s, int pageType) {
  if (s.HoldsAnyCase("SHOP_BODY")) s.Unwrap("SHOP_BODY");
  if (s.HoldsAnyCase("MINI_CART")) s.Unwrap("MINI_CART");
  s.Strip({")%"});
  if (s.HoldsAnyCase("%description_html%")) s.Strip({"%description_html%"});
  s.Align({"%SHOP_CAT_SEARCH%"});
  s.Strip({"%CATEGORY_VLIST_COLLAPS%", "%CATEGORY_VLIST(", "%SUBCATEGORIES(", "%RECENTLY_VIEWED%", "%RECENTLY_VIEWED(",
           "%PRODUCTS(", "<SHOP_BODY>", "</SHOP_BODY>", "<PRODUCTS>", "</PRODUCTS>", "<CATEGORIES_BODY>",
           "</CATEGORIES_BODY>", "<CATEGORY_HEADER>", "</CATEGORY_HEADER>", "<MINI_CART>", "</MINI_CART>",
           "<VARIATIONS>", "</VARIATIONS>"});
  // The scope tags are handled on the detail page alone; the other shop pages keep whatever
  // wrapper stands around them.
  if (pageType == page_type::kShopDetail) s.Strip({"</SCOPE>", "<SCOPE_PRODUCT>", "<SCOPE_OFFER>"});
  s.Strip({"%ITEMS(", "%RELATED(", "<RANDOM>", "<RANDOM_INCATEGORY>", "</RANDOM>", "<CART>", "</CART>", "<COUPON_AREA>",
           "</COUPON_AREA>"});
  s.Align({"%commentsform%"});
  s.Strip({"%commentsbody[", "]%"});
}

void Lister(MarkerSteps& s, int pageType) {
  if (s.HoldsAnyCase("LISTER_BODY")) s.Unwrap("LISTER_BODY");
  if (pageType == page_type::kCatalogDetail) s.Strip({"</SCOPE>", "<SCOPE_PRODUCT>", "<SCOPE_OFFER>"});
  s.Strip({"<LISTER_BODY>", "</LISTER_BODY>", "%PRODUCTS(", ")%", "<CATEGORIES_BODY>", "</CATEGORIES_BODY>",
           "%CATEGORY_VLIST(", "<CATEGORY_HEADER>", "</CATEGORY_HEADER>", "%RECENTLY_VIEWED%", "%RECENTLY_VIEWED("});
  s.Align({"%LISTER_CAT_SEARCH%"});
  s.Strip({"<RANDOM>", "<RANDOM_INCATEGORY>", "</RANDOM>", "<VARIATIONS>", "</VARIATIONS>", "%RELATED("});
  s.Align({"%commentsform%"});
  s.Strip({"%commentsbody[", "]%"});
}

void ByPageType(MarkerSteps& s, int pageType) {
  using namespace page_type;
  // Page types without a case leave the text as it is. Shop() and Lister() also get the type,
  // because their detail pages need extra steps.
  switch (pageType) {
    case kNormal:
    case kHtmlEditor: s.Strip({"%PROFILE(", "%CHANGE_PASS(", "%MYORDERS(", "%SEARCH_OBJECT(", ")%"}); break;
    case kCalendar: Calendar(s); break;
    case kBlog:
    case kBlogEntry: Blog(s); break;
    case kPhotoblog:
    case kPhotoblogEntry: Photoblog(s); break;
    case kPhotoblogGallery: PhotoblogGallery(s); break;
    case kPodcast: Podcast(s); break;
    case kGuestbook: Guestbook(s); break;
    case kSurvey: s.Strip({"%QUESTION_OBJECT(", ")%"}); break;
    case kShop:
    case kShopCategories:
    case kShopDetail:
    case kShopCart:
    case kShopReturn: Shop(s, pageType); break;
    case kCatalog:
    case kCatalogCategories:
    case kCatalogDetail: Lister(s, pageType); break;
    default: break;
  }
}

}  // namespace

std::string UnwrapSpecialPageMarkers(const std::string& html, int pageType) {
  MarkerSteps steps(html);
  const std::string lineBreak = "<br" + projectOutputValues().tagEnd;
  // Only these exact spellings count as empty; a paragraph with another class or more attributes
  // stays a paragraph.
  for (const char* empty : {"<p>&nbsp;</p>", "<p class=\"rvps1\">&nbsp;</p>", "<p class=\"rvps2\">&nbsp;</p>"})
    steps.Replace(empty, lineBreak);
  // The settings pointer may be null, in which case the menu macros are left alone.
  if (const TWebIni* settings = WebIni(); settings && settings->TEMPLATEZERO)
    steps.AlignKeepLeft({"%LEVEL1MENU%", "%LEVEL2MENU%"});
  ByPageType(steps, pageType);
  // These three types fall through to the default case of ByPageType(), so their error marker is
  // handled here. The test ignores case because the alignment also takes the upper- and
  // lower-cased marker.
  if ((pageType == page_type::kRequest || pageType == page_type::kNewsletter || pageType == page_type::kShopCheckout) &&
      steps.HoldsAnyCase("%FORM_ERROR_MSG%"))
    steps.AlignKeepLeft({"%FORM_ERROR_MSG%"});
  return steps.take();
}

}  // namespace vlm
