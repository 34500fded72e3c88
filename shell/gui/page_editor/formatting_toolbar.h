// The formatting tool bar of the page editor in the ribbon's "Text Format"
// group: text-style, paragraph, font, size and line-height combos, bold,
// italic, alignment and link buttons, the text colour, the list and bullet
// menus and "Text To QR". TRVE turns its choices into the site's styles and
// shows the style at the caret in it. The mini editor's tool bar is the
// same binding without the main window's menus.
#pragma once
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/styles/template_styles.h"
#include "editor/core/toolbar/text_button.h"
#include "editor/core/toolbar/toolbar_binding.h"

class QAction;
class QComboBox;
class QGridLayout;
class QImage;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace vlm {

class FormattingToolbar : public QWidget {
  Q_OBJECT
 public:
  // What the tool bar asks of the page editor's host.
  struct Host {
    std::function<bool()> editing;                     // a page is being edited
    std::function<std::string()> pageWebFolder;        // web/ + the page's folder
    std::function<std::string()> imagesFolder;         // the project's images/
    std::function<editor::ButtonPlace()> buttonPlace;  // where text buttons are drawn
  };
  enum class Flavour { kPageEditor, kMiniEditor };
  FormattingToolbar(editor::IEditor& editor, Host host, QWidget* parent, Flavour flavour = Flavour::kPageEditor);
  ~FormattingToolbar() override;

  editor::TRVE& binding() { return *binding_; }
  // The combos' entries after the template's styles loaded.
  void SetStyleEntries(const std::vector<std::string>& textStyles, const std::vector<std::string>& paragraphs);
  // The user's list styles after the six fixed entries of the Lists menu.
  void SetListStyles(const std::vector<editor::ListMenuEntry>& lists);
  // The entries of the Lists menu, for the page editor's context menu.
  QList<QAction*> ListActions();
  // The bullets menu: one entry per picture, the template's first.
  void SetBulletPictures(const std::vector<QImage>& pictures, int templatePictures);
  // The style manager commands in the tool bar's Styles menu.
  void AddStyleManagers(const QList<QAction*>& managers);
  // The editor's key-down hook: true when the key was taken.
  bool KeyDown(QKeyEvent& event);
  // Shows the caret's text and paragraph style.
  void ShowCaretStyle();
  // The link button: it only shows the caret's style unless its owner
  // connects and enables it.
  QToolButton* LinkButton() { return link_; }
  // "Text To QR" and "Text To Button" on the selection or an asked caption.
  void TextToQr();
  void TextToButton(bool asFormButton);
  // The bullets menu, for an owner's context menu.
  QMenu* BulletsMenu() { return bulletsMenu_; }
  // Controls for the owner's own tool bar row.
  QGridLayout* Grid() { return grid_; }

 private:
  void Build();
  void BuildMenuButtons(int column);
  void Connect();
  // A typed size or line height applies when the combo is left with a text
  // other than the one it had on entering.
  void ApplyWhenLeftChanged(QComboBox* combo, int conversion);
  void ShowListState();
  // Controls into the binding's state and back.
  void ReadControls();
  void ShowState();
  bool Editing() const;
  void ChooseParagraph(int index);
  void PickTextColour();

  editor::IEditor& editor_;
  Host host_;
  Flavour flavour_;
  QGridLayout* grid_ = nullptr;
  std::unique_ptr<editor::TRVE> binding_;
  QComboBox* styleCombo_;
  QComboBox* paragraphCombo_;
  QComboBox* fontCombo_;
  QComboBox* sizeCombo_;
  QComboBox* lineHeightCombo_;
  QToolButton* bold_;
  QToolButton* italic_;
  QToolButton* align_[4];
  QToolButton* link_;
  QToolButton* colour_;
  QMenu* listsMenu_;
  QAction* removeList_ = nullptr;  // enabled while the caret's paragraph is in a list
  QAction* levelUp_ = nullptr;
  QAction* levelDown_ = nullptr;
  QMenu* bulletsMenu_;
  QMenu* stylesMenu_;
  int fontCount_ = 0;
  bool showing_ = false;  // controls set by ShowState raise no commands
};

}  // namespace vlm
