/*
 * Gives the forms and hidden layers in a document new numbers and copies the files named after the
 * old ones. RenumberContentIds sends each picture item to the routine its tag's marker calls for,
 * which raises a counter in the settings and rewrites the tag in place. RenumberStoredContent
 * wraps this for a stored page: load, renumber, save. By the time the record is posted, the files
 * are copied and the counters raised.
 */
#include "site/core/pages/content_ids.h"

#include <string>
#include <string_view>

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/dataset/dataset.h"
#include "document/core/document.h"
#include "document/core/vdoc.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr std::string_view kFormMarker = "%VISUALFORMS&";
constexpr std::string_view kLayerMarker = "%HIDDENDIV&";

bool Holds(std::string_view tag, std::string_view marker) { return FindAsciiNoCase(tag, marker) != std::string::npos; }

// Ids name files of the project, so only plain positive numbers count.
int IdValue(std::string_view text) {
  // 0 stands for "no usable id": empty text, "-3" and "12a" all end here.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  return ParseInt(text, 0);
}

void CopyIfPresent(const std::string& source, const std::string& dest) {
  // A missing source is no error; the new id is then used without a file.
  if (!PathExists(source)) return;
  EnsureFileFolder(dest);
  CopyFileTo(source, dest);
}

// The settings are KEY=value lines; only the "ID" line names the form.
std::string WithFormId(std::string_view settings, int newId) {
  std::vector<std::string> lines = SplitTextLines(settings);
  for (std::string& line : lines) {
    if (StartsTextAscii(line, "ID=")) {
      line = "ID=" + std::to_string(newId);
      break;
    }
  }
  return JoinTextLines(lines);
}

bool RenumberForm(std::string& tag, TWebIni& settings) {
  const std::string encoded = ExtractBetween(tag, "&settings=", "&%", {}, true);
  const std::string decoded = UrlDecode(encoded);
  const int oldId = IdValue(GetTextValue(decoded, "ID"));
  // Leaves before the counter is raised, so a form without a usable id keeps its tag and uses up
  // no number.
  if (oldId <= 0) return false;
  // The counter holds the last id given out, so it is raised before use: 7 becomes 8 and the form
  // gets 8.
  const int newId = ++settings.FORMS_ID;
  const std::string forms = settings.ProjectFolder() + "forms/";
  CopyIfPresent(forms + std::to_string(oldId) + ".html", forms + std::to_string(newId) + ".html");
  // The settings were URL-decoded to reach the ID line, so they are escaped again before going
  // back between the same markers.
  tag = ReplaceBetween(tag, "&settings=", "&%", EscapeNonWordChars(WithFormId(decoded, newId), "%"));
  return true;
}

bool RenumberLayer(std::string& tag, TWebIni& settings) {
  const std::string oldId = ExtractBetween(tag, "&ID=", "&", {}, true);
  const std::string oldUser = ExtractBetween(tag, "&userid=", "&", {}, true);
  const int newId = ++settings.HIDDENDIV_ID;
  const std::string id = std::to_string(newId);
  // The closing "&" is part of the search, so replacing id 4 cannot hit the start of "&ID=42&".
  tag = ReplaceFirstNoCase(tag, "&ID=" + oldId + "&", "&ID=" + id + "&");
  tag = ReplaceFirstNoCase(tag, "&userid=" + oldUser + "&", "&userid=hdp_" + id + "&");
  // The layer's content lives beside the page; the copy needs its own.
  if (const int old = IdValue(oldId); old > 0) {
    const std::string layers = settings.ProjectFolder() + "hiddivs/";
    for (const char* ext : {".rvf", ".html"}) CopyIfPresent(layers + std::to_string(old) + ext, layers + id + ext);
  }
  return true;
}

}  // namespace

bool RenumberContentIds(richdoc::Document& document, TWebIni& settings) {
  bool changed = false;
  document.Walk([&](richdoc::Document&, richdoc::Item& item, int) {
    if (item.kind != richdoc::ItemKind::Picture) return;
    if (Holds(item.tag, kFormMarker))
      changed |= RenumberForm(item.tag, settings);
    else if (Holds(item.tag, kLayerMarker))
      changed |= RenumberLayer(item.tag, settings);
  });
  return changed;
}

void RenumberStoredContent(Dataset& pages, TWebIni& settings) {
  Field content = pages.FieldByName("W_PAGE");
  // Null content, or content that does not load, leaves the record untouched.
  if (content.IsNull()) return;
  richdoc::Document document;
  if (!richdoc::LoadVdoc(content.AsString(), document, "page").ok) return;
  if (!RenumberContentIds(document, settings)) return;
  pages.Edit();
  pages.FieldByName("W_PAGE").SetString(richdoc::SaveVdoc(document));
  pages.Post();
}

}  // namespace vlm
