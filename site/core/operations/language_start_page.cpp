#include "site/core/operations/language_start_page.h"

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/page_services.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

bool IsStartCandidate(Dataset& cursor) {
  using namespace page_type;
  const int type = cursor.FieldByName("W_PAGETYPE").AsInteger();
  if (type == kIntro || type == kFooter || type == kMenuSplitter) return false;
  return TrimView(cursor.FieldByName("W_EXTERNLINK").AsString()).empty();
}

}  // namespace

LanguageStartPage FindLanguageStartPage(Dataset& page, bool useBannerLink, Dataset& cursor,
                                        const std::string& language) {
  LanguageStartPage start;
  cursor.SetFiltered(false);
  if (cursor.Active() && cursor.Locate("W_LANGUAGE", Value(language), {.caseInsensitive = true})) {
    // The walk ends with the language: a start page of another language is no start page.
    while (!cursor.Eof() && SameTextAscii(cursor.FieldByName("W_LANGUAGE").AsString(), language)) {
      if (IsStartCandidate(cursor)) {
        const TWebIni* settings = WebIni();
        std::string fileName;
        start.link = pageGenerationServices().GetPageRelativeLink(settings ? settings->ProjectFolder() : "", cursor,
                                                                  fileName);
        break;
      }
      cursor.Next();
    }
    if (!cursor.Eof()) {
      start.pageType = cursor.FieldByName("W_PAGETYPE").AsInteger();
      start.id = cursor.FieldByName("W_ID").AsInteger();
    }
  }
  if (useBannerLink) {
    if (const auto banner = page.FindField("W_BANNERLINK"); banner && !TrimView(banner->AsString()).empty())
      start.link = banner->AsString();
  }
  return start;
}

}  // namespace vlm
