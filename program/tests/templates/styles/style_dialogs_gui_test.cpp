// The style dialogs in the running program on the sample: Font Styles from
// the style menu, a group opened by its edit link in the preview, a colour
// set and OK; the project's style file holds it, and a build gives the
// site's style sheet the colour (pages tidy -e clean). List Styles adds a
// style that the Lists menu then offers for the page's text. And Editable
// Images on the sample's banner with a photo from disk, and as a slideshow,
// through to the built page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <map>

#include "foundation/core/colours/colours.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/name_prompts.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "commands/gui/lists/list_styles_dialog.h"
#include "editor/core/edit/editor_core.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/preview_frame/preview_dialog_frame.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/built_page_run.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "templates/gui/template_images/editable_images_form.h"
#include "templates/gui/template_images/slideshow_panel.h"

namespace vlm {
namespace {

// Every style sheet under Folder, one after the other.
std::string AllStyleSheetsUnder(const std::string& folder) {
  std::string sheets;
  if (!std::filesystem::is_directory(folder)) return sheets;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".css") sheets += LoadTextFile(entry.path().string());
  return sheets;
}

// Builds the staged sample with vlm-build; its index and home pages are
// tidy -e clean.
void BuildTheSample(const testing::StagedProgram& program) {
  const std::string project = program.App() + "data/demo/";
  const std::string build = "VELLOMAR_HOME='" + program.App() + "' " + VLM_BUILD_TOOL + " '" + project + "' 2>&1";
  const testing::CommandResult built = testing::RunCommand(build);
  EXPECT_EQ(built.exitCode, 0) << built.output;
  for (const char* page : {"web/index.html", "web/en/home.html"}) {
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + project + page + "\"");
    EXPECT_LT(tidy.exitCode, 2) << page << tidy.output;
  }
}

// Runs the program on Program's copy of the sample with its index page shown,
// opens the style dialog of Action from the style menu, lets Edit work on it
// and presses OK; then Afterwards, with the window still open.
void RunStyleDialog(const testing::StagedProgram& program, const char* action,
                    const std::function<void(QWidget&)>& edit, const std::function<void(MainWindow&)>& afterwards) {
  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    testing::ModalResponder responder;
    responder.Then([&](QWidget* shown) {
      edit(*shown);
      shown->findChild<QPushButton*>("btn_Ok")->click();
    });
    QAction* open = window.findChild<QAction*>(action);
    EXPECT_NE(open, nullptr) << action;
    if (open) open->trigger();
    EXPECT_TRUE(responder.Done());
    EXPECT_TRUE(responder.unanswered.empty());
    afterwards(window);
    window.close();
  };
  EXPECT_EQ(RunVellomar(options), 0);
}

// The style dialog of Action on a staged copy of the sample, then a build
// with vlm-build; answers every style sheet of the built site.
std::string EditStylesAndBuild(const char* action, const std::function<void(props::PreviewDialogFrame&)>& edit) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  RunStyleDialog(
      program, action,
      [&](QWidget& shown) {
        auto* dialog = qobject_cast<props::PreviewDialogFrame*>(&shown);
        ASSERT_NE(dialog, nullptr) << shown.objectName().toStdString();
        edit(*dialog);
      },
      [](MainWindow&) {});

  EXPECT_TRUE(Contains(LoadTextFile(project + "template_user/styles.ini"), "[RIDO2000]"));
  BuildTheSample(program);
  return AllStyleSheetsUnder(project + "web/");
}

// The colour edit of the dialog's font panel, after the item's edit link in the preview.
void SetFontColourOfItem(props::PreviewDialogFrame& dialog, const char* editLink, const char* colour) {
  EXPECT_TRUE(Contains(LoadTextFile(dialog.PreviewFile()), editLink));
  EXPECT_FALSE(dialog.BeforeBrowse(props::PreviewCommandLink(editLink)));
  auto* font = dialog.findChild<props::TFontGroup*>("group_font");
  ASSERT_NE(font, nullptr);
  ASSERT_TRUE(font->isVisibleTo(&dialog));
  SetColorEdit(font->FontColor, HtmlToColor(colour), true);
}

