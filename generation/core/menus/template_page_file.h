// Template files copied into a menu folder (tempmenus/<language>/): the
// pictures they name are pointed to the site's images/ folder, since the
// pages built from them live one folder below the site's root.
#pragma once
#include <string>

namespace vlm {

// Writes Source (or, when that file is missing, the block of its file name in
// the template's site.ini) to OutputFolder + OutputName with its picture paths
// rewritten, creating the folder; returns the text written.
std::string CopyTemplatePageFile(const std::string& templateFolder, const std::string& sourcePath,
                                 const std::string& outputFolder, const std::string& outputName);

// The rewrite alone: every double-quoted picture path inside a tag of Text,
// resolved from the folder of SourcePath; no search climbs above Root.
std::string RewriteTemplateImagePaths(const std::string& text, const std::string& sourcePath, const std::string& root);

}  // namespace vlm
