/*
 * Prepares a work page from the shared template, runs the mini editor on it and returns the edited
 * HTML. The general entry converts the fragment from the page's encoding to UTF-8 for the browser
 * and converts the answer back; the menu entry passes its HTML through as it is. Both need the
 * project settings and return nothing without them. The ribbon reaches the menu entry through a
 * port that InstallMiniHtmlEditor registers.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "properties/gui/html_editors/mini_html_entry.h"

#include <QApplication>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/headfix/editor_tag_styles.h"
#include "generation/core/styles/text_styles_css.h"
#include "properties/core/html_editors/editor_page.h"
#include "properties/gui/html_editors/mini_html_editor.h"
#include "site/core/settings/web_ini.h"

namespace vlm::props {
namespace {

// The shared template with the tag styles in; empty when it is missing.
std::string EditorTemplate() {
  const std::string file = ProgramFolder() + "webtemplates/___shared/editor.html";
  bool failed = false;
  const std::string text = TryLoadTextFile(file, failed);
  return failed ? std::string() : FillEditorTagStyles(text, nullptr);
}

// Shows the work page and runs the dialog; the received HTML on OK.
std::optional<std::string> RunMiniEditor(Tfrm_menuhtml& dialog, const std::string& pageFile,
                                         const std::string& pageText) {
  // The dialog runs only after the work page was written; a failed write and a cancelled dialog
  // both end as no result.
  if (!dialog.ShowWorkPage(pageFile, pageText) || dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.ReceivedHtml;
}

}  // namespace

std::optional<std::string> EditHtmlInMiniEditor(const MiniHtmlRequest& request, QWidget* parent) {
  const TWebIni* settings = WebIni();
  if (!settings) return std::nullopt;
  // The page's folder comes from the page record: it may only name a folder of the web folder.
  const std::string pageDir = SafeEntryPath(request.pageDir);
  Tfrm_menuhtml dialog(parent);
  dialog.UpPrefix = pageDir.empty() ? "" : "../";
  dialog.EditWidth = request.width;
  dialog.EditHeight = request.height;
  const EditorDialogSize size = HtmlEditorDialogSize(request.width, request.height);
  dialog.resize(size.width, size.height);

  // URL decoding comes before the charset conversion, because the escapes stand for bytes in the
  // page's charset.
  const std::string stored = request.encoded ? UrlDecode(request.html) : request.html;
  EditorPageFill fill;
  fill.html = WideToCharset(CharsetToWide(stored, request.charset, settings->UNICODE2), kUtf8Charset, true);
  fill.background = EditorBackground(request.background, request.backgroundIsUrl, dialog.UpPrefix);
  fill.width = request.width;
  fill.height = request.height + 92;
  fill.atRoot = pageDir.empty();
  // The slash is added only where it is needed: "docs" and "docs/" both give
  // "web/docs/editor.html", and an empty folder gives "web/editor.html". ProjectFolder must bring
  // its own trailing separator, as none is put in before "web/".
  const std::string pageFile = settings->ProjectFolder() + "web/" + pageDir +
                               (pageDir.empty() || pageDir.back() == '/' ? "" : "/") + "editor.html";
  const std::optional<std::string> received = RunMiniEditor(dialog, pageFile, FillEditorPage(EditorTemplate(), fill));
  if (!received) return std::nullopt;
  // The way in, reversed: first from UTF-8 to the page's charset, then escaping, so that the
  // escapes again stand for bytes of that charset.
  std::string result = WideToCharset(CharsetToWide(*received, kUtf8Charset, true), request.charset, settings->UNICODE2);
  if (request.encoded) result = EscapeNonWordChars(result, "%");
  return result;
}

std::optional<std::string> EditMenuHtmlInMiniEditor(const std::string& html, bool rootFlag, QWidget* parent) {
  const TWebIni* settings = WebIni();
  if (!settings) return std::nullopt;
  Tfrm_menuhtml dialog(parent);
  dialog.UpPrefix = rootFlag ? "" : "../";
  const int menuWidth = settings->TEMPLATEMENUHTML_WIDTH;
  const EditorDialogSize size = MenuHtmlEditorDialogSize(menuWidth);
  dialog.resize(size.width, size.height);
  // The title shows both settings, inner value first, as in "Mini Html Editor (180/200)" for an
  // IWIDTH of 180 and a WIDTH of 200.
  dialog.setWindowTitle(dialog.windowTitle() + " (" + QString::number(settings->TEMPLATEMENUHTML_IWIDTH) + "/" +
                        QString::number(menuWidth) + ")");
  EditorPageFill fill;
  fill.html = html;
  fill.background = ReadMenuCss(settings->WEBTEMPLATE_ART, settings->ProjectFolder(), settings->ART_PREFIX);
  fill.width = menuWidth + 86;
  fill.height = 290;
  fill.atRoot = rootFlag;
  // The work page goes to web/documents whatever rootFlag says; the flag only sets the dialog's
  // prefix and the fill's atRoot.
  return RunMiniEditor(dialog, settings->ProjectFolder() + "web/documents/editor.html",
                       FillEditorPage(EditorTemplate(), fill));
}

std::optional<std::string> MiniHtmlEditorPort::EditMenuHtml(const std::string& html, bool rootFlag) {
  return EditMenuHtmlInMiniEditor(html, rootFlag, DialogOwner());
}

void InstallMiniHtmlEditor() {
  // The port is static because its address is handed over and has to stay valid after this
  // function returns.
  static MiniHtmlEditorPort port;
  setMenuHtmlEditor(&port);
}

}  // namespace vlm::props
