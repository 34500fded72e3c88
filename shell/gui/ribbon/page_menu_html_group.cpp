/*
 * Ties a memo and three buttons to the menu HTML column of the current page record. Typing writes
 * the encoded text into the record but leaves it unposted; Apply, Clean and the mini editor all go
 * through Store, which posts the record, rewrites the sitemap ini of the page's language and shows
 * the stored text again. Show fills the memo with showing_ raised, so that the fill is not taken
 * for typing.
 */
#include "shell/gui/ribbon/page_menu_html_group.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/dataset.h"
#include "shell/core/ribbon/menu_html_editor_port.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/tree/menu_update.h"

namespace vlm {
namespace {

constexpr const char* kMenuHtmlColumn = "W_MENUHTML";

// The project test comes first, so the page table is not touched while none is bound.
bool PageHasMenuHtml() { return RibbonProjectBound() && CurrentPageTable().HasField(kMenuHtmlColumn); }

// The page's folder field is empty for a page at the site's root.
bool MenuHtmlPageAtRoot() {
  Dataset& pages = CurrentPageTable();
  // A table without the folder column counts as root as well.
  return !pages.HasField("W_MENUIMAGE") || pages.FieldByName("W_MENUIMAGE").AsString().empty();
}

// Call it only after PageHasMenuHtml has said yes. The -1 matches the one used for encoding, so
// text makes the round trip unchanged in form.
std::string StoredMenuHtml() { return DecodePageText(CurrentPageTable().FieldByName(kMenuHtmlColumn).AsString(), -1); }

}  // namespace

PageMenuHtmlGroup::PageMenuHtmlGroup(RibbonGroup* group) : QObject(group) {
  setObjectName("PageMenuHtmlGroup");
  auto* holder = new QWidget(group);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  memo_ = new QPlainTextEdit(holder);
  memo_->setObjectName("dbmemo_pagemenuhtml");
  // The box follows the font: at an average character width of 7 pixels it is at least 210 wide,
  // and it is at most four lines high.
  memo_->setMinimumWidth(memo_->fontMetrics().averageCharWidth() * 30);
  memo_->setMaximumHeight(memo_->fontMetrics().height() * 4);
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(2);
  apply_ = new QPushButton("Apply", holder);
  apply_->setObjectName("btn_refeshmenuhtml");
  apply_->hide();
  edit_ = new QToolButton(holder);
  edit_->setObjectName("atb_edithtml");
  edit_->setText("Edit");
  edit_->setToolTip("Edit the page's menu HTML in the mini HTML editor");
  clean_ = new QToolButton(holder);
  clean_->setObjectName("btn_cleanpagehtml");
  clean_->setText("Clean");
  clean_->setToolTip("Remove the page's menu HTML");
  buttons->addWidget(edit_);
  buttons->addWidget(clean_);
  buttons->addWidget(apply_);
  row->addWidget(memo_);
  row->addLayout(buttons);
  group->AddWidget(holder);

  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    // textChanged also fires when the program sets the text, hence the showing_ test.
    if (showing_ || !PageHasMenuHtml()) return;
    Dataset* page = EditableCurrentPage();
    page->FieldByName(kMenuHtmlColumn).SetString(EncodePageText(memo_->toPlainText().toStdString(), -1));
    apply_->show();
  });
  connect(apply_, &QPushButton::clicked, this, &PageMenuHtmlGroup::Apply);
  connect(clean_, &QToolButton::clicked, this, &PageMenuHtmlGroup::Clean);
  connect(edit_, &QToolButton::clicked, this, &PageMenuHtmlGroup::EditInMiniEditor);
  // At this point templateShowsMenuHtml_ is still false, so the group starts empty and disabled
  // until Enable is called.
  Show();
}

void PageMenuHtmlGroup::Show() {
  const bool enabled = templateShowsMenuHtml_ && PageHasMenuHtml();
  for (QWidget* w : {static_cast<QWidget*>(memo_), static_cast<QWidget*>(edit_), static_cast<QWidget*>(clean_),
                     static_cast<QWidget*>(apply_)})
    w->setEnabled(enabled);
  // Without the flag, emptying the memo for a template that shows no menu HTML would write an
  // empty text over the one stored in the record.
  showing_ = true;
  memo_->setPlainText(enabled ? QString::fromStdString(StoredMenuHtml()) : QString());
  showing_ = false;
  apply_->hide();
}

void PageMenuHtmlGroup::Enable(bool templateShowsMenuHtml) {
  templateShowsMenuHtml_ = templateShowsMenuHtml;
  Show();
}

void PageMenuHtmlGroup::Store(const std::string& html) {
  if (!PageHasMenuHtml()) return;
  Dataset& pages = CurrentPageTable();
  EditableCurrentPage()->FieldByName(kMenuHtmlColumn).SetString(EncodePageText(html, -1));
  PostIfEditing(pages);
  // The rewrite follows the post, so it runs with the new text in the table. Without settings the
  // text is still stored and only this step is skipped.
  if (const TWebIni* settings = WebIni()) RewriteSitemapIni(pages.FieldByName("W_LANGUAGE").AsString(), *settings);
  Show();
}

void PageMenuHtmlGroup::Apply() {
  if (!PageHasMenuHtml()) return;
  Store(memo_->toPlainText().toStdString());
}

void PageMenuHtmlGroup::Clean() {
  // An empty memo has nothing to clean; this also covers the disabled group, whose memo Show keeps
  // empty.
  if (memo_->toPlainText().isEmpty()) return;
  Store("");
}

void PageMenuHtmlGroup::EditInMiniEditor() {
  if (!PageHasMenuHtml()) return;
  const std::string current = memo_->toPlainText().toStdString();
  const std::optional<std::string> edited = menuHtmlEditor().EditMenuHtml(current, MenuHtmlPageAtRoot());
  // No answer or an unchanged text leaves the record alone. The comparison uses the untrimmed
  // text; trimming happens only on the way to Store.
  if (!edited || *edited == current) return;
  Store(Trim(*edited));
}

}  // namespace vlm
