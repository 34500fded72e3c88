// "ToolTips (Hints)": edits the tooltip call of a link, a picture or a table
// cell (its text, title, size, style and background picture). EditTooltip
// opens it on a call; Save gives the new call, Clear asks to remove it.
#pragma once
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace vlm::props {

// Where the tooltip's page lies: its picture is copied beside the page.
struct TooltipPlace {
  std::string projectFolder;        // ending with "/"
  std::string pageFolder;           // "" for the root, else "name/"
  int charset = 0;                  // the page's (see EncodePageText)
  bool randomizerEditMode = false;  // the picture goes to "rnd/"
};

enum class TooltipAnswer { kCancel, kSave, kClear };

// Call: the tooltip call ("" for a new tooltip); replaced after Save. The
// dialog opens under Button when one is given.
TooltipAnswer EditTooltip(QWidget* owner, const TooltipPlace& place, std::string& call,
                          const QWidget* button = nullptr);

class Tfrm_tootltips : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kSave = 1;
  static constexpr int kCancel = 2;
  static constexpr int kClear = 3;

  // StyleNames: the project's tooltip styles, the two shipped ones first.
  Tfrm_tootltips(QWidget* owner, const TooltipPlace& place, const std::vector<std::string>& styleNames);
  void LoadTooltipCall(const std::string& call);
  // The call the fields make.
  std::string BuildTooltipCall() const;

  QPlainTextEdit* memo_tooltip;
  QLineEdit* ed_tooltiptitle;
  QSpinBox* se_tooltipwidth;
  QSpinBox* se_tooltipheight;
  QComboBox* cmb_tooltipstyle;
  QLineEdit* ed_tooltipimage;
  QLabel* img_tooltip;
  QPushButton* btn_selectimage;
  QPushButton* btn_removeimage;
  QPushButton* btn_save;
  QPushButton* btn_cancel;
  QPushButton* btn_clear;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowPicture(const std::string& file);
  void SelectImage();
  void RemoveImage();

  TooltipPlace place_;
  std::vector<std::string> styles_;
};

}  // namespace vlm::props
