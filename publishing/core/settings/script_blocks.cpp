/*
 * Reads and writes the script and header blocks that a project keeps in its "site.ini", and
 * mirrors the global block into the site's scripts file. ScriptBlockName turns a tab into a block
 * name, which ReadScriptBlock and SaveScriptBlock then take. Saving compares with the current
 * value first, rewrites "site.ini", and for GLOBAL_JS goes on to the scripts file through
 * WithGlobalScripts.
 */
#include "publishing/core/settings/script_blocks.h"

#include <array>
#include <cstdio>
#include <utility>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Pairs of tab caption and block name. Captions are compared exactly, so a caption changed in the
// dialog must be changed here too, or its tab finds no block.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTabs{{
    {"META", "META"},
    {"DOC_TOP", "DOC_TOP"},
    {"<HEAD>...", "HEAD_TOP"},
    {"</HEAD>", "HEAD_BOTTOM"},
    {"...</BODY>", "/BODY"},
    {"<BODY>...", "BODY\\"},
    {"GLOBAL SCRIPTS", "GLOBAL_JS"},
}};

constexpr std::string_view kGlobalStart = "//[GLOBAL_JS]";
constexpr std::string_view kGlobalEnd = "//[END]";

// The project's "site.ini" with the block replaced; "" when nothing is left.
std::string WithProjectBlock(std::string_view siteIni, const std::string& name, const std::string& text) {
  // The old block is taken out and the new one goes to the end, so an edited block moves behind
  // the others. The text "x" for META is added as "[META]x[END]"; a blank text only removes the
  // block.
  std::string result = Trim(RemoveTextSection(siteIni, name));
  const std::string trimmed = Trim(text);
  if (!trimmed.empty()) result += "\r\n[" + name + "]" + trimmed + "[END]";
  return Trim(result).empty() ? "" : result;
}

}  // namespace

std::string ScriptBlockName(std::string_view tab, bool mobile) {
  for (const auto& [caption, block] : kTabs) {
    if (caption != tab) continue;
    if (!mobile) return std::string(block);
    return block == "GLOBAL_JS" ? "" : "MOBILE_" + std::string(block);
  }
  return "";
}

std::string ReadScriptBlock(const TWebIni& settings, const std::string& name, bool withProject) {
  return GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), name,
                           withProject ? settings.ProjectFolder() : "");
}

std::string WithGlobalScripts(std::string_view scriptsJs, std::string_view text) {
  const std::string part =
      std::string(kGlobalStart) + "\r\n" + std::string(text) + "\r\n" + std::string(kGlobalEnd) + "\r\n";
  std::string result(scriptsJs);
  const size_t start = FindAsciiNoCase(scriptsJs, kGlobalStart);
  if (start == std::string_view::npos) return result + part;
  // The search starts behind the start marker, so an end marker standing earlier in the file is
  // not taken for this one.
  size_t stop = scriptsJs.find(kGlobalEnd, start + kGlobalStart.size());
  if (stop == std::string_view::npos) {
    stop = scriptsJs.size();
  } else {
    stop += kGlobalEnd.size();
    // One line break behind the end marker is replaced as well, because the new part brings its
    // own; without this, each save would add another empty line.
    if (scriptsJs.substr(stop).starts_with("\r\n"))
      stop += 2;
    else if (scriptsJs.substr(stop).starts_with("\n"))
      stop += 1;
  }
  return result.replace(start, stop - start, part);
}

bool SaveScriptBlock(TWebIni& settings, const std::string& name, const std::string& text) {
  // The comparison is with the value pages see, template included, so confirming an inherited text
  // unchanged creates no block in the project.
  if (text == ReadScriptBlock(settings, name)) return false;
  const std::string siteIni = settings.ProjectFolder() + "site.ini";
  try {
    const std::string newText = WithProjectBlock(LoadTextFile(siteIni), name, text);
    if (newText.empty())
      std::remove(siteIni.c_str());
    else
      SaveTextFile(siteIni, newText);
    ClearSiteIniOverrideText();
    if (name == "GLOBAL_JS") {
      const std::string scriptsJs = settings.ProjectFolder() + "web/documents/scripts.js";
      SaveTextFile(scriptsJs, WithGlobalScripts(LoadTextFile(scriptsJs), text));
      // Changes the settings object only; writing it to disk is left to the caller.
      settings.USE_GLOBAL_JS = !text.empty();
    }
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
    return false;
  }
  return true;
}

}  // namespace vlm
