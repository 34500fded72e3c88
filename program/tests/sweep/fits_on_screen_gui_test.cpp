// The main window and what its ribbon opens, on the screen the test runs on
// (ctest runs it at 1280×720 and at 1366×768): every ribbon page fits the
// window without two controls of a group overlapping, no caption or check
// box is narrower than its text, no control lower than it needs, the drop-down of a folded group stays on
// the screen, and so does every dialog and tool window a ribbon button
// opens. The same holds with the desktop's font a quarter larger. And every
// dialog and window the control sweep opens (from the ribbon, its folded
// groups, the keys, the page tree's and the page editor's pop-up menus, the
// Widgets bar, and double clicks on the page editor's objects) lies
// on the screen with its buttons, and cuts no caption short, and so does
// every dialog and window the buttons of those dialogs and windows, and the
// manager entries of their presets lists, open (Template import answered
// with an exported page). So do the widget and picture dialogs users found
// cut short. And every dialog class
// of the program, as its source declares them, is met on the sweep's paths,
// but for those listed with their reason.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QRegularExpression>
#include <QFileSystemModel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>
#include <iostream>
#include <map>
#include <vector>

#include "program/tests/sweep/control_sweep.h"
#include "program/tests/sweep/control_sweep_run.h"
#include "program/tests/sweep/controls_fit.h"
#include "program/tests/sweep/dialog_classes.h"
#include "program/tests/sweep/one_picture_chooser.h"
#include "program/tests/sweep/sample_on_screen.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/settings/presets.h"
#include "foundation/testing/fakes.h"
#include "foundation/gui/dialogs/manage_presets_dialog.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "foundation/testing/gui/top_windows.h"
#include "imaging/gui/factory/factory_picture_view.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/launch_fakes.h"
#include "foundation/testing/name_prompts.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/install_ports.h"
#include "site/gui/dialogs/project_dialogs.h"
#include "program/gui/run_vellomar.h"
#include "program/tests/support/staged_program.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/project.h"
#include "templates/tests/import/export_fixture.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

using testing::FitName;

// The controls of one ribbon page that cut their caption short, that lie
// over another control of their group, or that stand outside the page.
QStringList RibbonPageFaults(QWidget& page, const QString& caption) {
  QStringList faults;
  for (auto* group : page.findChildren<RibbonGroup*>()) {
    if (!group->isVisible()) continue;
    const QRect inPage(group->mapTo(&page, QPoint(0, 0)), group->size());
    if (inPage.right() >= page.width())
      faults << QString("%1/%2 ends at %3, past the page's %4 px")
                    .arg(caption, group->objectName().mid(6))
                    .arg(inPage.right() + 1)
                    .arg(page.width());
    faults << testing::GroupControlFaults(*group, caption + "/" + group->objectName().mid(6));
    // A large button says what it does with a picture above its caption; so
    // does a group folded into one. (The template's picture needs the
    // shipped templates, which this run does without.)
    for (const QToolButton* button : group->findChildren<QToolButton*>())
      if (button->isVisible() && button->icon().isNull() && button->objectName() != "ima_TemplateImage" &&
          (button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon || button->text().isEmpty()))
        faults << QString("%1/%2: %3 shows no picture")
                      .arg(caption, group->objectName().mid(6),
                           button->text().isEmpty() ? button->objectName() : button->text());
  }
  return faults;
}

// Presses every ribbon button and menu entry once and names each dialog,
// tool window or tool bar it opens that leaves the screen. Modal dialogs are
// closed by the closer as they show, the rest after the press.
QStringList WhatTheRibbonOpensOffScreen(MainWindow& window, testing::StagedProgram& program) {
  testing::RecordingSink messages;
  testing::ScriptedPrompter questions({}, mrNo);
  testing::ScriptedNamePrompter names;
  testing::RecordingUrlOpener opener;
  testing::RecordingProcessStarter starter;
  testing::DialogCloser dialogs;
  QStringList faults;
  for (const testing::SweptControl& control : testing::RibbonControls(window.Ribbon())) {
    if (testing::LeftAloneBySweeps(control)) continue;
    if (!Project()) OpenProject(program.App() + "data/", "demo", false, false);
    // A press may fold the ribbon away; the next one is made on it unfolded.
    if (QAction* minimise = window.Action("actMinimizeRibbon"); minimise->isChecked()) minimise->trigger();
    window.Ribbon().ShowPage(control.path.section('/', 0, 0));
    const testing::SweptControl shown = control.Opened();
    if (!shown.Usable()) continue;
    const QWidgetList before = QApplication::topLevelWidgets();
    shown.Press(window);
    for (int settle = 0; settle < 3; ++settle) QApplication::processEvents();
    for (const QPointer<QWidget>& top : testing::TopLevelWindows())
      if (top && top->isVisible() && top != &window && !before.contains(top) && !(top->windowFlags() & Qt::ToolTip)) {
        if (const QString off = testing::WindowOffScreen(*top); !off.isEmpty()) faults << control.path + ": " + off;
        top->close();
      }
  }
  for (const QString& off : dialogs.offScreen) faults << off;
  for (const QString& cut : dialogs.clipped) faults << "cut short: " + cut;
  return faults;
}

