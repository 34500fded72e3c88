// The base of the collapsible CSS property panels: a group box with a button
// in its caption bar that folds the panel to its caption (16 pixels) and
// opens it to its restore height again. Each panel builds its CSS and reads
// it back; the base keeps the CSS last loaded or reported and tells the
// owner when the user's edits changed it.
//
// Signals: cssChange when the user starts or makes a change; editExit when a
// control was left and the panel's CSS differs from LastCss; editMouseUp
// with a colour edit released (owners open their colour picker on Ctrl+click).
#pragma once
#include <QGroupBox>
#include <QHash>
#include <functional>
#include <string>

#include "properties/gui/panels/panel_images.h"

class QLabel;
class QLineEdit;
class QMouseEvent;
class QToolButton;

namespace vlm::props {

class TSettingsGroup : public QGroupBox {
  Q_OBJECT

 public:
  TSettingsGroup(const QString& caption, int height, QWidget* parent = nullptr);

  const PanelImages* il() const { return il_; }
  // Gives the list to the caption button and the panel's glyph buttons.
  virtual void SetIl(const PanelImages* images);
  bool minimized() const { return minimized_; }
  void SetMinimized(bool value);
  bool autoHeight() const { return autoHeight_; }
  void SetAutoHeight(bool value) { autoHeight_ = value; }
  int RestoreHeight() const { return restoreHeight_; }
  void SetRestoreHeight(int height) { restoreHeight_ = height; }

  void Minimize();
  void Maximize();
  void ToggleClick();

  QToolButton* CaptionButton;
  std::string LastCss;

 signals:
  void cssChange(QObject* panel);
  void editExit(QObject* panel);
  void editMouseUp(QLineEdit* edit, QMouseEvent* event);

 protected:
  // The panel's CSS as CheckCssChanged compares it.
  void SetCssSource(std::function<std::string()> source) { cssSource_ = std::move(source); }
  // Builds the CSS only when an owner listens to editExit; fires it when the
  // CSS differs from LastCss, which then takes it.
  void CheckCssChanged();
  // The fold rule at the end of a load.
  void ApplyLoadFold(bool found);

  enum Watch { kChangeOnPress = 1, kCheckOnLeave = 2, kReportMouseUp = 4, kLengthKeys = 8 };
  // Wires an inner control's events to the panel's rules.
  void WatchControl(QWidget* control, int watches);
  // A colour edit with its alpha: a complete colour typed while it has the
  // focus updates the swatch and fires cssChange; `emptyAllowed` lets an
  // empty text count as complete.
  void WatchColourEdit(QLineEdit* edit, bool emptyAllowed = false);
  // The glyph button beside a colour edit: picks a colour with the alpha.
  void PickInto(QLineEdit* edit, int& alpha);
  QToolButton* GlyphButton(int image, const QString& hint, int left, int top);
  // Keeps a colour edit's text in lower case, whoever sets it.
  void KeepLowerCase(QLineEdit* edit);
  // A record's colour in a colour edit: "none" when it has none.
  static void ShowColour(QLineEdit* edit, const std::string& colour);
  // The colour a record takes from a colour edit (RecordColour).
  static std::string EditColour(const QLineEdit* edit);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetCaptionImage(int image);

  const PanelImages* il_ = nullptr;
  bool minimized_ = false;
  bool autoHeight_ = false;
  int restoreHeight_;
  int captionImage_ = kImagePanelOpen;
  std::function<std::string()> cssSource_;
  QHash<QObject*, int> watches_;
  QHash<QToolButton*, int> glyphs_;
};

}  // namespace vlm::props
