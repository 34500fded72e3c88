/*
 * Translates between CSS background text and a panel of controls, in both directions. LoadFromCss
 * parses the text into the controls, and GetCss gathers them into a TCssBgStyle from which the
 * text is built. What no plain control holds lives in fields: the four gradient stops in Stops,
 * and the two alpha values. User edits end in CheckCssChanged, many of them after a cssChange
 * signal. The hover colour and position have their own load and get methods. SetIl should run
 * before a load, because the combo boxes have no items until then.
 */
#include "properties/gui/panels/background_group.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QVBoxLayout>

#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/text/qt_strings.h"
#include "properties/core/gradient/gradient_markers.h"
#include "properties/core/panels/panel_rules.h"

namespace vlm::props {
namespace {

// Lower case keeps two spellings of one colour, such as "#FFAA00" and "#ffaa00", from giving
// different CSS.
std::string ColourText(const QLineEdit* edit) { return LowerAscii(S(GetColorEditValue(edit))); }

// The colour dialog for one gradient stop, its alpha included.
TCssGradientStep EditGradientStepColor(const TCssGradientStep& step) {
  TCssGradientStep result = step;
  int alpha = step.Alpha;
  // A stop without a colour opens the dialog on white, as there is no text to convert.
  const TColor start = step.Color.empty() ? clWhite : HtmlToColor(step.Color);
  // alpha goes in as the starting value and is read back afterwards. With clNone the stop keeps
  // its colour text, and its position is carried over in both cases.
  const TColor picked = PickColor(nullptr, start, alpha);
  if (picked != clNone) result.Color = LowerAscii(ColorToHtml(picked));
  result.Alpha = alpha;
  return result;
}

}  // namespace

// The order matters: wiring and ResetGradient use the widgets that BuildControls creates, and
// SetHover_on walks hoverPart_, which is filled at the end of BuildControls.
TBackgroundGroup::TBackgroundGroup(QWidget* parent) : TSettingsGroup("BACKGROUND", parent) {
  BuildControls();
  WireControls();
  SetCssSource([this] { return GetCss(false, false); });
  ResetGradient();
  SetHover_on(false);
}

void TBackgroundGroup::BuildControls() {
  BgColor = NewEdit(6);
  BgColor->setToolTip("Background Color");
  ColorButton = GlyphButton(kImagePickColor, "Select Color");
  BgImage = NewEdit(10, true);
  BgImage->setToolTip("Background Image");
  ImageButton = GlyphButton(kImageChooseImage, "Select Background Image");
  RemoveImageButton = GlyphButton(kImageRemoveImage, "Remove Background Image");
  GeneratorButton = GlyphButton(kImageGenerator, "Create Background image with Background Generator");
  QHBoxLayout* colourRow = AddRow(0);
  for (QWidget* w : {static_cast<QWidget*>(BgColor), static_cast<QWidget*>(ColorButton), static_cast<QWidget*>(BgImage),
                     static_cast<QWidget*>(ImageButton), static_cast<QWidget*>(RemoveImageButton),
                     static_cast<QWidget*>(GeneratorButton)})
    colourRow->addWidget(w);

  bgRepeat = NewCombo(false, 9);
  bgPosition = NewCombo(true, 12);
  BgFixed = new QCheckBox("Fixed");
  BgFixed->setToolTip("Make Background Fixed");
  QHBoxLayout* repeatRow = AddRow(1);
  repeatRow->addWidget(bgRepeat);
  repeatRow->addWidget(bgPosition);
  repeatRow->addWidget(BgFixed);
  repeatRow->addStretch();

  BgOrigin = NewCombo(true, 9);
  BgSize = NewCombo(true, 9);
  BgGradient = NewCombo(true, 9);
  QHBoxLayout* gradientRow = AddRow(2);
  gradientRow->addLayout(Captioned("Origin", BgOrigin));
  gradientRow->addLayout(Captioned("Size", BgSize));
  gradientRow->addLayout(Captioned("Gradient", BgGradient));
  gradientRow->addStretch();

  GradientEditor = new TGradientEdit;
  GradientEditor->setFixedHeight(GradientEditor->height());
  GradientMenu = new QMenu(GradientEditor);
  // The number stored with each action is what the context menu handler reads: 1 asks for four
  // steps, 0 for two stops.
  GradientMenu->addAction("2 stops")->setData(0);
  GradientMenu->addAction("4 steps")->setData(1);
  GradientEditor->setContextMenuPolicy(Qt::CustomContextMenu);
  StopColorButton = GlyphButton(kImagePickColor, "Select Color");
  QHBoxLayout* stopRow = AddRow(3);
  stopRow->addWidget(GradientEditor);
  stopRow->addWidget(StopColorButton);
  stopRow->addStretch();

  HoverColor = NewEdit(6);
  HoverColorButton = GlyphButton(kImagePickColor, "Select Hover Color");
  HoverPosition = NewCombo(true, 12);
  QLabel *colourCaption, *positionCaption;
  auto* hoverColour = new QHBoxLayout;
  hoverColour->addWidget(HoverColor);
  hoverColour->addWidget(HoverColorButton);
  auto* hoverColourColumn = new QVBoxLayout;
  hoverColourColumn->setSpacing(0);
  hoverColourColumn->addWidget(colourCaption = new QLabel("Hover Color"));
  hoverColourColumn->addLayout(hoverColour);
  QHBoxLayout* hoverRow = AddRow(4);
  hoverRow->addLayout(hoverColourColumn);
  hoverRow->addLayout(Captioned("Hover Position", HoverPosition, &positionCaption));
  hoverRow->addStretch();
  // The captions are listed beside the inputs so that SetHover_on can hide the hover row without
  // leaving stray labels behind.
  hoverPart_ = {colourCaption, positionCaption, HoverColor, HoverColorButton, HoverPosition};
}

void TBackgroundGroup::WireControls() {
  WatchColourEdit(BgColor);
  WatchColourEdit(HoverColor);
  for (QWidget* w : {static_cast<QWidget*>(BgImage), static_cast<QWidget*>(bgRepeat), static_cast<QWidget*>(bgPosition),
                     static_cast<QWidget*>(BgOrigin), static_cast<QWidget*>(BgSize), static_cast<QWidget*>(BgGradient),
                     static_cast<QWidget*>(HoverPosition)})
    WatchControl(w, kCheckOnLeave);
  connect(ColorButton, &QToolButton::clicked, this, [this] { PickInto(BgColor, BgAlpha); });
  connect(HoverColorButton, &QToolButton::clicked, this, [this] { PickInto(HoverColor, HoverAlpha); });
  connect(ImageButton, &QToolButton::clicked, this, [this] {
    // With no receiver nothing could change the picture, so the click ends here. Otherwise a
    // directly connected receiver has finished when emit returns, and the check below sees the new
    // picture text.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TBackgroundGroup::bgImageClick))) return;
    emit bgImageClick(this);
    CheckCssChanged();
  });
  connect(RemoveImageButton, &QToolButton::clicked, this, [this] {
    if (BgImage->text().isEmpty()) return;
    BgImage->clear();
    CheckCssChanged();
  });
  connect(GeneratorButton, &QToolButton::clicked, this, [this] { emit bGeneratorClick(this); });
  connect(BgFixed, &QCheckBox::clicked, this, [this] { CheckCssChanged(); });
  for (ClosingCombo* c : {bgRepeat, bgPosition, HoverPosition, BgOrigin, BgSize})
    connect(c, &ClosingCombo::closed, this, [this] {
      emit cssChange(this);
      CheckCssChanged();
    });
  // Handled apart from the other combo boxes because the choice also decides whether the stops can
  // be edited. Index 0 stands for no gradient and -1 for no listed item, so both switch the editor
  // off.
  connect(BgGradient, &ClosingCombo::closed, this, [this] {
    EnableGradient(BgGradient->currentIndex() > 0);
    emit cssChange(this);
    CheckCssChanged();
  });
  connect(GradientEditor, &TGradientEdit::posChange, this, [this] { OnStopMoved(); });
  connect(GradientEditor, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // exec returns null when the menu is dismissed, and the stops then stay as they are.
    if (QAction* chosen = GradientMenu->exec(GradientEditor->mapToGlobal(at)))
      OnStopPreset(chosen->data().toInt() == 1);
  });
  connect(StopColorButton, &QToolButton::clicked, this, [this] { OnStopColor(); });
}

