/*
 * Copies files that templates need into the generated site, by three independent routes: a
 * timeline folder, the pictures a login definition lists, and the pictures a style sheet refers
 * to. Names from settings must be single entry names before they become part of a path. Style
 * sheet values may climb folders, so they are first resolved to a real file and then checked
 * against the permitted template folders.
 */
#include "generation/core/support/template_support_files.h"

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/engine/template_files.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The value of a url(…) of one style sheet line, quotes and "%20" undone.
std::string UrlValue(const std::string& line) {
  // Only the first "(" and the first ")" of the line count, so a line yields one value at most. A
  // missing or reversed pair gives "", while a lone quote character is kept because stripping
  // needs two.
  const size_t open = line.find('(');
  const size_t close = line.find(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  std::string value = Trim(line.substr(open + 1, close - open - 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return ReplaceAll(value, "%20", " ");
}

// Where a style sheet's picture lies: a value starting ".." is looked for
// below the style sheet's folder and each folder above it.
std::string PictureSource(const std::string& styleFolder, const std::string& value) {
  // Only the first ".." is cut off, and the rest is tried in ever higher folders. For
  // "../images/a.png" in a sheet of /p/template/css/ the tries are /p/template/css/images/a.png,
  // then /p/template/images/a.png.
  if (!value.starts_with("..")) return styleFolder + value;
  const size_t slash = value.find('/');
  const std::string rest = slash == std::string::npos ? std::string() : value.substr(slash + 1);
  std::string folder = ExcludeTrailingSlash(styleFolder);
  // The length limit and the slash test end the climb near the root. The path returned then may
  // not exist, which the caller has to check.
  while (!PathExists(folder + "/" + rest) && folder.size() > 4) {
    const size_t up = folder.rfind('/');
    if (up == std::string::npos || up == 0) break;
    folder.resize(up);
  }
  return folder + "/" + rest;
}

// Takes the resolved path rather than the style sheet's text, as a value with ".." can lead
// anywhere.
bool IsTemplateSource(const std::string& source, const std::string& projectFolder, const std::string& programFolder) {
  for (const std::string& root :
       {projectFolder + "template/", projectFolder + "template_user/", SharedTemplateFolder(programFolder)})
    if (IsInsideFolder(source, root)) return true;
  return false;
}

}  // namespace

void CopyTimelineFiles(const TWebIni& settings, const std::string& projectFolder) {
  // The schema becomes a folder name in the source path, so any other kind of value ends the copy
  // here.
  if (!IsSingleEntryName(settings.TIMELINE_SCHEMA)) return;
  const std::string timelines = SharedTemplateFolder(ProgramFolder()) + "timeline/";
  const std::string source = timelines + settings.TIMELINE_SCHEMA + "/";
  const std::string target = projectFolder + "web/vlm_data/timeline/";
  if (IsFolder(target) && FileSizeOf(target + "timeline.css") == FileSizeOf(source + "timeline.css")) return;
  CopyFolder(source, target, false, "*.*");
  // Files lying directly in timeline/ join the schema's own in the same target, provided
  // CopyFolder left a folder there.
  if (IsFolder(target)) CopyFiles(timelines, target, "*.*");
}

void CopyLoginImages(const TWebIni& settings, const std::string& projectFolder) {
  if (!IsSingleEntryName(settings.TEMPLATE_LOGIN_TEMPLATE)) return;
  const std::string source = SharedTemplateFolder(ProgramFolder()) + "float/" + settings.TEMPLATE_LOGIN_TEMPLATE + "/";
  const std::string target = projectFolder + "web/extimages/scripts/";
  for (const std::string& line : SplitTextLines(GetTextSection(settings.floatLoginDefinition, "LOGIN_IMAGES", false))) {
    const std::string name = Trim(line);
    if (IsSingleEntryName(name)) CopyFileIfChanged(source + name, target + name);
  }
}

void CopyStyleImages(const std::string& styleSheet, const std::string& targetFolder, const std::string& projectFolder,
                     const std::string& programFolder) {
  const std::string styleFolder = FileFolderOf(styleSheet);
  for (const std::string& line : SplitTextLines(LoadTextFile(styleSheet))) {
    if (FindAsciiNoCase(line, "url(") == std::string::npos) continue;
    const std::string value = UrlValue(line);
    if (!IsWebImageFile(value)) continue;
    const std::string source = PictureSource(styleFolder, ToSlashPath(value));
    if (!IsFile(source) || !IsTemplateSource(source, projectFolder, programFolder)) continue;
    // Made only once a picture has passed the checks, so a sheet without usable pictures creates
    // no folder.
    EnsureFolder(targetFolder);
    const std::string name = FileNameOf(source);
    const std::string userCopy = projectFolder + "template_user/images/" + name + ".usr";
    // The picture is published without ".usr": cti_a.png may be read from cti_a.png.usr, but it
    // lands as cti_a.png, the name the style sheet uses.
    const bool customised = source.find("/cti_") != std::string::npos && IsFile(userCopy);
    CopyFileIfChanged(customised ? userCopy : source, targetFolder + name);
  }
}

}  // namespace vlm