// The dialogs no path of the sweep can reach, each with its reason.
const std::map<QString, const char*>& UnreachableBySweep() {
  static const std::map<QString, const char*> unreachable = {
      {"Tweb_vl_welcome_frm",
       "opens only as the program starts without a project, before the window the sweep drives exists "
       "(ProjectDialogsGui.StartDialogLabelsAndAnswer)"},
  };
  return unreachable;
}

// Each dialog class of the program that the sweep met no dialog of, unless
// listed above; and each listed one it met after all or that is gone.
QStringList UnreachedDialogClasses(const QSet<QString>& met) {
  const QSet<QString> all = testing::DialogClassesInSource(VLM_SOURCE_DIR);
  QStringList faults;
  for (const QString& name : all)
    if (!met.contains(name) && !UnreachableBySweep().contains(name)) faults << name + ": no path of the sweep opens it";
  for (const auto& [name, reason] : UnreachableBySweep())
    if (!all.contains(name))
      faults << name + ": listed as not reached, but the program has no such dialog class";
    else if (met.contains(name))
      faults << name + ": listed as not reached, yet the sweep opened it";
  faults.sort();
  return faults;
}

class FitsOnScreen : public ::testing::Test {
 protected:
  // Runs the program on the sample, maximised on the test's screen, and
  // collects what does not fit.
  QStringList Faults(double fontScale) {
    return testing::FaultsOnTheSample(
        fontScale, [](MainWindow& window, testing::StagedProgram& program, QStringList& faults) {
          if (const QString off = testing::WindowOffScreen(window); !off.isEmpty()) faults << off;
          auto* pages = window.Ribbon().findChild<QStackedWidget*>("RibbonPages");
          for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            const QString caption = pages->widget(i)->objectName().mid(5);
            faults << RibbonPageFaults(*pages->widget(i), caption);
            // A folded group drops its controls down, on the screen and in full.
            for (auto* unfold : pages->widget(i)->findChildren<QToolButton*>(QRegularExpression("^unfold_"))) {
              if (!unfold->isVisible()) continue;
              unfold->click();
              QApplication::processEvents();
              QWidget* dropDown = QApplication::activePopupWidget();
              if (dropDown == nullptr) {
                faults << caption + "/" + unfold->text() + ": the folded group drops nothing down";
                continue;
              }
              if (const QString off = testing::WindowOffScreen(*dropDown); !off.isEmpty())
                faults << caption + "/" + unfold->text() + ": " + off;
              for (QAbstractButton* button : dropDown->findChildren<QAbstractButton*>())
                if (button->isVisible() && !button->text().isEmpty() && button->width() < button->sizeHint().width())
                  faults << caption + "/" + unfold->text() + ": " + FitName(button) + " is cut short in the drop-down";
              dropDown->close();
            }
          }
          for (QToolBar* bar : window.findChildren<QToolBar*>())
            if (bar->isVisible() && bar->isWindow())
              if (const QString off = testing::WindowOffScreen(*bar); !off.isEmpty()) faults << off;
          faults << WhatTheRibbonOpensOffScreen(window, program);
        });
  }
};

