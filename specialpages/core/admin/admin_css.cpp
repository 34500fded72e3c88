/*
 * Puts the administration style sheet together again at each call while keeping what the user
 * added. The user's part is taken from the template's ca.css, the import section and the layout
 * block are joined, and the part after the mark is then exchanged.
 */
#include "specialpages/core/admin/admin_css.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_folders.h"

namespace vlm {

namespace {

// Divides the sheet: the text before it is rebuilt by the program, the text after it belongs to
// the user.
constexpr const char* kUserMark = "/*user-editable*/";

// The text after the first user mark; "" without one.
std::string UserPart(const std::string& css) {
  const size_t at = css.find(kUserMark);
  return at == std::string::npos ? std::string() : css.substr(at + std::string(kUserMark).size());
}

// The layout's own user part (all after its mark) exchanged for the user's.
std::string WithUserPart(const std::string& css, const std::string& user) {
  const size_t at = css.find(kUserMark);
  return at == std::string::npos ? css : css.substr(0, at + std::string(kUserMark).size()) + user;
}

}  // namespace

std::string GetCaLayoutCss(const std::string& programFolder, const std::string& layoutName) {
  const std::string sheet = LoadSource(programFolder + "webtemplates/___shared/images/ca_layouts.css");
  const std::string block = ExtractBetween(sheet, "[" + layoutName + "]", "[END]");
  return block.empty() ? ExtractBetween(sheet, "[White]", "[END]") : block;
}

void WriteCentralAdminCss(const TWebIni& settings, const std::string& programFolder, bool toTemplate) {
  const AdminFolders folders = AdminFolders::Of(settings, programFolder);
  // Must be read before anything is saved, because the template branch overwrites this same file.
  const std::string user = UserPart(LoadSource(folders.templ + "ca.css"));
  const std::string prefix = GetSiteIniSection(folders.templ, programFolder, "AWESOME_IMPORT");
  std::string text = prefix + "\r\n" + GetCaLayoutCss(programFolder, settings.CA_LAYOUT);
  if (toTemplate) {
    // A user part of nothing but blanks counts as none here, so the layout's own part stays.
    if (!Trim(user).empty()) text = WithUserPart(text, user);
    SaveTextFile(folders.templ + "ca.css", text);
    return;
  }
  if (!user.empty()) text = WithUserPart(text, user);
  WriteIfChanged(folders.documents + "ca.css", text);
}

}  // namespace vlm