void TBackgroundGroup::SetIl(const PanelImages* images) {
  TSettingsGroup::SetIl(images);
  // The base class is given the pointer even when it is null, but the lists are filled only once
  // there are images.
  if (!images) return;
  bgRepeat->FillItems(RepeatItems());
  bgPosition->FillItems(PositionItems());
  HoverPosition->FillItems(PositionItems());
  BgOrigin->FillItems(OriginItems());
  BgSize->FillItems(SizeItems());
  BgGradient->FillItems(GradientItems());
}

void TBackgroundGroup::SetHover_on(bool value) {
  hoverOn_ = value;
  // FitHeight has to come after the visibility changes, so that the height matches the rows now
  // showing.
  for (QWidget* w : hoverPart_) w->setVisible(value);
  FitHeight();
}

void TBackgroundGroup::EnableGradient(bool on) {
  GradientEditor->setEnabled(on);
  StopColorButton->setEnabled(on);
}

// Stops holds the real values and the editor only displays them, so code that replaces Stops as a
// whole calls this afterwards.
void TBackgroundGroup::StopsToEditor() { GradientEditor->SetSteps(Stops[0], Stops[1], Stops[2], Stops[3]); }

void TBackgroundGroup::LoadFromCss(const std::string& css) {
  TCssBgStyle bg;
  const bool found = ParseCssBackground(css, bg, false);
  BgImage->setText(Q(bg.Image));
  ShowColour(BgColor, bg.Color);
  bgRepeat->ShowValue(Q(bg.Repeat));
  bgPosition->ShowValue(Q(bg.Position));
  BgFixed->setChecked(LowerAscii(Trim(bg.Attachment)) == "fixed");
  // findText gives -1 for an origin that is not in the list; max turns that into 0, the first
  // item, so an unlisted origin is not kept.
  BgOrigin->setCurrentIndex(std::max(0, BgOrigin->findText(Q(bg.Origin), Qt::MatchExactly)));
  BgSize->ShowValue(Q(bg.Size));
  if (!bg.GradientType.empty()) {
    BgGradient->ShowValue(Q(bg.GradientType));
    Stops = {bg.Step1, bg.Step2, bg.Step3, bg.Step4};
    // The index is tested after ShowValue, so the editor opens only if the gradient type matched
    // an item beyond the first.
    EnableGradient(BgGradient->currentIndex() > 0);
    StopsToEditor();
  } else {
    ResetGradient();
  }
  // Must precede GetCss, which reads BgAlpha; otherwise LastCss would carry the previous style's
  // alpha.
  BgAlpha = bg.Alpha;
  // Taken from the controls and not from the incoming text, whose spelling may differ from what
  // the panel writes for the same style.
  LastCss = GetCss(false, false);
  ApplyLoadFold(found);
}

