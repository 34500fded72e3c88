/*
 * Runs the small window that edits the site name or the slogan of the shown language and hands the
 * result to ApplyFloatingSiteName. Opening takes the starting text from the matching Language
 * Settings edit and falls back to the stored settings; Apply goes through the same two sources for
 * the texts that go along with the edit. The element code, 0 for the headline and 1 for the
 * slogan, picks the starting size and the edit that gets the new text back. Apply and "More ..."
 * both end in close(), which also deletes the window.
 */
#include "shell/gui/ribbon/floating_site_name_editor.h"

#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/core/colours/qt_color.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/gui/colours/pick_color.h"
#include "platform/codepage/codepage.h"
#include "shell/core/ribbon/floating_site_name.h"
#include "shell/core/ribbon/language_settings_writer.h"
#include "shell/core/ribbon/template_commands.h"
#include "shell/gui/ribbon/shown_language.h"
#include "shell/gui/window/popup_watch.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

QToolButton* StyleButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setCheckable(true);
  return button;
}

// A missing edit and an empty one both give an empty string, so callers need a single test before
// they turn to the stored text.
QString EditText(QWidget& window, const char* name) {
  auto* edit = window.findChild<QLineEdit*>(name);
  return edit ? edit->text() : QString();
}

// The stored site name or slogan of the shown language, for a window
// without the Language Settings edits.
QString StoredText(QWidget& window, bool slogan) {
  const TWebIni* settings = WebIni();
  const int language = ShownLanguageOf(window);
  // Without settings or with a language number below 1 there is no field to read, and the caller
  // gets empty text.
  if (!settings || language < 1) return {};
  const std::string& list = slogan ? settings->LANG_SITENAMES2 : settings->LANG_SITENAMES;
  return QString::fromStdString(DecodeLanguageText(*settings, language, GetField(list, language)));
}

}  // namespace

// The parent must not be null, because Apply reaches the Language Settings edits through
// parentWidget().
FloatingSiteNameEditor::FloatingSiteNameEditor(QWidget* parent, bool slogan, const QString& text,
                                               const QString& elementCss)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint), elementCode_(slogan ? 1 : 0), elementCss_(elementCss) {
  setObjectName("panel_stickyFloat");
  setToolTip(elementCss);
  setFrameShape(QFrame::Box);
  // Closing deletes the object, so a pointer to it must not be used after close().
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  text_ = new QLineEdit(text, this);
  text_->setObjectName("ed_stickysitename");
  text_->setMinimumWidth(260);
  layout->addWidget(text_);
  auto* row = new QHBoxLayout();
  bold_ = StyleButton(this, "btn_stickybold", "B");
  italic_ = StyleButton(this, "btn_stickyitalic", "I");
  size_ = new QSpinBox(this);
  size_->setObjectName("cmb_stickysize");
  size_->setRange(6, 144);
  // The size starts from a fixed value, not from the CSS: 13 for the slogan, 24 for the headline.
  size_->setValue(slogan ? 13 : 24);
  family_ = new QFontComboBox(this);
  family_->setObjectName("cmb_stickyfont");
  colourButton_ = new QToolButton(this);
  colourButton_->setObjectName("btn_stickycolor");
  colourButton_->setText("Colour");
  auto* more = new QPushButton("More ...", this);
  more->setObjectName("btn_stickymore");
  auto* apply = new QPushButton("Apply", this);
  apply->setObjectName("btn_applystickysitename");
  apply->setProperty("tag", elementCode_);
  for (QWidget* w : {static_cast<QWidget*>(bold_), static_cast<QWidget*>(italic_), static_cast<QWidget*>(size_),
                     static_cast<QWidget*>(family_), static_cast<QWidget*>(colourButton_)})
    row->addWidget(w);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(more);
  buttons->addStretch(1);
  buttons->addWidget(apply);
  layout->addLayout(buttons);
  connect(apply, &QPushButton::clicked, this, &FloatingSiteNameEditor::Apply);
  connect(text_, &QLineEdit::returnPressed, this, &FloatingSiteNameEditor::Apply);
  connect(colourButton_, &QToolButton::clicked, this, &FloatingSiteNameEditor::PickColour);
  // This way out stores nothing: the text typed here is dropped and the template editor opens for
  // the same element code.
  connect(more, &QPushButton::clicked, this, [this] {
    OpenHeadlineEditor(elementCode_);
    close();
  });
}

void FloatingSiteNameEditor::PickColour() {
  int opacity = -1;
  colour_ = PickColor(nullptr, colour_, opacity);
  colourButton_->setStyleSheet("background: " + ToQColor(colour_).name() + ";");
  // With the focus back in the text, Enter applies the edit straight away.
  text_->setFocus();
}

void FloatingSiteNameEditor::Apply() {
  FloatingSiteNameEdit edit;
  edit.elementCode = elementCode_;
  edit.text = text_->text().toStdString();
  edit.elementCss = elementCss_.toStdString();
  edit.bold = bold_->isChecked();
  edit.italic = italic_->isChecked();
  edit.fontSize = size_->value();
  edit.fontFamily = family_->currentFont().family().toStdString();
  edit.colour = colour_;
  QWidget& window = *parentWidget()->window();
  QString siteName = EditText(window, "ed_language_sitename");
  QString slogan = EditText(window, "ed_languageSlogan");
  // These are the texts as they stood before the edit; the new one travels in edit.text. An absent
  // or empty edit is replaced by the stored text.
  if (siteName.isEmpty()) siteName = StoredText(window, false);
  if (slogan.isEmpty()) slogan = StoredText(window, true);
  ApplyFloatingSiteName(edit, ShownLanguageOf(window), siteName.toStdString(), slogan.toStdString());
  // The Language Settings edit gets the new text only after the call above, which still needed the
  // old one.
  if (auto* target = window.findChild<QLineEdit*>(elementCode_ == 0 ? "ed_language_sitename" : "ed_languageSlogan"))
    target->setText(text_->text());
  // Listeners hear of the change before close() sends the window to its deletion.
  emit Applied();
  close();
}

// The position is global because the editor is a window of its own. The returned pointer lasts
// only until the editor closes.
FloatingSiteNameEditor* OpenFloatingSiteNameEditor(QWidget& window, bool slogan, const QPoint& at,
                                                   const QString& elementCss) {
  QString text = EditText(window, slogan ? "ed_languageSlogan" : "ed_language_sitename");
  if (text.isEmpty()) text = StoredText(window, slogan);
  auto* editor = new FloatingSiteNameEditor(&window, slogan, text, elementCss);
  editor->move(at);
  editor->show();
  WatchPopupForm(editor);
  return editor;
}

}  // namespace vlm
