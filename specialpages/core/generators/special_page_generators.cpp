/*
 * Sends each kind of special page to its generator with the open project's settings. Every
 * generator object lives for a single call, so Script and other state do not carry over from page
 * to page. Without an open project nothing is generated, and FillOnlineEditInclude returns its
 * text as it came.
 */
#include "specialpages/core/generators/special_page_generators.h"

#include "foundation/core/files/paths/program_folder.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/generators/blog_page.h"
#include "specialpages/core/generators/calendar_page.h"
#include "specialpages/core/generators/guestbook_page.h"
#include "specialpages/core/generators/oep_page.h"
#include "specialpages/core/generators/survey_page.h"

namespace vlm {

void GenerateSpecialPageScripts(Dataset& page, int pageType, int mobile) {
  TWebIni* settings = WebIni();
  if (settings == nullptr) return;
  switch (pageType) {
    case page_type::kCalendar: TCalendarPage(page, *settings).Generate(); break;
    case page_type::kSurvey: TSurveyPage(page, *settings).Generate(); break;
    // Passing true rewrites an existing script too.
    case page_type::kGuestbook: TGuestbookPage(page, *settings).Generate(true); break;
    // Three kinds share one generator, which gets the page type to tell them apart.
    case page_type::kBlog:
    case page_type::kPhotoblog:
    case page_type::kPodcast: TBlogPage(page, *settings).Generate(pageType, true); break;
    // The one case that passes the mobile flag on.
    case page_type::kOnlineEditable: GenerateOepPage(page, *settings, mobile); break;
    default: break;
  }
}

std::string FillOnlineEditInclude(const std::string& text, bool gallery, bool contentBuilder) {
  TWebIni* settings = WebIni();
  if (settings == nullptr) return text;
  return TOepPage(dm().tabWeb, *settings).FillTemplate(text, gallery, contentBuilder);
}

void InstallPhotoUploadComponent() {
  if (const TWebIni* settings = WebIni()) EnsureSwfUploadFiles(ProgramFolder(), settings->ProjectFolder());
}

}  // namespace vlm