TEST(StyleDialogsGui, FontColourOfTheNormalGroupReachesTheBuiltSite) {
  const std::string sheets = EditStylesAndBuild("act_fontstyles", [](props::PreviewDialogFrame& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Font Styles");
    SetFontColourOfItem(dialog, "?id=0", "336699");
    EXPECT_TRUE(Contains(LoadTextFile(dialog.PreviewFile()), "Editing Style: normal"));
  });
  EXPECT_TRUE(Contains(sheets, "#336699"));
}

// What Font Styles sets for normal text is what a visitor's browser shows
// in the page's content box, although the template's own rule for that box
// comes later in the site's sheet: each property of the font panel, the
// background under it, and the group's link colour and weight.
TEST(StyleDialogsGui, NormalTextOnTheBuiltPageShowsWhatFontStylesSet) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  QString family;
  RunStyleDialog(
      program, "act_fontstyles",
      [&](QWidget& shown) {
        auto* dialog = qobject_cast<props::PreviewDialogFrame*>(&shown);
        ASSERT_NE(dialog, nullptr);
        SetFontColourOfItem(*dialog, "?id=0", "336699");
        auto* font = dialog->findChild<props::TFontGroup*>("group_font");
        const auto choose = [](props::ClosingCombo* list, const QString& item) {
          list->setCurrentIndex(list->findText(item));
          EXPECT_GE(list->currentIndex(), 0) << item.toStdString();
          emit list->closed();
        };
        int georgia = font->FontFamily->findText("Georgia", Qt::MatchStartsWith);
        font->FontFamily->setCurrentIndex(georgia >= 0 ? georgia : 2);
        family = font->FontFamily->currentText().section(',', 0, 0).trimmed();
        emit font->FontFamily->activated(font->FontFamily->currentIndex());
        font->FontSize->setCurrentText("19");
        emit font->FontSize->closed();
        choose(font->LineHeight, "150%");
        choose(font->LetterSpacing, "2px");
        choose(font->TextDecoration, "underline");
        choose(font->FontVariant, "small-caps");
        choose(font->TextTransform, "uppercase");
        SetColorEdit(dialog->findChild<QLineEdit*>("ed_font_bgcolor"), HtmlToColor("ffffcc"), true);
        SetColorEdit(dialog->findChild<QLineEdit*>("ed_url_Color"), HtmlToColor("993300"), true);
        dialog->findChild<QToolButton*>("tb_bold_url")->click();
      },
      [](MainWindow&) {});
  BuildTheSample(program);
  // The text's own computed style; its decoration and background as drawn
  // by the nearest box inside the content box that has one.
  const QString shown = testing::RunOnBuiltIndex(
      project + "web/",
      {{0,
        "(function(){function drawn(e,what,none){for(;e&&e.id!='xm1';e=e.parentElement){"
        "var v=getComputedStyle(e)[what];if(v.indexOf(none)<0)return v;}"
        "return e?getComputedStyle(e)[what]:'';}"
        "var d=[].slice.call(document.querySelectorAll('#xm1 div')).filter(function(e){"
        "return e.textContent.indexOf('small bicycle workshop')>=0&&!e.querySelector('div');})[0];"
        "var a=[].slice.call(document.querySelectorAll('#xm1 a')).filter(function(e){"
        "return e.textContent=='prices';})[0];"
        "if(!d||!a)return 'no text';var s=getComputedStyle(d),l=getComputedStyle(a);"
        "return ['color='+s.color,'size='+s.fontSize,'family='+s.fontFamily,'line='+s.lineHeight,"
        "'spacing='+s.letterSpacing,'variant='+s.fontVariantCaps,'transform='+s.textTransform,"
        "'decoration='+drawn(d,'textDecorationLine','none'),'background='+drawn(d,'backgroundColor','rgba(0, 0, 0, "
        "0)'),"
        "'link='+l.color,'linkweight='+l.fontWeight].join(';');})()"}},
      "/en/home.html");
  std::map<QString, QString> seen;
  for (const QString& pair : shown.split(';')) seen[pair.section('=', 0, 0)] = pair.section('=', 1);
  const std::map<QString, QString> set = {{"color", "rgb(51, 102, 153)"},
                                          {"size", "19px"},
                                          {"line", "28.5px"},
                                          {"spacing", "2px"},
                                          {"variant", "small-caps"},
                                          {"transform", "uppercase"},
                                          {"decoration", "underline"},
                                          {"background", "rgb(255, 255, 204)"},
                                          {"link", "rgb(153, 51, 0)"},
                                          {"linkweight", "700"}};
  for (const auto& [property, value] : set)
    EXPECT_EQ(seen[property], value) << property.toStdString() << " in " << shown.toStdString();
  EXPECT_TRUE(seen["family"].contains(family)) << family.toStdString() << " in " << shown.toStdString();
}

