// The wizard's files and answer: unpacking its archive, filling its
// preferences, listing the templates it offers and reading what it returns.
#include "site/core/project/create/wizard_files.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/create/style_looks.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/settings/vlm_ini.h"

namespace vlm {
namespace {

// A generated script smaller than this many bytes is treated as unusable and the list is made
// again.
constexpr std::int64_t kSmallestTemplateScript = 500;

// The last child of `parent` whose id is `id`.
pugi::xml_node LastWithId(pugi::xml_node parent, const char* id) {
  // The loop runs to the end on purpose, so the later of two equal ids wins. With no match the
  // result is an empty node, which pugixml lets callers query without a check.
  pugi::xml_node found;
  for (pugi::xml_node child : parent.children())
    if (std::string_view(child.attribute("id").value()) == id) found = child;
  return found;
}

// The marker file is given in two spellings for file systems that tell case apart. The sorted
// names come back as "Blog|Shop|", or as empty text when there are no projects.
std::string ExistingProjectList() {
  std::vector<std::string> names = SplitTextLines(ListSubfolders(ProjectsFolder(), "web.ini", "Web.ini"));
  std::sort(names.begin(), names.end());
  std::string list;
  for (const std::string& name : names) list += name + "|";
  return list;
}

// On an empty node pugixml ignores both the append and the assignment, so preferences that lack
// the element stay unchanged.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) attribute = node.append_attribute(name);
  attribute.set_value(value.c_str());
}

}  // namespace

std::string WizardFolder() { return ProgramFolder() + "wizard/"; }

// Two independent steps: unpacking a changed wizard archive, then renewing the template list if
// its files are missing or too small. The result reports just the first.
bool PrepareWizardFiles() {
  const std::string archive = ProgramFolder() + "webtemplates/___shared/wizard.zip";
  TVLMIni* app = VlmIni();
  bool unpacked = false;
  if (app && IsFile(archive)) {
    const std::int64_t size = FileSizeOf(archive);
    const std::int32_t known = app->WIZARDSIZE;
    // A stored 1 or a size above 100 allows unpacking; any other value, such as 0, blocks it
    // whatever the archive's size. With 1 stored and an archive of 48000 bytes it is unpacked and
    // 48000 kept, so the next call finds them equal. UnzipAll stands last because it does the
    // work.
    if (size != known && (known == 1 || known > 100) &&
        UnzipAll(true, archive, ProgramFolder(), "unzipping wizard files")) {
      // Stored just after a successful unpacking, so a failed one is tried again on the next call.
      app->WIZARDSIZE = static_cast<std::int32_t>(size);
      unpacked = true;
    }
  }
  const std::string templates = ProgramFolder() + "webtemplates/";
  if (!PathExists(templates + "templatesuser.ini") ||
      FileSizeOf(templates + "webtemplates.js") < kSmallestTemplateScript)
    buildServices().RegenerateTemplateList({.silent = true, .skipUserList = true});
  return unpacked;
}

std::string BuildWizardPrefs() {
  const std::string file = WizardFolder() + "prefs.xml";
  pugi::xml_document document;
  // parse_declaration keeps the XML declaration as a node of the document, which is why the root
  // is fetched with document_element and not as the first child. An unreadable file gives empty
  // text.
  if (!document.load_file(file.c_str(), pugi::parse_default | pugi::parse_declaration)) return "";
  const pugi::xml_node root = document.document_element();
  if (pugi::xml_node profile = LastWithId(root, "profile"))
    SetAttribute(profile.child("existingProjects"), "list", ExistingProjectList());
  const TVLMIni* app = VlmIni();
  if (pugi::xml_node projects = LastWithId(root, "projects"); projects && app) {
    pugi::xml_node type = LastWithId(projects.first_child(), app->WIZARD_LASTPROJECTTYPE.c_str());
    // A missing id attribute reads as empty text, so an empty last project type would match
    // elements that have no id; the second test keeps those from being changed.
    if (pugi::xml_node pages = type.child("pages"); pages && !app->WIZARD_LASTPROJECTTYPE.empty())
      SetAttribute(pages, "defaultLayouts", app->WIZARD_LAYOUTDEFAULTS);
  }
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  // The preferences are the wizard's memory between runs; a failed save only
  // loses that memory, the page still gets the text.
  TryWriteFileAtomic(file, text.str());
  // The caller gets the text on a single line, while the file keeps its breaks and indentation.
  return ReplaceAll(ReplaceAll(text.str(), "\r", ""), "\n", "");
}

