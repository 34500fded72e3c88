// The page scripts and headers the settings dialog edits: blocks of the
// project's own "site.ini" that override the template's, one per tab, and the
// site-wide scripts file the GLOBAL_JS block is copied into.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class TWebIni;

// The block a tab edits: "META", "DOC_TOP", "<HEAD>...", "</HEAD>",
// "...</BODY>", "<BODY>..." and "GLOBAL SCRIPTS" on the desktop panel; the
// mobile panel's tabs give the block with "MOBILE_" in front. "" for a tab
// that has no block (also "GLOBAL SCRIPTS" on the mobile panel).
std::string ScriptBlockName(std::string_view tab, bool mobile);

// The block as pages see it: the project's "site.ini", else the template's,
// else the shared one; withProject false leaves the project's own file out
// (the "Default" button).
std::string ReadScriptBlock(const TWebIni& settings, const std::string& name, bool withProject = true);

// Saves the block's text (in the project's encoding) into the project's
// "site.ini": the old block leaves, a non-empty text is appended trimmed, and
// a file left empty is deleted. For GLOBAL_JS the web folder's
// documents/scripts.js and USE_GLOBAL_JS follow. False when the text equals
// the block's current value (nothing written) or a file could not be written
// (reported).
bool SaveScriptBlock(TWebIni& settings, const std::string& name, const std::string& text);

// The scripts file's text with its part from "//[GLOBAL_JS]" to "//[END]" and
// the line break behind (to the end without an end marker) replaced by the
// text framed by those markers; appended when there is no such part.
std::string WithGlobalScripts(std::string_view scriptsJs, std::string_view text);

}  // namespace vlm