TEST(StyleDialogsGui, HeadingColourOfH1ReachesTheBuiltSite) {
  const std::string sheets = EditStylesAndBuild("act_parastyles", [](props::PreviewDialogFrame& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Paragraph Styles");
    SetFontColourOfItem(dialog, "?id=6", "654321");
    EXPECT_TRUE(Contains(LoadTextFile(dialog.PreviewFile()), "Editing Style: "));
  });
  EXPECT_TRUE(Contains(sheets, "#654321"));
}

TEST(StyleDialogsGui, AnAddedListStyleFormatsThePageAndReachesTheBuiltSite) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  RunStyleDialog(
      program, "act_liststyles",
      [](QWidget& shown) {
        auto* dialog = qobject_cast<ListStylesDialog*>(&shown);
        ASSERT_NE(dialog, nullptr) << shown.objectName().toStdString();
        EXPECT_EQ(dialog->windowTitle(), "List styles");
        EXPECT_TRUE(Contains(LoadTextFile(dialog->PreviewFile()), "add new style"));
        testing::ScriptedNamePrompter names({testing::NameAnswer("Check")});
        EXPECT_FALSE(dialog->BeforeBrowse(props::PreviewCommandLink("?addstyle")));
        ASSERT_TRUE(dialog->Editing()) << "the new style is edited at once";
        EXPECT_TRUE(Contains(LoadTextFile(dialog->PreviewFile()), "Editing Style: Check"));
        // Level 1: square markers outside, on a coloured ground.
        dialog->cmb_type[0]->setCurrentText("Square");
        dialog->cmb_position[0]->setCurrentIndex(1);
        SetColorEdit(dialog->group_ulbg->BgColor, HtmlToColor("ffeecc"), true);
        emit dialog->cmb_type[0]->activated(dialog->cmb_type[0]->currentIndex());
        EXPECT_TRUE(Contains(LoadTextFile(dialog->PreviewFile()), ".ul_5_0{")) << "the preview shows the style";
      },
      [](MainWindow& window) {
        // The Lists menu offers the new style; the page's text takes it.
        auto* lists = window.findChild<QToolButton*>("tb_lists");
        ASSERT_NE(lists, nullptr);
        QAction* check = nullptr;
        for (QAction* entry : lists->menu()->actions())
          if (entry->text() == "Check") check = entry;
        ASSERT_NE(check, nullptr) << "the Lists menu was rebuilt";
        EXPECT_EQ(check->data().toInt(), 5);
        MainPageEditor()->Editor().SelectAll();
        check->trigger();
        window.Action("actBuild")->trigger();
        QApplication::processEvents();
      });

  const std::string lists = LoadTextFile(project + "lists.ini");
  EXPECT_TRUE(Contains(lists, "ListsCount=6")) << lists.substr(0, 300);
  const std::string index = LoadTextFile(project + "web/index.html");
  EXPECT_TRUE(Contains(index, "class=\"ul_5_0\"")) << index;
  const std::string sheets = AllStyleSheetsUnder(project + "web/");
  const size_t rule = sheets.find(".ul_5_0{");
  ASSERT_NE(rule, std::string::npos) << sheets;
  const std::string level1 = sheets.substr(rule, sheets.find('}', rule) + 1 - rule);
  for (const char* part :
       {"#ffeecc", "margin-left:5px;padding: 0 0 0 5px;", "list-style-position:outside;", "list-style-type:square;}"})
    EXPECT_TRUE(Contains(level1, part)) << part << " in " << level1;
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + project + "web/index.html\"");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

