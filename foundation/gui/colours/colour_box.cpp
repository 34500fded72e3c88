/*
 * Builds a hex box and its button and wires three ways to choose a colour: typing, the dialog and
 * the screen picker. Typing and the dialog set the box through SetColorEdit and then call changed;
 * a screen pick arrives as a signal, after which only changed is called.
 */
#include "foundation/gui/colours/colour_box.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/colours/screen_pick.h"
#include "foundation/gui/dialogs/widget_place.h"

namespace vlm {

ColourBox MakeColourBox(QWidget* parent, const char* boxName, ScreenColourPick& pick,
                        const std::function<void()>& changed) {
  ColourBox made;
  made.box = Named(new QLineEdit(parent), boxName);
  made.box->setToolTip("Color (Hexadecimal value) Click + Ctrl to use color picker");
  made.button = new QPushButton("Select Color", parent);
  made.button->setObjectName(QString(boxName) + "_select");
  made.button->setAutoDefault(false);
  made.row = new QHBoxLayout;
  made.row->addWidget(made.box, 1);
  made.row->addWidget(made.button);
  QLineEdit* box = made.box;
  QObject::connect(box, &QLineEdit::textEdited, box, [box, changed](const QString& text) {
    // Any other length is still being typed, and the swatch keeps its colour meanwhile.
    if (text.size() != 6) return;
    // SetColorEdit writes the text with setText, which emits no textEdited, so this handler
    // doesn't call itself.
    SetColorEdit(box, HtmlToColor(text.toStdString()), true);
    changed();
  });
  QObject::connect(made.button, &QPushButton::clicked, box, [box, changed] {
    int opacity = -1;
    SetColorEdit(box, PickColor(box, ColorEditColor(box), opacity), true);
    changed();
  });
  pick.Watch(box);
  // One picker can watch several boxes and its signal reaches them all, so each handler answers
  // only for its own box.
  QObject::connect(&pick, &ScreenColourPick::colourChanged, box, [box, changed](QLineEdit* picked) {
    if (picked == box) changed();
  });
  return made;
}

}  // namespace vlm
