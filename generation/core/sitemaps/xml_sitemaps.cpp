/*
 * Turns the page table into sitemap text in one walk over its records, filling a template block
 * with the address, date, change frequency and priority of each listed page. The walk feeds two
 * lists, desktop and mobile, because a page can belong to either or both. Entry and its helpers
 * read the record the cursor stands on, so they must not move the cursor. At the end the lists
 * replace %URL% in the document blocks and the files are saved.
 */
#include "generation/core/sitemaps/xml_sitemaps.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/dates/date_format.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/hex_digits.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

struct SitemapTemplates {
  std::string document, entry, dateFormat, mobileDocument, mobileEntry;
};

// The values are returned by position, so they must keep the field order of SitemapTemplates. The
// date format is trimmed because a line break around it would end up in the formatted dates.
SitemapTemplates ReadTemplates(const TWebIni& settings) {
  auto block = [&](const char* name) {
    return GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), name, settings.userTemplateFolder);
  };
  return {block("XML_SITEMAP"), block("XML_SITEMAP_URL"), Trim(block("XML_DATE")), block("XML_SITEMAP_MOBILE"),
          block("XML_SITEMAP_URL_MOBILE")};
}

bool IsListedType(int type) {
  return type != page_type::kIntro && type != page_type::kFooter && type != page_type::kMenuSplitter &&
         !IsDetailPageType(type);
}

struct Priority {
  std::string priority, frequency;
};

// The level packs two choices into one number: the units digit is the priority and the tens pick
// the frequency, a full ten being priority 1.0 of the run before it. So 57 gives 0.7 and field 5,
// monthly, while 60 gives 1.0 and the same field 5. A missing, null or zero level counts as 55.
Priority PriorityOf(Dataset& pages) {
  auto field = pages.FindField("W_PAGELEVEL");
  int level = field && !field->IsNull() ? field->AsInteger() : 0;
  if (level == 0) level = 55;
  const bool whole = level % 10 == 0 && level >= 10 && level <= 100;
  const int index = whole ? level / 10 - 1 : level / 10;
  // Field numbers count from 1, so index 0 and 1 both give "always".
  const std::string frequency = GetField("always|hourly|daily|weekly|monthly|yearly|never|", index);
  return {whole ? "1.0" : "0." + std::to_string(level % 10), frequency};
}

std::string SiteAddress(const TWebIni& settings) {
  std::string address = settings.COMPANYURL;
  if (!address.empty() && !address.ends_with('/')) address += '/';
  return address;
}

// The entry of the record the cursor stands on, or "" when it gets none.
std::string Entry(Dataset& pages, const TWebIni& settings, const std::string& projectFolder,
                  const SitemapTemplates& templates, bool mobile) {
  const std::string external = Trim(pages.FieldByName("W_EXTERNLINK").AsString());
  // Links that leave the site get no entry; one beginning with ../ points back into it and loses
  // those three characters below.
  if (!external.empty() && !external.starts_with("../")) return {};
  std::string address;
  TDateTime modified = NowDateTime();
  if (!external.empty()) {
    address = settings.COMPANYURL + external.substr(3);
  } else {
    const std::string folder = GetPageScriptFolder(pages, true);
    const std::string file = mobile ? GetMobilePageLinkName(pages, &pages) : GetPageLinkFileName(pages, &pages);
    address = SiteAddress(settings) + folder + file;
    if (PosText("http", address) == 0) address = "http://" + address;
    // The query is cut off to find the file on disk: page.php?id=3 is looked up as page.php. When
    // no file time is found, the current time stays as the modification date.
    const std::string local = projectFolder + "web/" + (folder + file).substr(0, (folder + file).find('?'));
    if (const TDateTime written = GetFileDateTime(local); written != 0) modified = written;
  }
  const Priority priority = PriorityOf(pages);
  std::string entry = mobile ? templates.mobileEntry : templates.entry;
  ReplaceAllNoCaseIn(entry, "%URL%", EscapeXmlUrl(address));
  ReplaceAllNoCaseIn(entry, "%MODIFIED%", FormatDateTimeText(templates.dateFormat, modified));
  ReplaceAllNoCaseIn(entry, "%CHANGEFREQ%", priority.frequency);
  return ReplaceAllNoCase(entry, "%PRIORITY%", priority.priority) + "\r\n";
}

}  // namespace

std::string EscapeXmlUrl(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default:
        // A percent sign passes unchanged, so an address that already holds %20 is not encoded a
        // second time.
        if (byte < 32 || byte >= 128) {
          out += '%';
          AppendHexByte(out, byte);
        } else {
          out += c;
        }
    }
  }
  return out;
}

void WriteXmlSitemaps(const std::string& projectFolder, Dataset& pages, const TWebIni& settings) {
  const SitemapTemplates templates = ReadTemplates(settings);
  std::string desktop, mobile;
  // The filter stays off and the cursor ends behind the last record, so callers must not count on
  // either being restored.
  pages.SetFiltered(false);
  pages.First();
  while (!pages.Eof() && pages.FieldByName("W_LANGUAGE").AsString().empty()) pages.Next();
  for (; !pages.Eof(); pages.Next()) {
    if (!IsListedType(PageTypeOf(pages))) continue;
    auto hiddenField = pages.FindField("W_HIDEINSITEMAP");
    if (IsPageUnwritten(pages)) continue;
    // W_HIDEINSITEMAP decides when it has a value; a missing or null field falls back to the menu
    // setting. Hiding affects the desktop list alone, so a hidden page in mobile state 1 is still
    // listed for mobile.
    const bool hidden = hiddenField && !hiddenField->IsNull() ? hiddenField->AsBoolean() : IsPageHiddenInMenu(pages);
    if (!hidden) desktop += Entry(pages, settings, projectFolder, templates, false);
    if (GetPageMobileState(pages, false) == 1) mobile += Entry(pages, settings, projectFolder, templates, true);
  }
  SaveTextFileIfChanged(projectFolder + "web/sitemap.xml", ReplaceAllNoCase(templates.document, "%URL%", desktop),
                        false);
  if (!mobile.empty())
    SaveTextFileIfChanged(projectFolder + "web/sitemap_mobile.xml",
                          ReplaceAllNoCase(templates.mobileDocument, "%URL%", mobile), false);
}

void WriteXmlSitemaps(const std::string& projectFolder) {
  TProject* project = Project();
  // Does nothing without an open project or its settings.
  if (project && project->settings) WriteXmlSitemaps(projectFolder, dm().tabWeb_clone, *project->settings);
}

}  // namespace vlm