// Editable Images on the sample's banner: a photo chosen from disk and
// fitted by the image factory becomes the site's banner background, and the
// built home page shows the headline drawn on it.
TEST(StyleDialogsGui, BannerPhotoFromDiskReachesTheBuiltHeadline) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  testing::TempFolder photos;
  QImage green(800, 150, QImage::Format_RGB32);
  green.fill(QColor(0, 160, 0));
  ASSERT_TRUE(green.save(QString::fromStdString(photos.path() + "harbour.png"), "PNG"));
  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    QAction* open = window.findChild<QAction*>("act_tp_editableimages");
    ASSERT_NE(open, nullptr);
    open->trigger();
    Tfrm_editable_images* form = EditableImagesForm();
    ASSERT_NE(form, nullptr) << "the sample's template has editable images";
    EXPECT_EQ(form->cmb_eimalist->currentText(), "banner");
    testing::ModalResponder responder;
    responder
        .Then([&](QWidget* chooser) {
          auto* files = qobject_cast<QFileDialog*>(chooser);
          ASSERT_NE(files, nullptr) << chooser->metaObject()->className();
          files->setDirectory(QString::fromStdString(photos.path()));
          chooser->findChild<QLineEdit*>("fileNameEdit")->setText("harbour.png");
          QMetaObject::invokeMethod(chooser, "accept");
        })
        .Then([](QWidget* factory) {
          EXPECT_EQ(factory->objectName(), "Tfrm_ImageFactory");
          testing::ClickButton(factory, "btn_Ok");
        });
    form->btn_selectimage->click();
    EXPECT_TRUE(responder.Done());
    EXPECT_TRUE(responder.unanswered.empty());
    EXPECT_TRUE(form->UserPictureActive());
    form->btn_Ok->click();
    window.close();
  };
  EXPECT_EQ(RunVellomar(options), 0);
  EXPECT_TRUE(IsFile(project + "template_user/images/banner.usr"));

  BuildTheSample(program);
  const std::string home = LoadTextFile(project + "web/en/home.html");
  EXPECT_TRUE(Contains(home, "<img src=\"../images/English_headline.jpg\"")) << home;
  const QImage headline(QString::fromStdString(project + "web/images/English_headline.jpg"));
  ASSERT_FALSE(headline.isNull());
  // Right of the site name, where the template's picture has its lighthouse and quay.
  const QColor shown = headline.pixelColor(630, 100);
  EXPECT_GT(shown.green(), 120) << shown.name().toStdString();
  EXPECT_LT(shown.red(), 60) << shown.name().toStdString();
}

// The sample's banner made a slideshow of two slides in Editable Images:
// the built home page carries the slider with both slides, its start script
// and the site's slider script, and the slides are in the site.
TEST(StyleDialogsGui, BannerSlideshowReachesTheBuiltPage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    window.findChild<QAction*>("act_tp_editableimages")->trigger();
    Tfrm_editable_images* form = EditableImagesForm();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->cmb_eimalist->currentText(), "banner");
    form->cmb_eima_mode->setCurrentIndex(1);
    emit form->cmb_eima_mode->activated(1);
    form->panel_slideshow->btn_addSlides->click();
    form->panel_slideshow->ed_slidecaption_uni->setText("Harbour & quay");
    emit form->panel_slideshow->ed_slidecaption_uni->textEdited(form->panel_slideshow->ed_slidecaption_uni->text());
    form->btn_Ok->click();
    window.close();
  };
  EXPECT_EQ(RunVellomar(options), 0);

  BuildTheSample(program);
  const std::string home = LoadTextFile(project + "web/en/home.html");
  EXPECT_TRUE(Contains(home, "<div id=\"wrapeima_banner\"")) << home;
  EXPECT_TRUE(Contains(home, "<img src=\"../images/banner.jpg\" title=\"\" alt=\"\">"));
  EXPECT_TRUE(Contains(home, "<img src=\"../images/banner_2.jpg\" title=\"Harbour &amp; quay\" alt=\"\">"));
  EXPECT_TRUE(Contains(home, "$(\"#eima_banner\").nivoSlider("));
  const size_t jquery = home.find("jquery"), slider = home.find("vlm_slider.js");
  ASSERT_NE(slider, std::string::npos);
  EXPECT_LT(jquery, slider) << "the slider script runs on jQuery";
  for (const char* picture : {"banner.jpg", "banner_2.jpg", "banner.xml"})
    EXPECT_TRUE(IsFile(project + "web/images/" + picture)) << picture;
  EXPECT_TRUE(Contains(AllStyleSheetsUnder(project + "web/"), "#wrapeima_banner .nivo-caption{"));
}

}  // namespace
}  // namespace vlm