std::vector<WizardTemplateChoice> WizardTemplateChoices() {
  const std::string root = ProgramFolder() + "webtemplates/";
  std::vector<WizardTemplateChoice> choices;
  for (const FolderEntry& entry : ListFolderEntries(root)) {
    // Names that start with an underscore, such as the shared folder, hold no styles to offer.
    if (entry.isFile || entry.name.empty() || entry.name[0] == '_' || entry.name[0] == '.') continue;
    for (const std::string& style : SplitTextLines(ListSubfolders(root + entry.name, "site.ini", ""))) {
      const std::string folder = root + entry.name + "/" + style + "/";
      // A screenshot goes before the shipped thumbnail; with neither, the picture is empty and the
      // style is still offered.
      const std::string screenshot = folder + "screenshot.jpg";
      choices.push_back({.design = entry.name + "/" + style,
                         .picture = IsFile(screenshot) ? screenshot : ShippedStylePicture(folder),
                         .dark = StyleLooksDark(folder)});
    }
  }
  // Sorting makes the order independent of how the disk lists its folders.
  std::sort(choices.begin(), choices.end(),
            [](const WizardTemplateChoice& a, const WizardTemplateChoice& b) { return a.design < b.design; });
  return choices;
}

WizardAnswer ParseWizardResult(std::string_view posted) {
  WizardAnswer answer;
  // Paired by position with kKeys below: a new key needs its field at the same index in both
  // arrays, or values land in the wrong place.
  std::string* const fields[] = {&answer.projName,   &answer.siteName,     &answer.lang,     &answer.pageList,
                                 &answer.layoutList, &answer.categoryList, &answer.siteDesc, &answer.layoutDefaults,
                                 &answer.projID,     &answer.templateID,   &answer.styleID};
  static constexpr std::string_view kKeys[] = {"projName",   "siteName",     "lang",     "pageList",
                                               "layoutList", "categoryList", "siteDesc", "layoutDefaults",
                                               "projID",     "templateID",   "styleID"};
  // Line breaks separate pairs as "&" does: older pages posted them that way.
  const std::string pairs = ReplaceAll(ReplaceAll(posted, "\r\n", "&"), "\n", "&");
  std::size_t start = 0;
  // A missing "&" is clamped to the length, so the last pair is read to its end. For "lang=de" end
  // becomes 7 and start 8, which ends the loop.
  while (start <= pairs.size()) {
    const std::size_t end = std::min(pairs.find('&', start), pairs.size());
    const std::string_view pair = std::string_view(pairs).substr(start, end - start);
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos) {
      // Keys are compared as posted, case included, and unknown ones are ignored.
      const auto key = std::find(std::begin(kKeys), std::end(kKeys), pair.substr(0, equals));
      if (key != std::end(kKeys)) {
        std::string& field = *fields[key - std::begin(kKeys)];
        // The first value that is not empty wins. Decoding waits until the pair is split, so
        // "projName=A%26B" gives "A&B" and not two pairs. Further "=" signs belong to the value.
        if (field.empty()) field = UrlDecode(pair.substr(equals + 1));
      }
    }
    start = end + 1;
  }
  if (answer.lang.empty()) answer.lang = "English";
  return answer;
}

NewProjectOutcome CreateProjectFromWizard(const WizardAnswer& answer) {
  // The choices are remembered even when no project name came back.
  if (TVLMIni* app = VlmIni()) {
    app->WIZARD_LAYOUTDEFAULTS = answer.layoutDefaults;
    app->WIZARD_LASTPROJECTTYPE = answer.projID;
  }
  // No name means nothing to create: the outcome has code 0 and no message, so nothing is shown.
  if (answer.projName.empty()) return {};
  // The values are matched by position and are all strings, so they must follow the order of
  // WizardProjectRequest; the compiler would not notice a swap.
  return CreateWizardProject({answer.projName, answer.lang, answer.templateID, answer.styleID, answer.siteName,
                              answer.pageList, answer.layoutList, answer.categoryList});
}

}  // namespace vlm
