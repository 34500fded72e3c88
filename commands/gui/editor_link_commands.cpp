// The link commands of EditorCommands: a text's link through the item
// properties dialog, and the command links that page content brings (with
// the windows some of them open).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>

#include "commands/core/links/action_links.h"
#include "commands/core/links/text_link.h"
#include "commands/gui/editor_commands.h"
#include "commands/gui/links/broken_links_window.h"
#include "foundation/gui/dialogs/dialog_owner.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/text/qt_strings.h"
#include "imaging/gui/control_snapshot.h"
#include "platform/dataset/dataset.h"
#include "properties/gui/item_properties/web_properties_dialog.h"
#include "shell/core/editor_commands/tinymce_user_install.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/table/tdm.h"
#include "site/gui/dialogs/new_page_dialog.h"

namespace vlm {

// The dialog only collects values; ApplyTextLink at the end is the step that writes them, so
// leaving without a subject or with Cancel never reaches it. The charset, link number, popup
// parameters and events all come back from the dialog's own state.
void EditorCommands::EditTextLink(editor::IEditor& editor) {
  const std::optional<TextLinkSubject> subject = SelectTextLinkSubject(editor);
  if (!subject) return;
  Dataset& pages = dm().tabWeb;
  // The fields are read only from an active table with a row. Otherwise type and number stay 0 and
  // the folder stays empty, and the dialog opens without a page behind it.
  const bool onPage = pages.Active() && !pages.IsEmpty();
  const int pageType = onPage ? pages.FieldByName("W_PAGETYPE").AsInteger() : 0;
  const int pageId = onPage ? pages.FieldByName("W_ID").AsInteger() : 0;
  const std::string folder = onPage && pageType != page_type::kIntro ? GetPageFolder(pages, true) : std::string();

  props::Tweb_properties_frm dialog(DialogOwner());
  dialog.LoadTextLink(Q(subject->text), subject->params, pageType, pageId, folder);
  if (dialog.exec() != QDialog::Accepted) return;
  LinkDialogValues values;
  values.url = EncodePageText(dialog.ed_properties_url_uni->text().trimmed().toStdString(), dialog.PageCharset);
  // A typed target is not one of the list's entries.
  const QComboBox& target = *dialog.cmb_url_target;
  // An editable combo box can keep its current index while other text is typed, so the index
  // counts only when that entry's text equals the shown text. With "_blank" current and "main"
  // typed the result is -1, and targetText carries the name.
  values.targetIndex = target.itemText(target.currentIndex()) == target.currentText() ? target.currentIndex() : -1;
  values.targetText = dialog.cmb_url_target->currentText().toStdString();
  values.linkTypeIndex = dialog.cb_linktype->currentIndex();
  values.title = EncodePageText(dialog.ed_urltitleW->text().toStdString(), dialog.PageCharset);
  values.id = dialog.ed_urI_id->text().toStdString();
  values.linkedPageId = dialog.UrlProps->LinkId;
  values.popupParams = dialog.UrlProps->GetPopupParams();
  values.events = dialog.UrlProps->Events;
  ApplyTextLink(editor, *subject, values);
}

namespace {

// The main window as "screenshot.gif" on the desktop, opened at once.
void SaveWindowScreenshot() {
  QWidget* window = QApplication::activeWindow();
  if (!window) return;
  const std::string file =
      IncludeTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString()) +
      "screenshot.gif";
  try {
    SaveControlSnapshot(*window, file, 0, 0, 85);
  } catch (const std::exception& error) {
    ShowMessage(std::string("The screenshot could not be saved: ") + error.what(), kIconError);
    // Leaves before the open below, which would otherwise be asked for a picture that was not
    // written.
    return;
  }
  OpenUrlOrSay(LocalFileUrl(file));
}

}  // namespace

void EditorCommands::HandleActionLink(editor::IEditor& editor, const std::string& target) {
  // The windows go in as callables, so the core link code picks the action while the dialogs stay
  // on this side. Only the callable that is run opens anything.
  const ActionLinkWindows windows{
      .newPage = [](int pageType) { ShowNewPageDialog(pageType); },
      .brokenLinks = [] { ShowBrokenLinks(DialogOwner()); },
      .screenshot = SaveWindowScreenshot,
      .templateScreenshot = [] { pageViewPort().TakeTemplateScreenshot(); },
      .onlineEditor =
          [] { InstallTinyMceForUser([](const std::string& title) { return SelectZipFile(DialogOwner(), title); }); }};
  // The qualifier is needed: inside the class the plain name finds this two-argument member and
  // hides the free function.
  vlm::HandleActionLink(editor, target, windows);
}

}  // namespace vlm
