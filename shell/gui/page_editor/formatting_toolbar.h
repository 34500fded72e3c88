// The formatting tool bar of the page editor in the ribbon's "Text Format"
// group: text-style, paragraph, font, size and line-height combos, bold,
// italic, alignment and link buttons, the text colour, the list and bullet
// menus and "Text To QR". TRVE turns its choices into the site's styles and
// shows the style at the caret in it.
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
    std::function<bool()> editing;                 // a page is being edited
    std::function<std::string()> pageWebFolder;    // web/ + the page's folder
    std::function<std::string()> imagesFolder;     // the project's images/
    std::function<editor::ButtonPlace()> buttonPlace;  // where text buttons are drawn
  };
  FormattingToolbar(editor::IEditor& editor, Host host, QWidget* parent);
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

 private:
  void Build();
  void Connect();
  void ShowListState();
  // Controls into the binding's state and back.
  void ReadControls();
  void ShowState();
  bool Editing() const;
  void ChooseParagraph(int index);
  void PickTextColour();
  void TextToQr();
  void TextToButton(bool asFormButton);

  editor::IEditor& editor_;
  Host host_;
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
  QMenu* bulletsMenu_;
  QMenu* stylesMenu_;
  int fontCount_ = 0;
  bool showing_ = false;  // controls set by ShowState raise no commands
};

}  // namespace vlm
