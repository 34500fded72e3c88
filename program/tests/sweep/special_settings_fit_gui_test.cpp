// On the test's screen (ctest runs it at 1280×720 and at 1366×768), the
// settings tab a special page lends the ribbon fits: a page of every kind
// New Page offers a database site is added, and on each one's tab no caption
// is cut short, no control lies past the tab or over another. And the
// picture dialog's property column shows its panels whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "document/core/document.h"
#include "editor/core/api/position.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/site/dialogs/new_page_steps.h"
#include "program/tests/support/staged_program.h"
#include "program/tests/sweep/control_sweep.h"
#include "program/tests/sweep/controls_fit.h"
#include "program/tests/sweep/one_picture_chooser.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/dialogs/new_page_dialog.h"

namespace vlm {
namespace {

// The kinds of special page whose settings the ribbon shows, as New Page names them.
const QStringList kSpecialKinds = {
    "Online Editable Page", "Blog", "PhotoBlog", "Podcast", "Guestbook", "Request", "Calendar",
    "Newsletter",           "Shop", "Catalog",   "Survey"};

// What the settings tab cuts short, lays past its right edge or one over
// another, tool bar by tool bar, folded ones dropped down.
QStringList SettingsTabFaults(QWidget& tab, const QString& where) {
  QStringList faults;
  for (QWidget* bar : tab.findChildren<QWidget*>(QRegularExpression("^toolbar_"))) {
    if (!bar->isVisible()) continue;
    const QString place = where + "/" + bar->objectName().mid(8);
    const QRect inTab(bar->mapTo(&tab, QPoint(0, 0)), bar->size());
    if (inTab.right() >= tab.width())
      faults << QString("%1 ends at %2, past the tab's %3 px").arg(place).arg(inTab.right() + 1).arg(tab.width());
    faults << testing::GroupControlFaults(*bar, place);
    // A folded tool bar drops its controls down, on the screen and in full.
    auto* unfold = bar->findChild<QToolButton*>("unfold_" + bar->objectName().mid(8));
    if (unfold == nullptr || !unfold->isVisible()) continue;
    unfold->click();
    QApplication::processEvents();
    QWidget* dropDown = QApplication::activePopupWidget();
    if (dropDown == nullptr) {
      faults << place + ": the folded tool bar drops nothing down";
      continue;
    }
    if (const QString off = testing::WindowOffScreen(*dropDown); !off.isEmpty()) faults << place + ": " + off;
    faults << testing::GroupControlFaults(*dropDown, place + " dropped down");
    dropDown->close();
  }
  return faults;
}

TEST(FitsOnScreenSpecialPages, EachSettingsTabAndImageProperties) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings(), true);
  testing::OnePictureChooser chooser(program.root / "ridge.png");
  ASSERT_TRUE(chooser.Written());
  testing::RecordingSink messages;
  QStringList faults, measured;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    window.showMaximized();
    // Most kinds are offered to database sites only, a shop and a catalog to those with a host.
    WebIni()->MYSQL_ENABLED = true;
    WebIni()->MYSQLHOST = "127.0.0.1";
    RibbonBar& ribbon = window.Ribbon();
    auto* pages = ribbon.findChild<QStackedWidget*>("RibbonPages");
    ASSERT_NE(pages, nullptr);
    for (const QString& kind : kSpecialKinds) {
      // New Page adds beside a plain page only; on a busy machine the page
      // just added may still take the selection back, so New Page is tried
      // again when it refused the place.
      QString refused;
      for (int attempt = 0; attempt < 3; ++attempt) {
        MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
        EXPECT_TRUE(QTest::qWaitFor([] {
          const PageTreeNode* node = MainWebTree()->View().Selected();
          return node && node->tag == testing::kSampleIndexPageId;
        })) << kind.toStdString();
        QApplication::processEvents();
        // New Page is filled in once its own loop runs, and confirmed once it
        // allows it; a notice it raises is closed.
        QTimer answer;
        int ticks = 0;
        refused.clear();
        QObject::connect(&answer, &QTimer::timeout, [&] {
          QWidget* modal = QApplication::activeModalWidget();
          if (modal == nullptr) return;
          if (auto* dialog = qobject_cast<Tfrm_web_newpage*>(modal)) {
            if (ticks++ == 0) testing::ChooseNewPage(*dialog, kind, kind + " page");
            if (!testing::PressNewPageOk(*dialog)) {
              if (ticks < 100) return;
              refused = dialog->windowTitle();
            }
          }
          if (modal->isVisible()) modal->close();
        });
        answer.start(20);
        window.findChild<QAction*>("action_file_add")->trigger();
        answer.stop();
        QApplication::processEvents();
        if (refused.isEmpty()) break;
      }
      EXPECT_TRUE(refused.isEmpty()) << kind.toStdString() << ": " << refused.toStdString();
      QWidget* tab = pages->widget(2);
      // Before it, a plain page showed no settings tab.
      if (!tab->objectName().startsWith("advpage") || !ribbon.PageCaption(2).endsWith("ettings")) {
        faults << kind + ": no settings tab after New Page, the ribbon shows " + ribbon.PageCaption(2);
        continue;
      }
      ribbon.SetCurrentIndex(2);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QApplication::processEvents();
      measured << kind + ": " + ribbon.PageCaption(2);
      faults << SettingsTabFaults(*tab, kind + " (" + ribbon.PageCaption(2) + ")");
    }
    WebIni()->MYSQL_ENABLED = false;
    WebIni()->MYSQLHOST.clear();

    // A picture inserted on the index page, then opened by a double click.
    ScopedPort<PictureChooser> chooserSlot{setPictureChooser, chooser};
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    ribbon.SetCurrentIndex(0);
    PageEditorHost& host = *MainPageEditor();
    ASSERT_TRUE(host.Editor().SetCaret({{}, 0, 0}));
    {
      testing::ModalResponder scale;
      scale.Click("btn_Ok");
      window.findChild<QAction*>("act_web_addBitmap")->trigger();
      ASSERT_TRUE(scale.Done());
    }
    const richdoc::Document& doc = host.Editor().document();
    int picture = -1;
    for (int i = 0; i < doc.count() && picture < 0; ++i)
      if (doc.item(i).kind == richdoc::ItemKind::Picture && doc.item(i).text == "ridge.png") picture = i;
    ASSERT_GE(picture, 0);
    ASSERT_TRUE(host.Editor().SetCaret({{}, picture, 0}));
    testing::ModalResponder properties;
    properties.Then([&](QWidget* dialog) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QApplication::processEvents();
      measured << dialog->windowTitle();
      faults << testing::WindowFitFaults(*dialog) << testing::ControlsCut(*dialog);
      testing::ClickButton(dialog, "Cancel");
    });
    emit host.View().doubleClicked(editor::kCodePicture);
    EXPECT_TRUE(properties.Done());
  };
  ASSERT_EQ(RunVellomar(options), 0);
  EXPECT_EQ(measured.size(), kSpecialKinds.size() + 1) << measured.join("\n").toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

}  // namespace
}  // namespace vlm
