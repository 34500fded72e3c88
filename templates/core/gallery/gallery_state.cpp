/*
 * Works out what the gallery tells the user about a style by comparing three versions: the
 * installed one, the server's and the project's. A style other than the project's gets its version
 * through the user template list, which may be filled in on the way, so the caller's userList can
 * change. The project's own style is read directly from its site.ini. Both paths end in
 * TemplateDescription, which appends the INFO text and the option labels.
 */
#include "templates/core/gallery/gallery_state.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "templates/core/store/server_list.h"
#include "templates/core/store/template_lists.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

// Finds the line that starts with key, ignoring case. The line break put in front lets the first
// line match like the others, and it also makes at the line's start in userList: for
// "a|x|1\r\nb|y|2" and "b|y|" it is 7, where the "b" stands. Without a match at is npos and the
// result is empty.
std::string UserListLine(const std::string& userList, const std::string& key, std::size_t& at) {
  const std::string framed = "\r\n" + userList;
  at = FindAsciiNoCase(framed, "\r\n" + key);
  if (at == std::string::npos) return "";
  std::size_t end = userList.find("\r\n", at);
  if (end == std::string::npos) end = userList.size();
  return userList.substr(at, end - at);
}

std::string VersionText(int version) { return "[ver." + std::to_string(version) + "]"; }

}  // namespace

int GetUserTemplateVersion(std::string& userList, const std::string& templateName, const std::string& styleName,
                           bool noAdd) {
  // The closing "|" keeps a style from matching another whose name only begins the same.
  const std::string key = templateName + "|" + styleName + "|";
  std::size_t at = 0;
  std::string line = UserListLine(userList, key, at);
  if (line.empty()) {
    if (noAdd) return 0;
    UpdateUserTemplateList(userList, templateName, styleName);
    // The update works on userList itself, so the line has to be looked up again.
    line = UserListLine(userList, key, at);
    if (line.empty()) return 0;
  }
  int version = ParseInt(GetField(line, 4), 0);
  if (version == 0) {
    // noAdd only covers a missing line: a line that records 0 is still brought up to date here.
    // When no installed version is found either, the list stays as it is and 0 is returned.
    version = GetInstalledTemplateVersion(templateName, styleName);
    if (version != 0) UpdateUserTemplateList(userList, templateName, styleName);
  }
  return version;
}

GalleryStyleState TemplateStyleState(const std::string& templateName, const std::string& styleName,
                                     const GalleryProjectTemplate& project, const std::string& serverList,
                                     std::string& userList) {
  const std::string folder = StyleFolder(templateName, styleName);
  const std::string entry = GetStyleEntry(serverList, templateName, styleName);
  // An entry without a readable version counts as version 1.
  const int serverVersion = ParseInt(GetField(entry, 1), 1);
  const std::string newer = "\r\nNew version " + VersionText(serverVersion) + " is available on server";
  GalleryStyleState state{"", kGalleryOk};
  std::string info;
  if (templateName != project.templateName || styleName != project.styleName) {
    // An unpacked style is known by its site.ini, and one that is only packed by its template.zip.
    // The folder is tested for being empty first, since otherwise the bare file name would be
    // looked up in the current directory.
    if (!folder.empty() && IsFile(folder + "site.ini")) {
      info = ReadFileSection(folder + "site.ini", "INFO", true);
      // With noAdd false, merely looking at an installed style can add it to the list.
      const int version = GetUserTemplateVersion(userList, templateName, styleName, false);
      state.text = "Template style is installed on your pc. " + VersionText(version);
      if (!entry.empty() && version < serverVersion) {
        state.text += newer;
        state.okCaption = kGalleryDownload;
      }
    } else if (!folder.empty() && IsFile(folder + "template.zip")) {
      state = {"Template style is available on your pc, but need to be unzipped", kGalleryUnzip};
    } else {
      state = {"Template style is not installed on your pc.\r\nPress Download Button to download template!",
               kGalleryDownload};
    }
  } else {
    // The OK caption stays "Ok" throughout this branch, even when the server has something newer.
    const int version = folder.empty() ? 0 : ParseInt(ReadFileValue(folder + "site.ini", "VERSION", "0"), 0);
    state.text = version == 0
                     ? "Template is not installed on your pc. Project template version: " + VersionText(project.version)
                     : "Template is installed on your pc. " + VersionText(version) +
                           ", Project template version: " + VersionText(project.version);
    if (!entry.empty()) {
      // The two notes are independent: with server 3, installed 2 and project 1 both appear. A
      // style that is not installed has version 0 and so also gets the note about the server.
      if (version < serverVersion) state.text += newer;
      if (project.version < version)
        state.text += "\r\nProject Template is older version " + VersionText(project.version) +
                      "\r\nUse \"Reset Template\" button to update project template.";
    }
  }
  state.text = TemplateDescription(entry, state.text, info);
  return state;
}

std::string TemplateDescription(const std::string& entry, const std::string& text, const std::string& info) {
  std::string description = text;
  if (!info.empty()) description += "\r\n" + info;
  if (entry.empty()) return description;
  // The order of this table is the order of the labels, not that of the field numbers. An entry
  // with "1" in fields 7 and 9 gives "Built-in Search,Editable Area(s)".
  static const struct {
    int field;
    const char* label;
  } kOptionLabels[] = {{8, "Editable Category Image(s)"},
                       {7, "Built-in Search"},
                       {9, "Editable Area(s)"},
                       {10, "Flash Images"},
                       {11, "Editable Template"}};
  std::string labels;
  for (const auto& option : kOptionLabels)
    if (GetField(entry, option.field) == "1") labels += (labels.empty() ? "" : ",") + std::string(option.label);
  if (!labels.empty()) description += "\r\nStyle Options:  " + labels;
  return description;
}

}  // namespace vlm