// The second argument is ignored. Numbers of stops and their colours are written only while a
// gradient is chosen, yet Stops keeps them, so switching the gradient off and on again brings them
// back.
std::string TBackgroundGroup::GetCss(bool longhand, bool) const {
  TCssBgStyle bg;
  bg.Color = ColourText(BgColor);
  bg.Image = S(BgImage->text());
  bg.Repeat = S(bgRepeat->currentText());
  bg.Position = S(bgPosition->currentText());
  bg.Origin = S(BgOrigin->currentText());
  bg.Size = S(BgSize->currentText());
  bg.Attachment = BgFixed->isChecked() ? "fixed" : "";
  bg.Alpha = BgAlpha;
  if (BgGradient->currentIndex() > 0) {
    bg.GradientType = S(BgGradient->currentText());
    bg.Step1 = Stops[0];
    bg.Step2 = Stops[1];
    bg.Step3 = Stops[2];
    bg.Step4 = Stops[3];
  }
  return BuildCssGradient(bg, longhand);
}

void TBackgroundGroup::LoadHoverFromCss(const std::string& css) {
  TCssBgStyle bg;
  ParseCssBackgroundColorPos(css, bg);
  ShowColour(HoverColor, bg.HoverColor);
  HoverPosition->ShowValue(Q(bg.HoverPosition));
  HoverAlpha = bg.HoverAlpha;
  LastHoverCss = GetHoverCss(false);
}

std::string TBackgroundGroup::GetHoverCss(bool longhand) const {
  // Only the hover members are filled; the rest keep their defaults, so the ordinary background
  // does not enter this text.
  TCssBgStyle bg;
  bg.HoverColor = ColourText(HoverColor);
  bg.HoverPosition = S(HoverPosition->currentText());
  bg.HoverAlpha = HoverAlpha;
  return BuildCssGradient(bg, longhand);
}

// Sets the fields alone: no signal is sent and LastCss is not renewed.
void TBackgroundGroup::ResetAlpha() {
  BgAlpha = 100;
  HoverAlpha = 100;
}

void TBackgroundGroup::ResetGradient() {
  // The constructor calls this before SetIl has filled the list, when there is no item 0 to
  // select.
  BgGradient->setCurrentIndex(BgGradient->count() > 0 ? 0 : -1);
  // The typed text is separate from the index, so it is cleared on its own. GetCss goes by the
  // index and leaves the gradient out.
  if (BgGradient->isEditable()) BgGradient->setEditText("");
  Stops = DefaultGradientSteps();
  EnableGradient(false);
  StopsToEditor();
}

void TBackgroundGroup::SetRepeatText(const std::string& value) { bgRepeat->ShowValue(Q(RepeatFromParameter(value))); }

void TBackgroundGroup::SetPositionText(const std::string& value) {
  bgPosition->ShowValue(Q(PositionFromParameter(value)));
}

void TBackgroundGroup::OnStopMoved() {
  const int stop = GradientEditor->SelectedStop();
  // The editor counts stops from 1 and the array from 0, so moving stop 3 updates Stops[2]. Only
  // the position is taken from the bar; colour and alpha stay.
  Stops[stop - 1].Position = StopPercent(GradientEditor->Bar()->ColorPos(stop));
  emit cssChange(this);
  CheckCssChanged();
}

void TBackgroundGroup::OnStopPreset(bool fourSteps) {
  if (fourSteps)
    MakeFourSteps(Stops);
  else
    MakeTwoStops(Stops);
  // The presets rewrite Stops in place, so the editor is refreshed before listeners hear of the
  // change.
  StopsToEditor();
  emit cssChange(this);
  CheckCssChanged();
}

void TBackgroundGroup::OnStopColor() {
  // A reference, so the assignment below writes straight into Stops.
  TCssGradientStep& step = Stops[GradientEditor->SelectedStop() - 1];
  step = EditGradientStepColor(step);
  // Colours are enough here, since picking one leaves the stop's position as it was.
  GradientEditor->SetColors(Stops[0], Stops[1], Stops[2], Stops[3]);
  emit cssChange(this);
  CheckCssChanged();
}

}  // namespace vlm::props
