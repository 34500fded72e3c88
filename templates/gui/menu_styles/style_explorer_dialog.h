// The menu style explorer: the menu pictures as a page in the embedded
// browser; a click on one chooses it and closes the dialog with OK.
#pragma once
#include <QDialog>
#include <string>
#include <vector>

namespace vlm::browser {
class BrowserView;
}

namespace vlm {

class Tfrm_styleexplorer : public QDialog {
  Q_OBJECT

 public:
  explicit Tfrm_styleexplorer(QWidget* parent = nullptr);

  // Shows the pictures of the folder (the program's patterns/mm/).
  void BuildMenuLayoutPage(const std::string& folder, const std::string& projectFolder);
  // What a navigation of the page does; false cancels it.
  bool BeforeBrowse(const QUrl& url);
  // The chosen picture's file name; "" until one was clicked.
  const std::string& ChosenPicture() const { return chosen_; }

  browser::BrowserView* chrome;

 private:
  std::string page_;
  std::vector<std::string> names_;
  std::string chosen_;
};

// The explorer over the program's menu pictures; the chosen file name, or
// "" when the dialog was closed without a choice.
std::string ChooseMenuStyle(QWidget* parent, const std::string& projectFolder);

}  // namespace vlm
