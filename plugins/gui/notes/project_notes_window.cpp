/*
 * Runs the modeless rich-text window that holds a project's notes. ShowProjectNotes creates the
 * window when needed and loads the notes while it is hidden; SaveNotes writes them back to the
 * path that LoadNotes stored, so LoadNotes has to come first. Two flags tie the methods together:
 * saved_ turns false on a user's edit, and updating_ marks changes the code makes itself, so that
 * they neither count as edits nor run the format handlers.
 */
#include "plugins/gui/notes/project_notes_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/core/colours/colours.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/text/qt_strings.h"
#include "foundation/gui/text/rich_text_file.h"

namespace vlm {
namespace {

QToolButton* NotesButton(const char* text, const char* name, bool checkable = true) {
  // No parent yet: the layout on panelMain adopts the button later and so decides its lifetime.
  auto* button = new QToolButton;
  button->setText(text);
  button->setObjectName(name);
  button->setCheckable(checkable);
  return button;
}

// The QPointer turns null when the window is destroyed along with its parent, so a later
// ShowProjectNotes builds a new one instead of using a dangling pointer.
QPointer<ProjectNotesWindow>& NotesWindow() {
  static QPointer<ProjectNotesWindow> window;
  return window;
}

// TColor keeps red in the lowest byte: 0x0080FF gives red 255, green 128, blue 0. NotesTColor is
// the inverse.
QColor NotesQColor(TColor color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
TColor NotesTColor(const QColor& color) {
  return static_cast<TColor>(color.red()) | (static_cast<TColor>(color.green()) << 8) |
         (static_cast<TColor>(color.blue()) << 16);
}

}  // namespace

ProjectNotesWindow::ProjectNotesWindow(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frm_flash_text_edit");
  setWindowTitle("Text Editor");
  setModal(false);
  rich_editor = new QTextEdit;
  rich_editor->setObjectName("rich_editor");
  rich_editor->setAcceptRichText(true);
  tb_bold = NotesButton("B", "tb_bold");
  tb_italic = NotesButton("I", "tb_italic");
  tb_left = NotesButton("Left", "tb_left");
  tb_right = NotesButton("Right", "tb_right");
  tb_center = NotesButton("Center", "tb_center");
  // A button group is exclusive by default, so checking one alignment unchecks the other two.
  auto* alignments = new QButtonGroup(this);
  for (QToolButton* button : {tb_left, tb_right, tb_center}) alignments->addButton(button);
  tb_left->setChecked(true);
  ed_color = new QLineEdit;
  ed_color->setObjectName("ed_color");
  ed_color->setMaxLength(6);
  ClearColorEdit(ed_color);
  btn_color = NotesButton("…", "btn_color", false);
  btn_color->setToolTip("Select Color");

  auto* tools = new QHBoxLayout;
  for (QWidget* w :
       std::initializer_list<QWidget*>{tb_bold, tb_italic, tb_left, tb_right, tb_center, ed_color, btn_color})
    tools->addWidget(w);
  tools->addStretch(1);
  auto* layout = new QVBoxLayout(panelMain);
  layout->addWidget(rich_editor, 1);
  layout->addLayout(tools);

  connect(rich_editor, &QTextEdit::textChanged, this, [this] {
    if (!updating_) saved_ = false;
  });
  connect(rich_editor, &QTextEdit::currentCharFormatChanged, this, [this] { ShowSelectionAttributes(); });
  connect(rich_editor, &QTextEdit::cursorPositionChanged, this, [this] { ShowSelectionAttributes(); });
  // toggled also fires when ShowSelectionAttributes sets the button. Without the updating_ test,
  // moving the caret into bold text would reformat it and mark the notes unsaved.
  connect(tb_bold, &QToolButton::toggled, this, [this](bool on) {
    if (updating_) return;
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    rich_editor->mergeCurrentCharFormat(format);
    saved_ = false;
  });
  connect(tb_italic, &QToolButton::toggled, this, [this](bool on) {
    if (updating_) return;
    QTextCharFormat format;
    format.setFontItalic(on);
    rich_editor->mergeCurrentCharFormat(format);
    saved_ = false;
  });
  connect(tb_left, &QToolButton::clicked, this, [this] { SetAlignment(Qt::AlignLeft); });
  connect(tb_right, &QToolButton::clicked, this, [this] { SetAlignment(Qt::AlignRight); });
  connect(tb_center, &QToolButton::clicked, this, [this] { SetAlignment(Qt::AlignHCenter); });
  auto applyColour = [this](TColor colour) {
    QTextCharFormat format;
    format.setForeground(NotesQColor(colour));
    rich_editor->mergeCurrentCharFormat(format);
    saved_ = false;
  };
  connect(btn_color, &QToolButton::clicked, this, [this, applyColour] {
    int opacity = 100;
    const TColor colour = PickColor(ed_color, ColorEditColor(ed_color), opacity);
    if (colour == clNone) return;
    SetColorEdit(ed_color, colour, true);
    applyColour(colour);
  });
  // textEdited fires on typing but not on setText, so filling the box from the caret position
  // recolours nothing. "ff00" is ignored until six characters are there.
  connect(ed_color, &QLineEdit::textEdited, this, [this, applyColour](const QString& text) {
    if (text.size() != 6) return;
    const TColor colour = HtmlToColor(S(text));
    SetColorEdit(ed_color, colour, false);
    applyColour(colour);
  });
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    if (SaveNotes()) hide();
  });
  // Cancel only hides: text and saved_ stay, so ConfirmSaveNotes can still ask about them, while
  // the next ShowProjectNotes reloads the file.
  connect(btn_Cancel, &QPushButton::clicked, this, &QWidget::hide);
}