TEST_F(FitsOnScreen, TheMainWindowAndWhatItsRibbonOpens) {
  const QStringList faults = Faults(1.0);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(FitsOnScreen, EveryDialogAndWindowTheControlSweepOpens) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings());
  // The widgets' own dialogs come with the program's plugins.
  fs::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins", fs::copy_options::recursive);
  testing::RecordingSink messages;
  testing::ScriptedPrompter questions({}, mrNo);
  testing::ScriptedNamePrompter names;
  testing::RecordingUrlOpener opener;
  testing::RecordingProcessStarter starter;
  testing::DialogCloser dialogs;
  testing::OnePictureChooser chooser(program.root / "ridge.png");
  ASSERT_TRUE(chooser.Written());
  // The program as shipped, with its templates: their text styles make the
  // sample's links links, whose dialogs show what each link opens.
  program.AddShippedTemplates();
  // Template import is answered with an exported page, converted with the
  // store's shared pictures.
  testing::ExportFixture exported;
  exported.DrawPictures();
  dialogs.AnswerFileChooser("Where is artisteer template index.html?",
                            QString::fromStdString(exported.Export() + "index.html"));
  // A preset the user saved earlier: the Tabs dialog's presets list offers
  // the manager of the user's presets.
  fs::create_directories(program.App() + "presets");
  SavePreset("saved_earlier", "tabs.ini", "", "");
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    window.showMaximized();
    QApplication::processEvents();
    testing::SweepWitnesses witnesses{&window,  MainPageEditor(), program.App() + "data/demo/",
                                      &dialogs, &questions,       &messages,
                                      &names,   &opener,          &starter};
    // New Project and Manage Projects come with the desktop's dialogs, which
    // the sweep answers itself.
    const auto projectCommands = InstallProjectCommands(window);
    // So do the manager of the user's presets and the question for a preset's name.
    const PresetDialogs withoutPresetDialogs = CurrentPresetDialogs();
    InstallPresetDialogs();
    // Every chooser of pictures picks one, so that what opens on a picture opens.
    ScopedPort<PictureChooser> chooserSlot{setPictureChooser, chooser};
    testing::ControlSweep sweep(window, program, witnesses);
    sweep.AddSpecialPages({page_type::kCalendar, page_type::kPhotoblog, page_type::kShop});
    sweep.Prepare();
    dialogs.PressDialogButtons();
    sweep.SweepRibbonAndKeys();
    sweep.SweepPageTree();
    sweep.SweepEditorMenu();
    sweep.SweepWidgetsBar();
    sweep.SweepWithShift({"actNewProject"});
    sweep.SweepVariants();
    sweep.DoubleClickEachObject();
    sweep.SweepSpecialSettings();
    SetPresetDialogs(withoutPresetDialogs);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  QStringList faults = dialogs.misfits;
  faults.removeDuplicates();
  EXPECT_GT(dialogs.seen.size(), 50);
  EXPECT_GT(dialogs.pressedInDialogs.size(), 50) << dialogs.pressedInDialogs.join("\n").toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  const QStringList unreached = UnreachedDialogClasses(dialogs.classes);
  EXPECT_TRUE(unreached.isEmpty()) << unreached.join("\n").toStdString();
}

// What users found cut short on a small screen, opened through the buttons
// they pressed: the Marquee widget's dialog (its title bar above the
// screen), the form widget's editor (its tool bar's captions squeezed), the
// form builder grown for a request form (below the screen), Scale & Crop on
// a 400×300 picture (a pane a third as wide) and the images wizard on a deep
// folder (every folder name cut to "…"). Under a window manager (ctest's
// FitsOnScreen.1366x768.UnderAWindowManager) the picture gallery reopened larger by
// its frame at each opening.
TEST_F(FitsOnScreen, TheWidgetAndPictureDialogsUsersFoundCutShort) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings(), true);
  fs::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins", fs::copy_options::recursive);
  const std::string deep = program.root / "Pictures/Holidays 2024/Mountain bikes/The second day/";
  fs::create_directories(deep);
  const std::string picture = deep + "ridge.png";
  testing::OnePictureChooser chooser(picture);
  ASSERT_TRUE(chooser.Written());
  testing::RecordingSink messages;
  QStringList faults;
  QSize pictureShown;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    window.showMaximized();
    ScopedPort<PictureChooser> chooserSlot{setPictureChooser, chooser};
    WebIni()->LAST_IMAGESFOLDER = deep;  // where the user took pictures from last
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    const auto measure = [&](QWidget* dialog) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      testing::WaitUntilPlaced(*dialog);
      faults << testing::WindowFitFaults(*dialog);
    };
    const auto fromWidgetsBar = [&](const char* button, testing::ModalResponder::Step step) {
      testing::ModalResponder responder;
      responder.Then(std::move(step));
      window.Ribbon().ShowPage("Editing Tools");
      window.findChild<QAction*>("actInsertWidget")->trigger();
      QWidget* bar = QApplication::activePopupWidget();
      ASSERT_NE(bar, nullptr);
      bar->findChild<QToolButton*>(button)->click();
      EXPECT_TRUE(responder.Done()) << button;
    };
    fromWidgetsBar("btn_marquee", [&](QWidget* dialog) {
      measure(dialog);
      testing::ClickButton(dialog, "Cancel");
    });
    {
      testing::FakeKeys keys;  // Shift with Forms: the form widget's own dialog
      keys.Hold(VK_SHIFT);
      fromWidgetsBar("btn_visualforms", [&](QWidget* dialog) {
        testing::ClickButton(dialog, "btn_requestForm");
        measure(dialog);
        testing::ClickButton(dialog, "Cancel");
      });
    }
    // Without Shift, Forms opens the form builder, which the request form grows.
    fromWidgetsBar("btn_visualforms", [&](QWidget* dialog) {
      testing::ClickButton(dialog, "btn_ip_request");
      measure(dialog);
      testing::ClickButton(dialog, "Cancel");
    });
    // The picture gallery reopens at the size it closed with.
    std::vector<QSize> gallerySizes;
    for (int opening = 0; opening < 3; ++opening) {
      testing::ModalResponder responder;
      responder.Then([&](QWidget* dialog) {
        measure(dialog);
        gallerySizes.push_back(dialog->size());
        auto* pane = dialog->findChild<FactoryPicturePane*>();
        if (pane) pictureShown = pane->viewport()->size();
        testing::ClickButton(dialog, "Cancel");
      });
      window.findChild<QAction*>("act_web_addBitmap")->trigger();
      EXPECT_TRUE(responder.Done());
    }
    for (const QSize& size : gallerySizes) {
      if (size != gallerySizes.front())
        faults << QString("the picture gallery reopened at %1x%2 after %3x%4")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(gallerySizes.front().width())
                      .arg(gallerySizes.front().height());
    }
    {
      testing::ModalResponder responder;
      responder.Then([&](QWidget* dialog) {
        // The folder tree fills in as the file system answers.
        auto* tree = dialog->findChild<QTreeView*>("tree_folders");
        ASSERT_NE(tree, nullptr);
        const auto* folders = qobject_cast<const QFileSystemModel*>(tree->model());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
              const QModelIndex shown = folders->index(QString::fromStdString(deep).chopped(1));
              return shown.isValid() && tree->visualRect(shown).intersects(tree->viewport()->rect());
            },
            20000))
            << dialog->windowTitle().toStdString() << " "
            << tree->currentIndex().data(QFileSystemModel::FilePathRole).toString().toStdString();
        measure(dialog);
        testing::ClickButton(dialog, "btnCancel");
      });
      window.findChild<QAction*>("btn_menuslideshow")->trigger();
      EXPECT_TRUE(responder.Done());
    }
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  EXPECT_GE(pictureShown.width(), 400) << "Scale & Crop shows the whole picture";
  EXPECT_GE(pictureShown.height(), 300);
}

