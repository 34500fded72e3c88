// The dialog of an exported template's import: the exported page in the
// embedded browser, the new template's name, the editor background that
// colours the block styles, and the options the export allows (header
// format, wide menu, responsive layout). OK takes a picture of the page for
// the gallery and checks the name against the store.
#pragma once
#include <QPointer>
#include <memory>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "templates/core/import/export_import.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vlm::browser {
class BrowserView;
}
namespace vlm::props {
class PixelSource;
}

namespace vlm {

class TemplateImportDialog : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit TemplateImportDialog(QWidget* parent = nullptr);
  ~TemplateImportDialog() override;

  // Shows what the conversion found; PageFile is the exported page.
  void ShowExport(const ExportImportStart& start, const std::string& pageFile);
  ExportImportChoices Choices() const;
  // nullptr: the screen.
  void SetPixelSource(props::PixelSource* source);
  bool Capturing() const { return !captureTarget_.isNull(); }

  QLabel* lab_artisteerVersion;
  QLineEdit* ed_templatename;
  QLineEdit* ed_bgcolor;
  QPushButton* btn_bgcolor;
  QPushButton* btn_bgcolorpip;
  QWidget* panel_widemenus;
  QCheckBox* chb_usemegamenus;
  QLineEdit* ed_widemenubg;
  QPushButton* AdvGlowButton2;
  QPushButton* AdvGlowButton3;
  QLineEdit* ed_menuwidth;
  QLineEdit* ed_wm_width;
  QLabel* lab_headerformat;
  QComboBox* cmb_headerformat;
  QCheckBox* chb_responsible;
  browser::BrowserView* chrome;

 protected:
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void OkClick();
  void PickInto(QLineEdit* field);
  void StartCapture(QLineEdit* target);
  void TrackCapture(const QPoint& globalPosition);
  void EndCapture();

  std::unique_ptr<props::PixelSource> screen_;
  props::PixelSource* pixels_;
  QPointer<QLineEdit> captureTarget_;
};

// Runs the whole import from the gallery: asks for the exported page,
// converts it, shows the dialog and, on OK, puts the template into the
// store. The new template's name; "" when nothing was imported.
std::string ImportExportedTemplate(QWidget* owner);

}  // namespace vlm