void ProjectNotesWindow::SetAlignment(Qt::Alignment alignment) {
  if (updating_) return;
  rich_editor->setAlignment(alignment);
  saved_ = false;
}

void ProjectNotesWindow::ShowSelectionAttributes() {
  // LoadNotes on a hidden window triggers the cursor signals too; returning here keeps this method
  // from resetting updating_ in the middle of the load.
  if (!isVisible()) return;
  updating_ = true;
  const QTextCharFormat format = rich_editor->currentCharFormat();
  tb_bold->setChecked(format.fontWeight() >= QFont::Bold);
  tb_italic->setChecked(format.fontItalic());
  // Right is tested first, then centre; anything else, justified text included, shows as Left.
  const Qt::Alignment alignment = rich_editor->alignment();
  (alignment & Qt::AlignRight ? tb_right : alignment & Qt::AlignHCenter ? tb_center : tb_left)->setChecked(true);
  if (format.hasProperty(QTextFormat::ForegroundBrush))
    SetColorEdit(ed_color, NotesTColor(format.foreground().color()), false);
  else
    ClearColorEdit(ed_color);
  updating_ = false;
}

void ProjectNotesWindow::LoadNotes(const std::string& projectName, const std::string& notesFile) {
  notesFile_ = notesFile;
  setWindowTitle(Q("Project notes [" + projectName + "]"));
  updating_ = true;
  rich_editor->clear();
  LoadRichTextFile(*rich_editor->document(), notesFile);
  updating_ = false;
  saved_ = true;
}

bool ProjectNotesWindow::SaveNotes() {
  try {
    SaveRichTextFile(*rich_editor->document(), notesFile_);
  } catch (const std::exception& error) {
    ShowMessage(error.what(), kIconError);
    return false;
  }
  // Reached only after a successful write, so a failed save leaves the notes marked as unsaved.
  saved_ = true;
  return true;
}

void ProjectNotesWindow::ConfirmSaveNotes() {
  if (!saved_) {
    // The window may have been hidden by Cancel with edits pending; it is shown so that the user
    // sees which notes the question is about.
    show();
    if (AskYesNo("Project notes are not saved! Save?", kIconQuestion)) SaveNotes();
  }
  hide();
}

void ShowProjectNotes(QWidget* mainWindow, const std::string& projectName, const std::string& projectFolder) {
  QPointer<ProjectNotesWindow>& window = NotesWindow();
  if (window.isNull()) window = new ProjectNotesWindow(mainWindow);
  // A visible window is only raised, since reloading would drop the text being typed. The folder
  // must end with a separator, as the file name is appended directly.
  if (!window->isVisible()) window->LoadNotes(projectName, projectFolder + "notes.rtf");
  window->show();
  window->raise();
}

void ConfirmProjectNotesSaved() {
  if (ProjectNotesWindow* window = NotesWindow()) window->ConfirmSaveNotes();
}

}  // namespace vlm
