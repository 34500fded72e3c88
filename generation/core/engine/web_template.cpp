/*
 * Sets up the template engine: the constructor resolves the folders, reads the menu names from
 * site.ini and uses them to fetch the button blocks and their picture extensions. Later look-ups
 * reuse the folders stored then. The helpers read and change single "key value" lines inside a
 * block and leave the rest of its text untouched.
 */
#include "generation/core/engine/web_template.h"

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/engine/template_files.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// The rest of the line after Key (found without regard to case), or npos
// positions when the key is absent.
struct LineValue {
  size_t start = std::string::npos;  // of the value
  size_t end = std::string::npos;    // of the line's text
};

// Callers pass the key with its trailing space, so the value starts right after it. A last line
// without a line break ends at the block's end.
LineValue FindLineValue(const std::string& block, std::string_view key) {
  const size_t at = FindAsciiNoCase(block, key);
  if (at == std::string::npos) return {};
  const size_t start = at + key.size();
  const size_t end = block.find("\r\n", start);
  return {start, end == std::string::npos ? block.size() : end};
}

std::string WebFoldersOf(const std::string& projectFolder) {
  const TProject* project = Project();
  // The folder list can only come from the open project; for another folder, or with none open, it
  // stays empty.
  if (!project || project->folder != projectFolder) return {};
  return ReplaceAll(project->ListWebFolders(""), "\r\n", "|");
}

}  // namespace

std::string DeriveSubSubButtonBlock(const std::string& subBlock) {
  const LineValue value = FindLineValue(subBlock, "RECTLEFT ");
  if (value.start == std::string::npos) return subBlock;
  // "RECTLEFT 12" has the value 12, so the new block reads "RECTLEFT 20"; only the digits' stretch
  // of the line is replaced.
  const int left = ParseInt(subBlock.substr(value.start, value.end - value.start), 0);
  std::string block = subBlock;
  block.replace(value.start, value.end - value.start, std::to_string(left + 8));
  return block;
}

std::string ButtonBlockExtension(const std::string& block) {
  const LineValue value = FindLineValue(block, "imageext ");
  if (value.start == std::string::npos) return ".gif";
  return block.substr(value.start, value.end - value.start);
}

// The order of the body matters: the folders come first because the section look-ups read them,
// and the menu names come before the blocks whose section names they begin.
TWebTemplate::TWebTemplate(TWebIni& settings, Dataset& dataset, const std::string& projectFolder)
    : settings(settings), dataset(dataset), lookup(dm().tabWeb_clone) {
  // The parameter hides the member of the same name, hence the explicit this.
  this->projectFolder = projectFolder;
  programFolder = ProgramFolder();
  webFolders = WebFoldersOf(projectFolder);
  templateFolder = settings.projectTemplateFolder;
  userFolder = settings.userTemplateFolder;
  sharedFolder = SharedTemplateFolder(programFolder);

  const std::string siteIni = templateFolder + "site.ini";
  templateType = ParseInt(ReadFileValue(siteIni, "TEMPLATE-TYPE", "0"), 0);
  mainMenuName = ReadFileValue(siteIni, "TEMPLATE-MAINMENU", "");
  subMenuName = ReadFileValue(siteIni, "TEMPLATE-SUBMENU", "");

  EnsureFolder(projectFolder + "web/images/");

  // With the menu name "X" this asks for the section "X-MAINMENU-BTN".
  mainButtonBlock = GetTemplateSection(mainMenuName + "-MAINMENU-BTN");
  subButtonBlock = GetTemplateSection(subMenuName + "-SUBMENU-BTN");
  subSubButtonBlock = GetTemplateSection(subMenuName + "-SUBSUBMENU-BTN");
  // Needs the sub button block loaded above; if that is empty too, the derived block is empty as
  // well.
  if (subSubButtonBlock.empty()) subSubButtonBlock = DeriveSubSubButtonBlock(subButtonBlock);
  mainButtonExtension = ButtonBlockExtension(mainButtonBlock);
  subButtonExtension = ButtonBlockExtension(subButtonBlock);
}

std::string TWebTemplate::GetTemplateSection(const std::string& name) const {
  return ReadTemplateSection(userFolder, templateFolder, name);
}

std::string TWebTemplate::FindTemplateFile(const std::string& fileName) const {
  // The qualifier reaches the free function; the bare name would find this member instead.
  return vlm::FindTemplateFile(programFolder, templateFolder, fileName, projectFolder);
}

}  // namespace vlm
