// The background panel and the gradient stop editor, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/panels/background_group.h"

namespace vlm::props {
namespace {

// Shortens the gradient tests: the middle value is the same 100 for every stop, and only colour
// and position vary.
TCssGradientStep Step(const char *colour, int position) { return {colour, 100, position}; }

TEST(BackgroundGroup, LoadsAShorthandAndWritesItBack) {
  testing::GuiApplication();
  TBackgroundGroup panel;
  // The repeat and position lists are filled by this call, so it comes before loading any CSS that
  // chooses from them.
  panel.SetIl(&DefaultPanelImages());
  panel.LoadFromCss("background: #ff0000 url(images/a.png) no-repeat fixed top left;");
  EXPECT_EQ(panel.BgColor->text().toLower(), "ff0000");
  EXPECT_EQ(panel.BgImage->text(), "images/a.png");
  EXPECT_EQ(panel.bgRepeat->currentText(), "no-repeat");
  EXPECT_EQ(panel.bgPosition->currentText(), "top left");
  EXPECT_TRUE(panel.BgFixed->isChecked());
  EXPECT_EQ(panel.GetCss(), "background: #ff0000 url(images/a.png) no-repeat fixed top left;");
  EXPECT_EQ(panel.LastCss, panel.GetCss());

  // Loaded into the same panel, so the earlier "no-repeat" and "top left" must give way and not
  // linger.
  panel.LoadFromCss(
      "background-image: url(b.png); background-repeat: round; "
      "background-position: 10px 20px;");
  EXPECT_EQ(panel.bgRepeat->currentText(), "") << "a repeat not in the list";
  EXPECT_EQ(panel.bgPosition->currentText(), "10px 20px") << "a position not in the list, as typed";

  // The setters treat odd input in their own way: "%20" is read as a blank, an empty position
  // becomes "left", and an unknown repeat becomes "no-repeat", where LoadFromCss above left the
  // box empty.
  panel.SetPositionText("top%20left");
  EXPECT_EQ(panel.bgPosition->currentText(), "top left");
  panel.SetPositionText("");
  EXPECT_EQ(panel.bgPosition->currentText(), "left");
  panel.SetRepeatText("sideways");
  EXPECT_EQ(panel.bgRepeat->currentText(), "no-repeat");
}

TEST(BackgroundGroup, WithoutImagesItsListsStayEmpty) {
  testing::GuiApplication();
  TBackgroundGroup panel;
  EXPECT_EQ(panel.bgRepeat->count(), 0);
  panel.SetIl(&DefaultPanelImages());
  EXPECT_EQ(panel.bgRepeat->count(), 4);
  EXPECT_EQ(panel.bgPosition->count(), 12);
  // The gradient kinds are chosen by index elsewhere, as in the stops test below, so the place of
  // an entry matters as well as its text.
  EXPECT_EQ(panel.BgGradient->itemText(5), "radial");
}

TEST(BackgroundGroup, HoverPartAndHeights) {
  testing::GuiApplication();
  TBackgroundGroup panel;
  panel.SetIl(&DefaultPanelImages());
  const int withoutHover = panel.height();
  EXPECT_TRUE(panel.HoverColor->isHidden());
  // Folding comes first, so that switching the hover part on has to leave the folded height alone
  // and raise only the height to return to.
  panel.Minimize();
  panel.SetHover_on(true);
  EXPECT_EQ(panel.height(), panel.FoldedHeight());
  EXPECT_GT(panel.RestoreHeight(), withoutHover);
  panel.Maximize();
  EXPECT_EQ(panel.height(), panel.RestoreHeight());
  // The panel itself is not shown here, so isVisible would be false in any case; isHidden tells
  // whether the control was hidden on its own account.
  EXPECT_FALSE(panel.HoverColor->isHidden());

  panel.LoadHoverFromCss("background: #00ff00; background-position: top;");
  EXPECT_EQ(panel.HoverColor->text().toLower(), "00ff00");
  EXPECT_EQ(panel.HoverPosition->currentText(), "top");
  EXPECT_EQ(panel.GetHoverCss(), "background: #00ff00;background-position: top;");
  EXPECT_EQ(panel.LastHoverCss, panel.GetHoverCss());
}

TEST(BackgroundGroup, GradientStopsFollowTheEditor) {
  testing::GuiApplication();
  TBackgroundGroup panel;
  panel.SetIl(&DefaultPanelImages());
  panel.LoadFromCss("background: #ffffff;");
  EXPECT_FALSE(panel.GradientEditor->isEnabled());
  EXPECT_FALSE(panel.StopColorButton->isEnabled());

  // Setting the index opens no list, so the closed signal is sent by hand to stand for the end of
  // a user's choice.
  panel.BgGradient->setCurrentIndex(2);  // vertical
  emit panel.BgGradient->closed();
  EXPECT_TRUE(panel.GradientEditor->isEnabled());
  const std::string gradient = panel.GetCss();
  EXPECT_NE(gradient.find("linear-gradient"), std::string::npos) << gradient;

  // Watching starts after the gradient was chosen, so only the move of the stop is counted.
  QSignalSpy changes(&panel, &TSettingsGroup::cssChange);
  // The bar runs from 0 to 255 and the stops from 0 to 100: 128 × 100 / 255 is 50.2, kept as 50.
  // Bar stops count from 1, so stop 1 is Stops[0].
  panel.GradientEditor->Bar()->SetColorPos(1, 128);
  emit panel.GradientEditor->posChange(panel.GradientEditor);
  EXPECT_EQ(panel.Stops[0].Position, 50);
  EXPECT_EQ(changes.count(), 1);

  panel.BgGradient->setCurrentIndex(0);
  emit panel.BgGradient->closed();
  EXPECT_FALSE(panel.GradientEditor->isEnabled());
  EXPECT_EQ(panel.GetCss(), "background: #ffffff;") << "the empty item writes no gradient";
}

TEST(GradientEdit, ShowsTheStopsAndKeepsMarkersInOrder) {
  testing::GuiApplication();
  TGradientEdit editor;
  editor.show();
  // An empty colour and "none" both mean an unused stop, so markers 2 and 3 are hidden although
  // they have positions.
  editor.SetSteps(Step("ffffff", 0), Step("", 45), Step("none", 55), Step("000000", 100));
  EXPECT_TRUE(editor.Marker(2)->isHidden());
  EXPECT_TRUE(editor.Marker(3)->isHidden());
  EXPECT_EQ(editor.Bar()->Color(1), clWhite);
  EXPECT_EQ(editor.Bar()->ColorPos(4), 255);
  EXPECT_EQ(editor.Bar()->Pattern().pixel(0, 0), QColor(Qt::white).rgb());
  EXPECT_EQ(editor.Bar()->Pattern().pixel(255, 0), QColor(Qt::black).rgb());

  // Colours come with and without "#", and stop 3 lies before stop 2. On the 256 pixel scale 20 %
  // is 255 × 0.2 = 51 and 80 % is 204, the two pixels read below.
  editor.SetSteps(Step("#FF0000", 0), Step("00ff00", 80), Step("0000ff", 20), Step("000000", 120));
  EXPECT_EQ(editor.Bar()->ColorPos(4), 255) << "120 % is taken as 100 %";
  EXPECT_EQ(editor.Bar()->Color(1), RGBToColor(255, 0, 0));
  EXPECT_EQ(editor.Bar()->Pattern().pixel(51, 0), QColor(0, 0, 255).rgb()) << "stop 3 at 20 % comes first";
  EXPECT_EQ(editor.Bar()->Pattern().pixel(204, 0), QColor(0, 255, 0).rgb());

  // Drag stop 1: it cannot pass stop 2, its next stop, then goes a bit right.
  QSignalSpy moved(&editor, &TGradientEdit::posChange);
  QLabel *marker = editor.Marker(1);
  // The x is in the marker's own coordinates. A release names no held button, as Qt gives the
  // state after the event, and sendEvent returns only once the event is handled, so each step can
  // be checked at once.
  auto send = [&](QEvent::Type type, int x) {
    QMouseEvent event(type, QPointF(x, 4), marker->mapToGlobal(QPointF(x, 4)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(marker, &event);
  };
  send(QEvent::MouseButtonPress, 4);
  EXPECT_EQ(editor.SelectedStop(), 1);
  // Stop 2 at 80 % lies about 157 pixels along a way of 196, so a move of 170 would pass it and is
  // refused as a whole, not cut short.
  send(QEvent::MouseMove, 4 + 170);
  EXPECT_EQ(marker->x(), 0) << "past stop 2 at " << editor.Marker(2)->x();
  // The marker was grabbed at 4, so 4 + 20 moves it by 20 from where it still stands.
  send(QEvent::MouseMove, 4 + 20);
  EXPECT_EQ(marker->x(), 20);
  // The marker has moved along, so the grabbed point is at 4 again and the release adds no further
  // move.
  send(QEvent::MouseButtonRelease, 4);
  EXPECT_EQ(moved.count(), 1);
  EXPECT_EQ(editor.Bar()->ColorPos(1), 26);  // 20 / 196 × 255
}

}  // namespace
}  // namespace vlm::props
