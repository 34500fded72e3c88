/*
 * Links a row of style controls to the rich text editor in both directions. A user's command goes
 * through ReadControls into the ToolbarState held by the TRVE binding, then to the editor, and
 * ShowCaretStyle brings the result back. When the caret's text or paragraph style changes, the
 * editor's events call ShowCaretStyle directly. While the controls are being filled, showing_ is
 * set so that this does not count as user input. The main window's flavour adds list, bullet, QR,
 * button and style menus; the mini editor has different size lists and applies typed values on
 * leaving a combo.
 */
#include "shell/gui/page_editor/formatting_toolbar.h"

#include <QApplication>
#include <map>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

#include "content/core/styles/style_numbering.h"
#include "editor/core/styles/style_commands.h"
#include "editor/core/styles/style_groups.h"
#include "editor/core/toolbar/bullet_insert.h"
#include "editor/core/toolbar/qr_picture.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/gui/colours/pick_color.h"
#include "generation/gui/font_family_combo.h"
#include "shell/gui/window/action_icons.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {

using editor::ToolbarKey;

QToolButton* Button(QWidget* parent, const char* name, const QString& text, const QString& tip, bool checkable) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setToolTip(tip);
  button->setCheckable(checkable);
  button->setAutoRaise(true);
  ApplyThemeIcon(button);
  return button;
}

QComboBox* Combo(QWidget* parent, const char* name, bool editable, int width) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setEditable(editable);
  combo->setMinimumWidth(width);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The minimum length is counted in characters and taken from the pixel width: 95 gives 10, 50
  // gives 5.
  combo->setMinimumContentsLength(width / 9);
  combo->setMaxVisibleItems(15);
  return combo;
}

// The main and the keypad Enter keys count as one. Keys without a case of their own are still
// passed on as Other, so the binding hears of each key.
ToolbarKey KeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Space: return ToolbarKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ToolbarKey::Enter;
    case Qt::Key_Backspace: return ToolbarKey::Backspace;
    case Qt::Key_Delete: return ToolbarKey::Delete;
    case Qt::Key_B: return ToolbarKey::B;
    case Qt::Key_I: return ToolbarKey::I;
    default: return ToolbarKey::Other;
  }
}

std::string SharedFolder() { return ProgramFolder() + "webtemplates/___shared/"; }

// The Lists menu's fixed entries: the five built-in list styles and removal.
constexpr const char* kFixedLists[] = {"Bullets", "Numbers", "Letters", "Roman Numerals", "No Markers"};
// Counts the five styles above plus Remove List, which is why SetListStyles loops to one less.
constexpr int kFixedListEntries = 6;

}  // namespace

// The binding is created in the initialiser list because Build already writes the style entries
// into its state. Connect comes after Build, as it needs the widgets to exist.
FormattingToolbar::FormattingToolbar(editor::IEditor& editor, Host host, QWidget* parent, Flavour flavour)
    : QWidget(parent),
      editor_(editor),
      host_(std::move(host)),
      flavour_(flavour),
      binding_(std::make_unique<editor::TRVE>(editor)) {
  setObjectName("formattingToolbar");
  Build();
  Connect();
  editor_.events().onCurrentTextStyleChanged = [this](int) { ShowCaretStyle(); };
  editor_.events().onCurrentParaStyleChanged = [this](int) { ShowCaretStyle(); };
  // Each command reads the controls first; a conversion may flip a button.
  editor_.events().onStyleConversion = [this](int style, int code) { return binding_->ConvertStyle(style, code); };
}

// The handlers capture this toolbar, and the editor may go on raising events after it is gone, so
// all three are cleared.
FormattingToolbar::~FormattingToolbar() {
  editor_.events().onCurrentTextStyleChanged = nullptr;
  editor_.events().onCurrentParaStyleChanged = nullptr;
  editor_.events().onStyleConversion = nullptr;
}