// The windows users measured on a small screen, opened by their buttons on
// the sample: the template editor (Styles/Html), the template gallery
// (Select Template) and the Live Pages bar. Each fits, and a picture of the
// screen with it is kept under test-screens/ with its place and size.
TEST_F(FitsOnScreen, TheTemplateEditorGalleryAndLivePagesBarAsShown) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings());
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  QStringList faults, shown;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    window.showMaximized();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    const QRect screen = window.screen()->geometry();
    const QString size = QString("%1x%2").arg(screen.width()).arg(screen.height());
    const auto picture = [&](QWidget& top, const QString& name) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QApplication::processEvents();
      testing::WaitUntilPlaced(top);
      faults << testing::WindowFitFaults(top);
      const QRect at = FrameOnDesktop(top);
      shown << QString("%1: %2 at %3,%4 %5x%6 on %7")
                   .arg(name, top.windowTitle())
                   .arg(at.x())
                   .arg(at.y())
                   .arg(at.width())
                   .arg(at.height())
                   .arg(size);
      testing::SaveTestScreen(window.screen()->grabWindow(0).toImage(), "small-screen-" + size + "-" + name);
    };
    const auto opened = [](const char* name) -> QWidget* {
      QWidget* found = nullptr;
      EXPECT_TRUE(QTest::qWaitFor(
          [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
              if (top->objectName() == name && top->isVisible()) found = top;
            return found != nullptr;
          },
          60000))
          << name;
      return found;
    };
    window.Ribbon().ShowPage("Project Template");
    window.findChild<QAction*>("action_templatestyles")->trigger();
    if (QWidget* editor = opened("frm_templateEditor")) {
      picture(*editor, "template-editor");
      editor->close();
    }
    {
      testing::ModalResponder responder;
      responder.Then([&](QWidget* gallery) {
        picture(*gallery, "gallery");
        testing::ClickButton(gallery, "Cancel");
      });
      window.findChild<QAction*>("action_extra_webtemplate")->trigger();
      EXPECT_TRUE(responder.Done());
    }
    window.Ribbon().ShowPage("Editing Tools");
    window.findChild<QAction*>("actLivePages")->trigger();
    if (QWidget* bar = opened("web_morepages_frm")) {
      picture(*bar, "live-pages");
      bar->close();
    }
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  std::cout << shown.join("\n").toStdString() << std::endl;
  EXPECT_EQ(shown.size(), 3) << shown.join("\n").toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(FitsOnScreen, WithTheDesktopFontAQuarterLarger) {
  const QStringList faults = Faults(1.25);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

}  // namespace
}  // namespace vlm
