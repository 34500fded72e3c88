// Adding a language or a menu from the page tree.
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "platform/codepage/codepage.h"
#include "site/core/ports/build_services.h"
#include "site/core/tree/menu_update.h"
#include "site/core/pages/page_charset.h"
#include "site/core/operations/page_folder_move.h"
#include "site/core/project/project.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/web_tree.h"
#include "site/core/tree/web_tree_edit_steps.h"

namespace vlm {
namespace {

// The folder choices of a new menu: the site root and the web folders.
std::string FolderChoices() {
  // The root comes first and is the sole choice while no project is open.
  std::string choices = std::string(kRootFolderText) + "\r\n";
  if (const TProject* project = Project()) choices += project->ListWebFolders("rnd|tiny_mce|");
  return choices;
}

// Also true for empty text, since no other character is found; AddMenu has turned empty names away
// before asking.
bool OnlyUnderscores(const std::string& text) { return text.find_first_not_of('_') == std::string::npos; }

}  // namespace

// A language comes into being through its first page: CreatePage gets a Home page in a Home menu,
// and the settings, sitemap and build follow from that.
void TWeb_Tree::AddLanguage(TWeb_Module& module) {
  if (!WebIni()) return;
  TWebIni& settings = *WebIni();
  const std::string used = ListLanguages();
  // With UNICODE2 set this stays -1 and siteName stays empty, so no charset is chosen and the site
  // name step is skipped.
  int charsetIndex = -1;
  std::string siteName;
  std::string name;
  if (!settings.UNICODE2) {
    charsetIndex = 0;
    name = namePrompter().AskNameSiteCharset("Language Name?", used, "Language", "Charset", "Site Name", charsetIndex,
                                             siteName);
  } else {
    name = namePrompter().AskName("Language Name?", used, "");
  }
  if (name.empty()) return;
  // Both the tree and the settings list are asked, as a name may be in one of them alone. A list
  // position above 0 means found.
  if (FindLanguageNode(name) || settings.GetLanguageIndex(codepage::Utf8ToUtf16(name)) > 0) {
    ShowMessage("Language already exists!");
    return;
  }
  NewPageRequest request;
  request.language = name;
  request.menu = "Home";
  request.name = "Home";
  request.contentTemplate = "blank.r00";
  request.charsetIndex = charsetIndex;
  module.CreatePage(request);
  if (!siteName.empty()) {
    // The position has to be looked up after CreatePage: the check above made sure that the name
    // was not yet in the list.
    const int position = settings.GetLanguageIndex(codepage::Utf8ToUtf16(name));
    const int charset = CharsetIndexToCharset(charsetIndex);
    // Without a position there is no field to fill, so the site name is dropped and the rest goes
    // on.
    if (position > 0)
      settings.LANG_SITENAMES =
          SetField(settings.LANG_SITENAMES, position, EscapeNonWordChars(EncodePageText(siteName, charset), "%"));
  }
  // Set ahead of BuildSite so that the build runs with the flag on.
  settings.REFRESHALL = true;
  // The name is encoded with the charset chosen in the prompt, or with -1 when the prompt offered
  // none.
  RewriteSitemapIni(EncodePageText(name, charsetIndex >= 0 ? CharsetIndexToCharset(charsetIndex) : -1), settings);
  module.BuildSite({});
  buildServices().ReloadBrowsePage();
}

void TWeb_Tree::AddMenu(TWeb_Module& module) {
  if (!WebIni()) return;
  TWebIni& settings = *WebIni();
  // The menu goes to the language of the selected node; a selection below level 3, or none, gives
  // an empty name.
  const std::string language = GetSelectedLanguageName();
  PageTreeNode* languageNode = FindLanguageNode(language);
  if (!languageNode) return;
  Dataset& pages = dm().tabWeb;
  // The current record's folder is handed to the prompt along with the choices; without an active,
  // filled table it is empty.
  const std::string currentFolder =
      pages.Active() && !pages.IsEmpty() ? pages.FieldByName("W_MENUIMAGE").AsString() : std::string();
  std::string folder;
  const std::string name =
      namePrompter().AskNameWithOption("Menu Name?", "Menu", FolderChoices(), currentFolder, folder);
  if (name.empty()) return;
  // The search covers this language's direct children, so another language may have a menu of the
  // same name.
  if (FindChildNode(languageNode, name)) {
    ShowMessage("Menu with same name already exists!");
    return;
  }
  // The menu node gets tag -1, as it has no record of its own; the page created next names the
  // menu in its request.
  AddChildNode(languageNode, name, tree_image::kMenu);
  NewPageRequest request;
  request.language = language;
  request.menu = name;
  // A menu called "___" gets a first page with an empty name, while "News" gets a page called
  // "News".
  request.name = OnlyUnderscores(name) ? std::string() : name;
  request.contentTemplate = "blank.r00";
  request.folder = folder;
  module.CreatePage(request);
  RewriteSitemapIni(tree_edit::EncodeForLanguage(language, language), settings);
}

}  // namespace vlm
