// The base of the collapsible CSS property panels: a group box with a button
// in its caption bar that folds the panel to its caption and opens it to its
// restore height again. Panels lay their controls out in the base's grid in
// the application's font, so every height follows the font: the folded
// height is the caption's, the restore height what the grid needs. Each
// panel builds its CSS and reads it back; the base keeps the CSS last loaded
// or reported and tells the owner when the user's edits changed it.
//
// Signals: cssChange when the user starts or makes a change; editExit when a
// control was left and the panel's CSS differs from LastCss; editMouseUp
// with a colour edit released (owners open their colour picker on Ctrl+click).
#pragma once
#include <QGroupBox>
#include <QHash>
#include <QList>
#include <functional>
#include <string>

#include "properties/gui/panels/closing_combo.h"
#include "properties/gui/panels/panel_images.h"

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QToolButton;

namespace vlm::props {

class TSettingsGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit TSettingsGroup(const QString &caption, QWidget *parent = nullptr);

  // Gives the list to the caption button and the panel's glyph buttons.
  virtual void SetIl(const PanelImages *images);
  bool minimized() const { return minimized_; }
  bool autoHeight() const { return autoHeight_; }
  void SetAutoHeight(bool value) { autoHeight_ = value; }
  int RestoreHeight() const { return restoreHeight_; }

  void Minimize();
  void Maximize();
  void ToggleClick();
  // The caption bar's height: what a folded panel shows.
  int FoldedHeight() const;
  // The colour edits, for an owner's screen colour pick.
  const QList<QLineEdit *> &ColourEdits() const { return colourEdits_; }

  QToolButton *CaptionButton;
  std::string LastCss;

 signals:
  void cssChange(QObject *panel);
  void editExit(QObject *panel);
  void editMouseUp(QLineEdit *edit, QMouseEvent *event);

 protected:
  // The grid the panel's controls go into, under the caption bar.
  QGridLayout *Grid() const { return grid_; }
  // A caption over or beside a control in the grid.
  QLabel *AddLabel(const QString &text, int row, int column, int columnSpan = 1);
  // A row of its own across the grid, for rows that share no columns; the
  // caller adds its controls, a stretch closes it.
  QHBoxLayout *AddRow(int row);
  // A control with its caption above it, for a row.
  QVBoxLayout *Captioned(const QString &caption, QWidget *control, QLabel **label = nullptr);
  // A drop-down list as wide as `characters` characters.
  ClosingCombo *NewCombo(bool editable, int characters = 8);
  // An edit as wide as `characters` characters of the panel's font, or at
  // least that wide when it stretches.
  QLineEdit *NewEdit(int characters, bool stretches = false);
  // Measures the open height after rows were built, shown or hidden: the
  // restore height takes it, and an open panel opens to it.
  void FitHeight();
  // The panel's CSS as CheckCssChanged compares it.
  void SetCssSource(std::function<std::string()> source) { cssSource_ = std::move(source); }
  // Builds the CSS only when an owner listens to editExit; fires it when the
  // CSS differs from LastCss, which then takes it.
  void CheckCssChanged();
  // The fold rule at the end of a load.
  void ApplyLoadFold(bool found);

  enum Watch { kChangeOnPress = 1, kCheckOnLeave = 2, kReportMouseUp = 4, kLengthKeys = 8 };
  // Wires an inner control's events to the panel's rules.
  void WatchControl(QWidget *control, int watches);
  // A colour edit with its alpha: a complete colour typed while it has the
  // focus updates the swatch and fires cssChange; `emptyAllowed` lets an
  // empty text count as complete.
  void WatchColourEdit(QLineEdit *edit, bool emptyAllowed = false);
  // The glyph button beside a colour edit: picks a colour with the alpha.
  void PickInto(QLineEdit *edit, int &alpha);
  QToolButton *GlyphButton(int image, const QString &hint);
  // Keeps a colour edit's text in lower case, whoever sets it.
  void KeepLowerCase(QLineEdit *edit);
  // A record's colour in a colour edit: "none" when it has none.
  static void ShowColour(QLineEdit *edit, const std::string &colour);
  // The colour a record takes from a colour edit (RecordColour).
  static std::string EditColour(const QLineEdit *edit);

  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  void SetCaptionImage(int image);

  void PlaceCaptionButton();

  QWidget *body_;
  QGridLayout *grid_;
  const PanelImages *il_ = nullptr;
  bool minimized_ = false;
  bool autoHeight_ = false;
  int restoreHeight_ = 0;
  int captionImage_ = kImagePanelOpen;
  std::function<std::string()> cssSource_;
  QHash<QObject *, int> watches_;
  QHash<QToolButton *, int> glyphs_;
  QList<QLineEdit *> colourEdits_;
};

}  // namespace vlm::props
