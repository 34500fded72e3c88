/*
 * Lets the user edit a block of raw HTML and turns it into an object tag. EditHtmlCodeObject reads
 * the tag into memo_code and chb_notasuni, runs the dialog and builds a new tag from the same two
 * widgets. Presets, the mini editor and the search window all work on memo_code, which holds the
 * only copy of the text. OK passes through Confirm, which can refuse and keep the dialog open.
 */
#include "plugins/gui/widgets/html_code_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/html_highlighter.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/hub/html_code_plugin.h"
#include "plugins/gui/widgets/memo_search.h"
#include "properties/gui/html_editors/mini_html_entry.h"
#include "properties/gui/presets/preset_bar.h"

namespace vlm {

TfrmHtmlCode::TfrmHtmlCode(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frmHtmlCode");
  setWindowTitle("HTMLCODE");
  memo_code = Named(new QPlainTextEdit(panelMain), "memo_code");
  memo_code->setToolTip("HTML put into the page as it is; <file>name</file> includes a file of the project");
  // A tab is drawn two spaces wide; the text itself keeps its tab characters.
  memo_code->setTabStopDistance(memo_code->fontMetrics().horizontalAdvance(' ') * 2);
  new HtmlHighlighter(memo_code->document());
  auto* label = new QLabel("&HTML Code", panelMain);
  label->setBuddy(memo_code);

  auto* tools = new QHBoxLayout;
  btn_find = Named(new QPushButton("Find", panelMain), "btn_find");
  btn_replace = Named(new QPushButton("Replace", panelMain), "btn_replace");
  atb_edithtml = Named(new QPushButton("Edit With Editor", panelMain), "atb_edithtml");
  btn_cleanpagehtml = Named(new QPushButton("Clean Page Menu html", panelMain), "btn_cleanpagehtml");
  for (QPushButton* button : {btn_find, btn_replace, atb_edithtml, btn_cleanpagehtml}) tools->addWidget(button);
  tools->addStretch();

  auto* options = new QHBoxLayout;
  chb_wordwrap = Named(new QCheckBox("Word Wrap", panelMain), "chb_wordwrap");
  // Set before toggled is connected, so the handler does not run here; QPlainTextEdit wraps at the
  // widget's width by default, which agrees with the checked box.
  chb_wordwrap->setChecked(true);
  chb_notasuni = Named(new QCheckBox("Not As Unicode", panelMain), "chb_notasuni");
  chb_notasuni->setToolTip("Enable if content does not contain unicode characters .");
  // Stays hidden until SetCharset is given -1.
  chb_notasuni->hide();
  // A preset keeps the code escaped, as the object does.
  presets = new PresetBar(
      "htmlcode.ini", [this] { return EscapeNonWordChars(memo_code->toPlainText().toStdString(), "%"); },
      [this](const std::string& text) { LoadPresetText(text); }, panelMain);
  options->addWidget(chb_wordwrap);
  options->addWidget(chb_notasuni);
  options->addStretch();
  options->addWidget(presets);

  auto* layout = new QVBoxLayout(panelMain);
  layout->addLayout(tools);
  layout->addWidget(label);
  layout->addWidget(memo_code, 1);
  layout->addLayout(options);
  resize(QSize(700, 450).expandedTo(minimumSizeHint()));
  // Keys typed as the dialog opens go into the code, not to the first button.
  memo_code->setFocus();

  connect(chb_wordwrap, &QCheckBox::toggled, this, [this](bool wrap) {
    memo_code->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memo_code->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  });
  connect(btn_find, &QPushButton::clicked, this, [this] { OpenSearch(false); });
  connect(btn_replace, &QPushButton::clicked, this, [this] { OpenSearch(true); });
  connect(atb_edithtml, &QPushButton::clicked, this, &TfrmHtmlCode::EditWithEditor);
  // Empties the whole code box. QPlainTextEdit::clear also drops the undo history, so the text
  // cannot be brought back with undo.
  connect(btn_cleanpagehtml, &QPushButton::clicked, memo_code, &QPlainTextEdit::clear);
  // OK goes to Confirm and not straight to accept, otherwise the check for page-level tags would
  // be passed by.
  connect(btn_Ok, &QPushButton::clicked, this, &TfrmHtmlCode::Confirm);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmHtmlCode::~TfrmHtmlCode() = default;

// Changes only whether the box can be seen, not its check mark; EditHtmlCodeObject reads the mark
// in either case.
void TfrmHtmlCode::SetCharset(int charset) {
  charset_ = charset;
  chb_notasuni->setVisible(charset == -1);
}

// A refusal returns before accept, so the dialog stays open with the text untouched and the user
// can correct it.
void TfrmHtmlCode::Confirm() {
  if (HoldsPageLevelTags(memo_code->toPlainText().toStdString())) {
    ShowMessage(kPageLevelTagsRefused, kIconWarning);
    return;
  }
  accept();
}

void TfrmHtmlCode::LoadPresetText(const std::string& stored) {
  // Decoding has to come first: in escaped text the placeholder's own percent signs are written
  // "%25", so "%SITE_URL%" can only be found afterwards. Likewise "%3Cb%3E" becomes "<b>".
  std::string text = UrlDecode(stored);
  if (ContainsNoCase(text, "%SITE_URL%")) {
    // A cancelled prompt gives an empty string and is handled like an empty answer.
    const QString site = QInputDialog::getText(this, "site url", "specify site url");
    text = WithSiteUrl(text, site.trimmed().toStdString());
  }
  memo_code->setPlainText(QString::fromStdString(text));
}

void TfrmHtmlCode::EditWithEditor() {
  props::MiniHtmlRequest request;
  request.html = memo_code->toPlainText().toStdString();
  const std::optional<std::string> edited = props::EditHtmlInMiniEditor(request, this);
  // Nothing is written back without a result or with an unchanged one, because setPlainText would
  // reset the cursor and the undo history.
  if (edited && *edited != request.html) memo_code->setPlainText(QString::fromStdString(*edited));
}

// Replaces the former search window, so at most one is open; deleting the initial null does
// nothing. The window must not delete itself on closing, as search_ would then be deleted twice.
// show() does not block, so the code stays editable beside it.
void TfrmHtmlCode::OpenSearch(bool replace) {
  delete search_;
  search_ = new MemoSearchDialog(memo_code, replace, this);
  search_->show();
}

std::string EditHtmlCodeObject(const PluginEditorCall& call) {
  TfrmHtmlCode dialog;
  dialog.SetCharset(call.charset);
  // The same charset goes into reading and building, so the code is unpacked and packed by one
  // rule.
  const HtmlCodeObject object = ReadHtmlCodeObject(call.params, call.charset);
  dialog.memo_code->setPlainText(QString::fromStdString(object.code));
  dialog.chb_notasuni->setChecked(object.notAsUnicode);
  if (dialog.exec() != QDialog::Accepted) return call.params;
  return BuildHtmlCodePlugin(dialog.memo_code->toPlainText().toStdString(), call.charset,
                             dialog.chb_notasuni->isChecked());
}

}  // namespace vlm