void FormattingToolbar::Build() {
  const bool mini = flavour_ == Flavour::kMiniEditor;
  auto* grid = grid_ = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(2);
  styleCombo_ = Combo(this, "cmb_textstyle", false, 95);
  paragraphCombo_ = Combo(this, "cmb_paragraph", false, 95);
  fontCombo_ = Combo(this, "cmb_font", true, 110);
  // The count of families is kept because GetComboFontName needs it again when the choice is read
  // back.
  fontCount_ = FillFontFamilyCombo(*fontCombo_, false, SharedFolder());
  sizeCombo_ = Combo(this, "cmb_fontsize", true, 50);
  lineHeightCombo_ = Combo(this, "cmb_lineheight", true, 60);
  if (mini) {
    // Steps by 1 below 12 and by 2 from there: 8, 9, 10, 11, 12, 14, 16 and so on to 42.
    for (int size = 8; size <= 42; size += size < 12 ? 1 : 2) sizeCombo_->addItem(QString::number(size));
    sizeCombo_->setCurrentText("10");
    for (int px : {10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 56, 64, 72})
      lineHeightCombo_->addItem(QString("%1px").arg(px));
    for (int percent : {80, 90, 100, 110, 120, 130, 140, 150, 175, 200, 250, 300})
      lineHeightCombo_->addItem(QString("%1%").arg(percent));
    lineHeightCombo_->setCurrentText("10px");
    sizeCombo_->setToolTip("Font-Size");
    lineHeightCombo_->setToolTip("Line Height");
    fontCombo_->setToolTip("Font. Select one of the Web Safe Fonts.");
    styleCombo_->setToolTip("Font style");
    paragraphCombo_->setToolTip("Headings And Paragraphs");
  } else {
    for (int size : {8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 28, 32, 36, 48, 72})
      sizeCombo_->addItem(QString::number(size));
    lineHeightCombo_->addItems({"", "100%", "120%", "150%", "200%", "16px", "20px", "24px"});
    lineHeightCombo_->setToolTip("Line height");
  }
  // Fills in the entries that exist without a template, so that both combos have a valid index 0
  // until the owner supplies the template's styles.
  SetStyleEntries(editor::TextStyleComboEntries({}), editor::ParagraphComboEntries({}));

  bold_ = Button(this, "tb_bold", "B", "Bold (Ctrl+B)", true);
  italic_ = Button(this, "tb_italic", "I", "Italic (Ctrl+I)", true);
  QFont boldFont = bold_->font();
  boldFont.setBold(true);
  bold_->setFont(boldFont);
  QFont italicFont = italic_->font();
  italicFont.setItalic(true);
  italic_->setFont(italicFont);
  const char* alignNames[] = {"tb_left", "tb_center", "tb_right", "tb_justify"};
  const char* alignTexts[] = {"Left", "Center", "Right", "Justify"};
  auto* alignment = new QButtonGroup(this);
  // The index is also the alignment code used throughout: 0 left, 1 center, 2 right, 3 justify.
  // The button group keeps one button down at a time.
  for (int i = 0; i < 4; ++i) {
    align_[i] = Button(this, alignNames[i], QString(alignTexts[i]).left(1), alignTexts[i], true);
    alignment->addButton(align_[i], i);
  }
  align_[0]->setChecked(true);
  link_ = Button(this, "tb_link", "Link", "The text is a link", true);
  link_->setEnabled(false);  // its owner enables it with the link dialog; it also shows the caret's style
  colour_ = Button(this, "tb_fontcolor", "A", "Text colour (Shift over a link: hover colour)", false);

  grid->addWidget(styleCombo_, 0, 0);
  grid->addWidget(paragraphCombo_, 1, 0);
  grid->addWidget(fontCombo_, 0, 1, 1, 3);
  grid->addWidget(sizeCombo_, 1, 1);
  grid->addWidget(lineHeightCombo_, 1, 2, 1, 2);
  // Both rows of buttons take columns 4 to 7, so the second loop leaves column at 8, where
  // BuildMenuButtons goes on.
  int column = 4;
  for (QToolButton* button : {bold_, italic_, link_, colour_}) grid->addWidget(button, 0, column++);
  column = 4;
  for (QToolButton* button : align_) grid->addWidget(button, 1, column++);
  // The lists, bullets and styles menus belong to the main window's tool
  // bar; the mini editor's owner adds its own buttons to the grid.
  listsMenu_ = new QMenu(this);
  listsMenu_->setObjectName("pop_lists");
  bulletsMenu_ = new QMenu(this);
  bulletsMenu_->setObjectName("pop_bullets");
  stylesMenu_ = new QMenu(this);
  // Creates the fixed entries at once, because ShowListState uses removeList_ and the two level
  // actions as soon as the menu opens.
  SetListStyles({});
  connect(listsMenu_, &QMenu::aboutToShow, this, &FormattingToolbar::ShowListState);
  if (!mini) BuildMenuButtons(column);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Places a block of three columns from the given one: lists over bullets, QR over the button menu,
// then styles. The menus were made in Build, so they exist in the mini editor as well, only
// without buttons.
void FormattingToolbar::BuildMenuButtons(int column) {
  const auto menuButton = [this](const char* name, const QString& text, const QString& tip, QMenu* menu) {
    QToolButton* button = Button(this, name, text, tip, false);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
  };
  grid_->addWidget(menuButton("tb_lists", "Lists", "Lists", listsMenu_), 0, column);
  grid_->addWidget(menuButton("tb_bullets", "Bullets", "Bullet pictures", bulletsMenu_), 1, column);
  auto* qr = Button(this, "tb_texttoqr", "QR", "Text To QR", false);
  connect(qr, &QToolButton::clicked, this, [this] { TextToQr(); });
  auto* buttonMenu = new QMenu(this);
  connect(buttonMenu->addAction("Text To Button"), &QAction::triggered, this, [this] { TextToButton(false); });
  connect(buttonMenu->addAction("Text to Html Button"), &QAction::triggered, this, [this] { TextToButton(true); });
  grid_->addWidget(qr, 0, column + 1);
  grid_->addWidget(menuButton("tb_texttobutton", "Button", "Text To Button", buttonMenu), 1, column + 1);
  grid_->addWidget(menuButton("tb_styles", "Styles", "Font and paragraph styles of the template", stylesMenu_), 0,
                   column + 2);
}

// The combos are connected to activated, which Qt sends only for a user's choice, so filling them
// in code does not run a command. Each handler checks Editing first and reads the controls before
// it acts, because the binding works from its state and not from the widgets.
void FormattingToolbar::Connect() {
  connect(styleCombo_, &QComboBox::activated, this, [this] {
    if (!Editing()) return;
    ReadControls();
    binding_->ApplyTextStyle(editor::kStyleChosen, bold_->isChecked(), italic_->isChecked());
    ShowCaretStyle();
  });
  connect(paragraphCombo_, &QComboBox::activated, this, [this](int index) { ChooseParagraph(index); });
  for (int i = 0; i < 4; ++i)
    connect(align_[i], &QToolButton::clicked, this, [this, i] {
      if (!Editing()) return;
      ReadControls();
      binding_->ApplyParagraphStyle(i, paragraphCombo_->currentIndex());
    });
  connect(bold_, &QToolButton::clicked, this, [this] {
    if (!Editing()) return;
    ReadControls();
    binding_->ChangeTextProperties(editor::kToggleBold);
    ShowCaretStyle();
  });
  connect(italic_, &QToolButton::clicked, this, [this] {
    if (!Editing()) return;
    ReadControls();
    binding_->ChangeTextProperties(editor::kToggleItalic);
    ShowCaretStyle();
  });
  // Shared by the font, size and line height controls. The code says which property to convert,
  // and the value comes from the state that ReadControls has just filled, so the reading must come
  // first.
  const auto convert = [this](int code) {
    if (showing_ || !Editing()) return;
    ReadControls();
    editor_.ApplyStyleConversion(code);
    ShowCaretStyle();
  };
  connect(fontCombo_, &QComboBox::activated, this, [convert] { convert(editor::kConvertFont); });
  if (flavour_ == Flavour::kMiniEditor) {
    ApplyWhenLeftChanged(sizeCombo_, editor::kConvertSize);
    ApplyWhenLeftChanged(lineHeightCombo_, editor::kConvertLook);
  } else {
    connect(sizeCombo_, &QComboBox::activated, this, [convert] { convert(editor::kConvertSize); });
    // The combos are editable, and a size typed by hand that is not in the list is applied on
    // Enter.
    connect(sizeCombo_->lineEdit(), &QLineEdit::returnPressed, this, [convert] { convert(editor::kConvertSize); });
    connect(lineHeightCombo_, &QComboBox::activated, this, [convert] { convert(editor::kConvertLook); });
    connect(lineHeightCombo_->lineEdit(), &QLineEdit::returnPressed, this,
            [convert] { convert(editor::kConvertLook); });
  }
  connect(colour_, &QToolButton::clicked, this, [this] { PickTextColour(); });
}

// Applies a combo's value when the user picks an entry, presses Enter or leaves the field, but
// only if the text differs from the one last shown. With 10 on show, typing 14 and pressing Enter
// converts once; the focus loss that follows finds 14 noted as shown and does nothing.
void FormattingToolbar::ApplyWhenLeftChanged(QComboBox* combo, int conversion) {
  // The text the combo showed last is the one it had when the user entered it.
  const auto apply = [this, combo, conversion] {
    if (showing_ || !Editing() || combo->currentText() == combo->property("shownText").toString()) return;
    ReadControls();
    editor_.ApplyStyleConversion(conversion);
    ShowCaretStyle();
    // Noted after ShowCaretStyle, which may have rewritten the text, so the next comparison is
    // with what the user now sees.
    combo->setProperty("shownText", combo->currentText());
  };
  combo->setProperty("shownText", combo->currentText());
  connect(combo, &QComboBox::activated, this, apply);
  connect(combo->lineEdit(), &QLineEdit::editingFinished, this, apply);
}

// A host without the editing callback counts as not editing, which turns the commands off instead
// of calling an empty function.
bool FormattingToolbar::Editing() const { return host_.editing && host_.editing() && !editor_.readOnly(); }

// Replaces both lists and goes back to the first entry of each; the caret's own style appears only
// with the next ShowCaretStyle. The text style entries are also copied into the binding's state,
// so list and state must be changed together, through this method.
void FormattingToolbar::SetStyleEntries(const std::vector<std::string>& textStyles,
                                        const std::vector<std::string>& paragraphs) {
  showing_ = true;
  styleCombo_->clear();
  for (const std::string& entry : textStyles) styleCombo_->addItem(Q(entry));
  paragraphCombo_->clear();
  for (const std::string& entry : paragraphs) paragraphCombo_->addItem(Q(entry));
  styleCombo_->setCurrentIndex(0);
  paragraphCombo_->setCurrentIndex(0);
  binding_->state().styleEntries = textStyles;
  showing_ = false;
}

// Rebuilds the whole menu: the five built-in styles, the list commands, a separator, then the
// template's list styles. Clearing drops the old actions, so removeList_, levelUp_ and levelDown_
// are assigned anew on each call and must not be kept elsewhere across it.
void FormattingToolbar::SetListStyles(const std::vector<editor::ListMenuEntry>& lists) {
  listsMenu_->clear();
  // The position in kFixedLists is the list style handed to ApplyList, so Bullets is 0 and No
  // Markers is 4. The template's entries below pass their own listStyle instead.
  for (int i = 0; i < kFixedListEntries - 1; ++i)
    connect(listsMenu_->addAction(kFixedLists[i]), &QAction::triggered, this, [this, i] {
      if (Editing()) editor_.ApplyList(i, 0);
    });
  removeList_ = listsMenu_->addAction("Remove List");
  connect(removeList_, &QAction::triggered, this, [this] {
    if (Editing()) editor_.RemoveList();
  });
  // A paragraph one level further in becomes a list inside the list above it.
  levelUp_ = listsMenu_->addAction("Increase list level");
  levelUp_->setObjectName("mi_listlevelup");
  levelDown_ = listsMenu_->addAction("Decrease list level");
  levelDown_->setObjectName("mi_listleveldown");
  for (auto [action, delta] : {std::pair{levelUp_, 1}, {levelDown_, -1}})
    connect(action, &QAction::triggered, this, [this, delta] {
      if (Editing()) editor_.ChangeListLevel(delta);
    });
  listsMenu_->addSeparator();
  for (const editor::ListMenuEntry& entry : lists) {
    QAction* action = listsMenu_->addAction(Q(entry.caption));
    action->setData(entry.listStyle);
    connect(action, &QAction::triggered, this, [this, index = entry.listStyle] {
      if (Editing()) editor_.ApplyList(index, 0);
    });
  }
}

// For showing the same actions in another menu. The state is refreshed here because listsMenu_
// sends no aboutToShow when it is not the menu being opened.
QList<QAction*> FormattingToolbar::ListActions() {
  ShowListState();
  return listsMenu_->actions();
}

void FormattingToolbar::ShowListState() {
  for (QAction* action : {removeList_, levelUp_, levelDown_}) action->setEnabled(editor_.IsInList());
}

// The pictures come as one list with the template's first: 10 pictures with templatePictures 4
// means 4 of the template and 6 others. The count must not exceed the size of the list, or the
// second number turns negative.
void FormattingToolbar::SetBulletPictures(const std::vector<QImage>& pictures, int templatePictures) {
  bulletsMenu_->clear();
  std::map<std::string, QMenu*> submenus;
  const auto entries =
      editor::BulletMenuEntries(templatePictures, static_cast<int>(pictures.size()) - templatePictures);
  for (const editor::BulletMenuEntry& entry : entries) {
    QMenu* menu = bulletsMenu_;
    if (!entry.submenu.empty()) {
      // The reference is to the map's own slot, which is null the first time a name appears; the
      // new submenu is stored there, and later entries with that name join it.
      QMenu*& sub = submenus[entry.submenu];
      if (!sub) sub = bulletsMenu_->addMenu(Q(entry.submenu));
      menu = sub;
    }
    QAction* action =
        menu->addAction(QPixmap::fromImage(pictures[static_cast<size_t>(entry.picture)]), Q(entry.caption));
    // Only the picture's index is kept, so the editor must number its bullet pictures in the same
    // order as this list.
    connect(action, &QAction::triggered, this, [this, index = entry.picture] {
      if (Editing()) editor::InsertBulletFromMenu(editor_, index);
    });
  }
}

void FormattingToolbar::AddStyleManagers(const QList<QAction*>& managers) { stylesMenu_->addActions(managers); }

// Copies each control into the binding's state. Left has no flag of its own: center, right and
// justify all false stand for it.
void FormattingToolbar::ReadControls() {
  editor::ToolbarState& state = binding_->state();
  state.styleIndex = styleCombo_->currentIndex();
  state.paragraphIndex = paragraphCombo_->currentIndex();
  state.fontName = GetComboFontName(*fontCombo_, SharedFolder(), fontCount_);
  state.sizeText = sizeCombo_->currentText().toStdString();
  state.lineHeightText = lineHeightCombo_->currentText().toStdString();
  state.bold = bold_->isChecked();
  state.italic = italic_->isChecked();
  state.center = align_[1]->isChecked();
  state.right = align_[2]->isChecked();
  state.justify = align_[3]->isChecked();
  state.link = link_->isChecked();
}

// Brings the toolbar in line with the caret. The controls are read first, so whatever
// UpdateToolbar leaves untouched keeps its present value; then the paragraph entry and the
// alignment flags are set from the paragraph style, and ShowState puts the result on the widgets.
void FormattingToolbar::ShowCaretStyle() {
  ReadControls();
  binding_->UpdateToolbar();
  editor::ToolbarState& state = binding_->state();
  const int para = editor_.CurrentParaStyle();
  state.paragraphIndex = editor::ParagraphComboIndexOf(para);
  const int alignment = editor::ToolbarAlignmentOfParaStyle(para);
  // A right-aligned style gives 2 and sets only the right flag. A negative value sets none, just
  // as left does, so the two can be told apart only by the check after ShowState.
  state.center = alignment == 1;
  state.right = alignment == 2;
  state.justify = alignment == 3;
  ShowState();
  // Has to follow ShowState, which always presses one of the alignment buttons.
  if (alignment < 0) {
    // No button down: the group lets go of its last one only while not exclusive.
    align_[0]->group()->setExclusive(false);
    for (QToolButton* button : align_) button->setChecked(false);
    align_[0]->group()->setExclusive(true);
  }
  const bool textStyles = editor::ParaStyleTakesTextStyles(para);
  bold_->setEnabled(textStyles);
  italic_->setEnabled(textStyles);
  styleCombo_->setEnabled(textStyles);
  paragraphCombo_->setEnabled(para > 5 || editor_.CurrentItemCode() >= 0);
}

// Writes the state to the widgets without starting a command, since handlers that could react to
// the change look at showing_. An index past the end of a list, as after a change to a template
// with fewer styles, falls back to entry 0.
void FormattingToolbar::ShowState() {
  const editor::ToolbarState& state = binding_->state();
  showing_ = true;
  styleCombo_->setCurrentIndex(state.styleIndex < styleCombo_->count() ? state.styleIndex : 0);
  paragraphCombo_->setCurrentIndex(state.paragraphIndex < paragraphCombo_->count() ? state.paragraphIndex : 0);
  SelectComboFont(*fontCombo_, state.fontName, SharedFolder());
  fontCombo_->lineEdit()->setCursorPosition(0);  // a long family list shows its first name
  // A size missing from the list is shown as plain text: the mini editor's list goes from 12 to
  // 14, so 13 is not found and goes into the edit field.
  const int size = sizeCombo_->findText(Q(state.sizeText));
  if (size >= 0)
    sizeCombo_->setCurrentIndex(size);
  else
    sizeCombo_->setEditText(Q(state.sizeText));
  lineHeightCombo_->setEditText(Q(state.lineHeightText));
  // The starting point for ApplyWhenLeftChanged: from here on, only a different text counts as the
  // user's change.
  sizeCombo_->setProperty("shownText", sizeCombo_->currentText());
  lineHeightCombo_->setProperty("shownText", lineHeightCombo_->currentText());
  bold_->setChecked(state.bold);
  italic_->setChecked(state.italic);
  link_->setChecked(state.link);
  align_[editor::GetAlignmentIndex({.center = state.center, .right = state.right, .justify = state.justify})]
      ->setChecked(true);
  showing_ = false;
}

// Applies the chosen entry while keeping the alignment that the buttons show, which is why the
// controls are read before anything is applied.
void FormattingToolbar::ChooseParagraph(int index) {
  if (!Editing() || index < 0) return;
  ReadControls();
  const int alignment = binding_->GetAlignmentIndex();
  // Entries 0 to 6 are applied by their number. Later ones are custom styles, looked up by their
  // caption in the document's styles because their place in the combo is not their style number.
  if (index <= 6) {
    editor::ApplyHeadingStyle(editor_, alignment, index, link_->isChecked());
  } else {
    const int base = FindCustomParaStyle(*editor_.document().styles(), paragraphCombo_->itemText(index).toStdString());
    if (base > 0) editor::ApplyCustomParaStyle(editor_, alignment, base);
  }
  editor_.SetModified(true);
  ShowCaretStyle();
}

void FormattingToolbar::PickTextColour() {
  if (!Editing()) return;
  ReadControls();
  // The hover colour is picked only when the link button is down and Shift is held at the click;
  // Shift on ordinary text still picks the text colour.
  const bool hover = link_->isChecked() && (QApplication::keyboardModifiers() & Qt::ShiftModifier);
  const richdoc::TextStyle& style = editor_.document().styles()->Text(editor_.CurrentTextStyle());
  int opacity = -1;
  // The picker opens on the colour being replaced, taken from the caret's current text style.
  const TColor picked = PickColorWithPalette(hover ? style.hoverColor : style.color, opacity);
  binding_->ApplyPickedColour(picked, hover);
  ShowCaretStyle();
}

// Turns the selected text into a QR picture, or asks for a text when nothing is selected. The
// host's folder callbacks are optional, and without both the command does nothing. A cancelled
// prompt returns an empty string, which ends the command before the page is touched.
void FormattingToolbar::TextToQr() {
  if (!Editing() || !host_.pageWebFolder || !host_.imagesFolder) return;
  const editor::QrPicturePlace place{.imagesFolder = host_.imagesFolder(), .pageWebFolder = host_.pageWebFolder()};
  if (place.imagesFolder.empty() || place.pageWebFolder.empty()) return;  // no page open
  std::string text = editor_.SelectedText();
  if (text.empty()) text = QInputDialog::getText(this, "Text To QR", "Button caption").toStdString();
  if (text.empty()) return;
  editor::NewQrCode(editor_, text, place);
}

void FormattingToolbar::TextToButton(bool asFormButton) {
  if (!Editing() || !host_.buttonPlace) return;
  // The caption prompt is passed as a callback, so the user is asked only if NewButton calls for
  // it.
  editor::NewButton(editor_, host_.buttonPlace(), asFormButton,
                    [this] { return QInputDialog::getText(this, "Text To Button", "Button caption").toStdString(); });
}

// Offers a key press to the binding and returns whether it was taken, so the caller knows whether
// to handle the key itself. The controls are read first, as for a click, and shown again only
// after a key that was taken.
bool FormattingToolbar::KeyDown(QKeyEvent& event) {
  if (!Editing()) return false;
  ReadControls();
  const bool taken =
      binding_->KeyDown(KeyOf(event), event.modifiers() & Qt::ControlModifier, event.modifiers() & Qt::ShiftModifier);
  if (taken) ShowCaretStyle();
  return taken;
}

}  // namespace vlm
