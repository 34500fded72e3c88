/*
 * Supplies what the style dialogs share: the window, the settings column beside the preview,
 * colour fields, the preview page and the OK handling. A derived constructor calls
 * BuildSettingsSide once, passing a callback for the panels that belong above the font, and may
 * use the stack afterwards. Edits go into working_, from which ShowStylesPage builds the page,
 * while editorSheet_ is kept for SaveStyles. The derived class provides StoreItem and SaveStyles,
 * which Ok runs in that order.
 */
#include "templates/gui/styles/style_dialog_base.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/browser/browser_view.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/engine/template_files.h"
#include "generation/gui/font_family_combo.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/styles/style_preview_page.h"
#include "templates/gui/styles/style_name_field.h"

namespace vlm {

StyleDialogBase::StyleDialogBase(const richdoc::StyleSheet& editorSheet, richdoc::StyleSheet working,
                                 const TWebIni& settings, QWidget* parent)
    : props::PreviewDialogFrame(props::PreviewDialogKind::kStyleList, settings.ProjectFolder(), parent),
      settings_(settings),
      editorSheet_(editorSheet),
      working_(std::move(working)),
      googleFolder_(SharedTemplateFolder(ProgramFolder())) {
  const QFontMetrics metrics(font());
  resize(metrics.averageCharWidth() * 140, metrics.lineSpacing() * 46);
  setMinimumSize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 32);
  connect(btn_Ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds the column from top to bottom: name box, the caller's panels, font panel, font
// background. The stack exists before beforeFont runs, so the callback can add to it.
void StyleDialogBase::BuildSettingsSide(const std::function<void()>& beforeFont) {
  auto* main = new QHBoxLayout(panelMain);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(chrome, 1);
  panel_right = Named(new QWidget(panelMain), "panel_right");
  // As wide as its widest panel needs; the preview takes the rest.
  panel_right->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  main->addWidget(panel_right);
  auto* column = new QVBoxLayout(panel_right);
  column->setContentsMargins(0, 0, 0, 0);
  stack_ = new props::PanelStack(panel_right);
  column->addWidget(stack_, 1);

  auto* nameBox = Named(new QGroupBox("STYLE NAME"), "group_stylename");
  auto* nameRow = new QHBoxLayout(nameBox);
  ed_stylename = Named(new QLineEdit(nameBox), "ed_stylename");
  nameRow->addWidget(ed_stylename);
  TurnTypedBlanksIntoUnderscores(ed_stylename);
  connect(ed_stylename, &QLineEdit::editingFinished, this, [this] {
    // Leaving the name field stores the style just while one is being edited.
    if (editing_) StoreAndRefresh();
  });
  stack_->AddWidget(nameBox);
  beforeFont();

  group_font = stack_->Add(Named(new props::TFontGroup(), "group_font"));
  // The count is kept because ReadFontPanel needs it, along with the folder, to turn the combo's
  // choice back into a font name.
  fontCount_ = FillFontFamilyCombo(*group_font->FontFamily, true, googleFolder_);
  // A newly chosen family makes the remembered font list out of date; emptying it lets the next
  // preview page start afresh.
  connect(group_font->FontFamily, &QComboBox::activated, this, [this] { googleFonts_.clear(); });
  // The font's background sits right under the panel.
  auto* background = Named(new QWidget(), "panel_font_bgcolor");
  new QGridLayout(background);
  ed_font_bgcolor = AddColourField(background, "Background", "ed_font_bgcolor", "btn_FontBackColor", 1);
  stack_->AddWidget(background);
  stack_->SetPreview([this](props::TSettingsGroup&) { StoreAndRefresh(); });
  // The column stays hidden until ShowSettingsSide(true).
  panel_right->hide();
}

// Adds a caption, a field and a picker button as one row. The box must already have a QGridLayout,
// since the cast is unchecked; the tag is kept on the field and also given to WatchColourField.
QLineEdit* StyleDialogBase::AddColourField(QWidget* box, const char* caption, const char* fieldName,
                                           const char* buttonName, int tag) {
  auto* grid = static_cast<QGridLayout*>(box->layout());
  auto* field = Named(new QLineEdit(box), fieldName);
  field->setProperty("tag", tag);
  field->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
  auto* button = Named(new QToolButton(box), buttonName);
  button->setText("...");
  button->setToolTip("Select Color");
  const int row = grid->rowCount();
  grid->addWidget(new QLabel(caption, box), row, 0);
  grid->addWidget(field, row, 1);
  grid->addWidget(button, row, 2);
  ClearColorEdit(field);
  WatchColourField(field, kSingleColourFields, tag);
  connect(button, &QToolButton::clicked, this, [this, field] {
    // PickColor needs a variable for the opacity, but its value is dropped: these fields hold a
    // colour without one.
    int opacity = -1;
    SetColorEdit(field, PickColor(field, static_cast<TColor>(-1), opacity), true);
    StoreAndRefresh();
  });
  connect(field, &QLineEdit::editingFinished, this, [this] {
    if (editing_) StoreAndRefresh();
  });
  return field;
}

void StyleDialogBase::ShowSettingsSide(bool shown) {
  panel_right->setVisible(shown);
  // Hiding leaves the dialog at the width it has grown to.
  if (!shown) return;
  // The column's panels are all built by now: it takes the width its widest
  // control needs, the scroll bar included, and the dialog grows by as much,
  // as far as the screen lets it (and scrolls where the screen is smaller).
  const QWidget* panels = stack_->widget();
  // For example, panels needing 260 pixels, a scroll bar of 17 and a frame of 1 on each side give
  // 279, unless the stack's own minimum is larger.
  panel_right->setFixedWidth(std::max(
      stack_->minimumWidth(),
      panels->minimumSizeHint().width() + stack_->verticalScrollBar()->sizeHint().width() + 2 * stack_->frameWidth()));
  // Brings the layout up to date with the new column width, so that the size hint tested next
  // already includes it.
  layout()->activate();
  if (width() < minimumSizeHint().width()) resize(minimumSizeHint().width(), height());
  KeepOnScreen(*this, *panelMain);
}

void StyleDialogBase::ShowStylesPage(const std::string& styles) {
  // The remembered fonts go into the page builder and its result replaces them, so the list
  // carries over from one refresh to the next.
  StylePreviewPage page = BuildStylePreviewPage(working_, settings_, styles, googleFonts_);
  googleFonts_ = page.googleFonts;
  ShowPreviewPage(page.html);
}

// Storing first brings the open item's controls into working_, which SaveStyles then writes. If a
// file cannot be written, the user sees the message and the dialog stays open with the edits, so
// OK can be pressed again; accept is reached after a successful save.
void StyleDialogBase::Ok() {
  StoreItem();
  try {
    SaveStyles();
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
    return;
  }
  accept();
}

}  // namespace vlm
