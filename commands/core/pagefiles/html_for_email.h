// Built pages made ready to leave the site: as an e-mail (its text-style CSS
// inside the page, no scripts, no links back to the site's head files) and,
// the other way round, an outside page cleaned before it is imported.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Every block from StartMark to EndMark (both included, found without regard
// to case); a StartMark without its EndMark takes the rest of the text.
std::string RemoveTagBlocks(std::string_view html, std::string_view startMark, std::string_view endMark);

// The HTML an import reads: scripts, the head, table body tags, styles, form
// tags, noscript and frame blocks and comments are gone.
std::string CleanHtmlForImport(std::string_view html);

// Every script block and every block for one old browser.
std::string RemoveScriptBlocks(std::string_view html);

struct EmailExport {
  std::string targetFolder;     // ends with "/"
  std::string targetName;       // the page's file name there
  std::string assetFolder;      // below the target folder; "/" is added when missing
  std::string documentsFolder;  // the site's web/documents/
  std::string htmlOutput;       // the project's HTML_OUTPUT
  bool breakLines = true;       // a line break before every picture, span and styled link
};

// Writes PageFile as an e-mail page: the site's head links, favicons,
// description, keywords and scripts go, pictures and sheets it names are
// copied into the asset folder, and the CSS of its text styles goes where
// "<!--scripts-->" stood. Throws FileError when the page cannot be written;
// a missing page writes nothing and answers false.
bool ExportHtmlForEmail(const std::string& pageFile, const EmailExport& target);

}  // namespace vlm
