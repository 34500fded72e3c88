// Pages made from the program's content templates: page documents in
// install/wizard/<language code>/, install/wizard/ or install/PageTemplates/,
// each optionally with ".ini" (page settings), ".sc" (page scripts) and
// ".css" (page CSS) companions of the same name.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWeb_Tree;
struct PageTreeNode;

// The template's path in the first of the three folders that holds it as a
// file (names compared without regard to case); "" when none does or the
// name is empty.
std::string FindContentTemplate(const std::string& languageCode, const std::string& templateName);

// Loads the page document at Path into the W_PAGE of the record being edited.
// A missing file leaves W_PAGE as it is; a file that does not load is
// reported and leaves it as it is too. True when content was stored.
bool LoadContentTemplateIfPresent(const std::string& path, Dataset& page);

// Appends one page (a companion of a special page or a page added below
// one): W_ID from IdCounter + 1 when IdCounter is not 0 (IdCounter advances),
// else from the table; texts encoded for the current page's charset; content,
// settings, scripts and CSS from the template; posted, then added under Node
// in the tree and selected.
void CreatePageFromTemplate(TWeb_Tree& tree, PageTreeNode* node, const std::string& name, int& idCounter,
                            const std::string& languageCode, const std::string& folder, const std::string& menu,
                            const std::string& language, int pageType, int menuLevel,
                            const std::string& contentTemplate);

}  // namespace vlm
