// The "Page Menu HTML" group of the Page Settings ribbon: the current page's
// menu HTML (W_MENUHTML), which the template puts beside the page's menu
// item. Typing shows the apply button; apply stores the text and rebuilds
// the language's menus; the clean button empties it; the edit button opens
// it in the mini HTML editor. The group is enabled while the template shows
// menu HTML and the page table has the column.
#pragma once
#include <QObject>
#include <string>

class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace vlm {

class RibbonGroup;

class PageMenuHtmlGroup : public QObject {
  Q_OBJECT
 public:
  // Builds the controls into the ribbon group.
  explicit PageMenuHtmlGroup(RibbonGroup* group);

  // The current page's menu HTML; the controls are enabled while the
  // template shows menu HTML and the page table has the column.
  void Show();
  // The template's menu-HTML width is above 0 (known when a project opens,
  // before its page table).
  void Enable(bool templateShowsMenuHtml);

  void Apply();
  void Clean();
  void EditInMiniEditor();

 private:
  // Writes the text into the current record, posts it and rebuilds the menus.
  void Store(const std::string& html);

  QPlainTextEdit* memo_;
  QPushButton* apply_;
  QToolButton* clean_;
  QToolButton* edit_;
  bool showing_ = false;
  bool templateShowsMenuHtml_ = false;
};

}  // namespace vlm
