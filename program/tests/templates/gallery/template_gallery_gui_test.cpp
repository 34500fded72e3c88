// Project Template ▸ Select Template in the running program on the sample:
// the gallery lists the shipped template's styles, OK on another style
// installs it and the ribbon shows its picture, the project's settings and
// history say so, and a build puts the pages into the new style (tidy -e
// clean). Its Import Template button, answered with the hand-written export,
// puts a template into the store that the gallery then shows chosen, and the
// build frames the pages with the exported page. With no template server the
// gallery shows each installed style by its own picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "editor/core/edit/editor_core.h"
#include "editor/core/styles/style_groups.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/colours/qt_color.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "program/tests/support/watched_page.h"
#include "program/tests/support/staged_program.h"
#include "site/core/tree/web_tree.h"
#include "templates/tests/import/export_fixture.h"

namespace vlm {
namespace {

// The style sheets a page links, read from the web folder.
std::string LinkedStyleSheets(const std::string& webFolder, const std::string& page) {
  std::string sheets;
  for (std::size_t at = page.find("<link"); at != std::string::npos; at = page.find("<link", at + 1)) {
    const std::size_t end = page.find('>', at);
    const std::string tag = page.substr(at, end - at);
    const std::size_t href = tag.find("href=\"");
    if (href == std::string::npos || tag.find("stylesheet") == std::string::npos) continue;
    const std::string address = tag.substr(href + 6, tag.find('"', href + 6) - href - 6);
    sheets += LoadTextFile(webFolder + address);
  }
  return sheets;
}

void ChooseInCombo(QWidget* dialog, const char* name, const QString& text) {
  auto* combo = dialog->findChild<QComboBox*>(name);
  ASSERT_NE(combo, nullptr) << name;
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << name << " has no " << text.toStdString();
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// Runs the program on the staged sample and presses Select Template; Script
// answers the gallery and the dialogs it opens. Then Afterwards, with the window still open.
void RunSelectTemplate(const std::function<void(testing::ModalResponder&)>& script,
                       const std::function<void(MainWindow&)>& afterwards) {
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    QAction* select = window.findChild<QAction*>("action_extra_webtemplate");
    ASSERT_NE(select, nullptr);
    testing::ModalResponder responder;
    script(responder);
    select->trigger();
    EXPECT_TRUE(responder.Done());
    for (const testing::SeenDialog& left : responder.unanswered)
      ADD_FAILURE() << "unanswered: " << left.title.toStdString() << " " << left.text.toStdString();
    afterwards(window);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

testing::CommandResult BuildSample(const testing::StagedProgram& program) {
  return testing::RunCommand("VELLOMAR_HOME='" + program.App() + "' " + VLM_BUILD_TOOL + " '" + program.App() +
                             "data/demo/' 2>&1");
}

void ExpectTidyClean(const std::string& page) {
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + page + "\"");
  EXPECT_LT(tidy.exitCode, 2) << page << "\n" << tidy.output;
}

TEST(TemplateGalleryGui, ChoosingAnotherStyleInstallsItAndTheBuildUsesIt) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  // The style's picture, shown on the ribbon once the style is installed.
  QImage shot(400, 237, QImage::Format_RGB32);
  shot.fill(QColor(15, 20, 27));
  ASSERT_TRUE(shot.save(QString::fromStdString(program.App() + "webtemplates/vandel21/v5/screenshot.jpg"), "JPG"));
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  RunSelectTemplate(
      [](testing::ModalResponder& responder) {
        responder.Then([&](QWidget* gallery) {
          EXPECT_EQ(gallery->windowTitle(), "Web Template");
          ChooseInCombo(gallery, "cmb_templates", "vandel21");
          ChooseInCombo(gallery, "cmb_TempStyles", "v5");
          auto* ok = gallery->findChild<QPushButton*>("btn_Ok");
          ASSERT_NE(ok, nullptr);
          EXPECT_EQ(ok->text(), "Ok");
          ok->click();
        });
      },
      [](MainWindow& window) {
        EXPECT_EQ(WebIni()->WEBDEFTEMPLATESTYLE, "v5");
        auto* picture = window.findChild<QToolButton*>("ima_TemplateImage");
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->icon().isNull());
      });

  EXPECT_NE(LoadTextFile(project + "web.ini").find("WEBDEFTEMPLATESTYLE=v5"), std::string::npos);
  const std::string history = LoadTextFile(project + "history.txt");
  EXPECT_NE(history.find("template"), std::string::npos) << history;
  EXPECT_NE(history.find("vandel21/v5"), std::string::npos) << history;

  const testing::CommandResult built = BuildSample(program);
  ASSERT_EQ(built.exitCode, 0) << built.output;
  const std::string index = project + "web/index.html";
  EXPECT_NE(LinkedStyleSheets(project + "web/", LoadTextFile(index)).find("background-color:#0f141b"),
            std::string::npos);
  ExpectTidyClean(index);
}

// What a script in the gallery's page answers, "" when it gives no answer in time.
QString AskGalleryPage(QWidget* gallery, const QString& script) {
  auto* view = gallery->findChild<QWebEngineView*>();
  if (!view) return "no browser";
  auto answer = std::make_shared<std::optional<QString>>();
  view->page()->runJavaScript(script, [answer](const QVariant& value) { *answer = value.toString(); });
  testing::WaitForLoad([&] { return answer->has_value(); });
  return answer->value_or("");
}

// With no template server (none listens where the staged program looks), the
// gallery opened from the ribbon shows each installed style by its own
// picture, loaded in the gallery's page, and does not say the server is down.
TEST(TemplateGalleryGui, WithoutNetworkEachInstalledStyleShowsItsPicture) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  // Each thumbnail's title and whether its picture loaded, once the page and its pictures are done.
  const QString pictures =
      "(function(){var shown=document.querySelectorAll('img#large, img.draggable');"
      "if(document.readyState!='complete'||shown.length<2)return '';"
      "var out=[];for(var i=0;i<shown.length;i++){var p=shown[i];if(!p.complete)return '';"
      "out.push((p.title||p.id)+'='+(p.naturalWidth>0));}"
      "return out.join(',')+(document.body.innerText.indexOf('cannot be reached')<0?'':' offline');})()";
  // The strip of styles shows a whole thumbnail beside the large picture, and
  // the links under it lie inside the page's window.
  const QString layout =
      "(function(){var strip=document.getElementById('variations').getBoundingClientRect();"
      "var links=document.querySelectorAll('#current a');var last=links[links.length-1].getBoundingClientRect();"
      "var out=[];if(strip.width<96)out.push('the strip of styles is '+Math.round(strip.width)+' px wide');"
      "if(last.right>window.innerWidth||last.bottom>window.innerHeight)"
      "out.push('add to favourites ends at '+Math.round(last.right)+','+Math.round(last.bottom)+' in '+"
      "window.innerWidth+'x'+window.innerHeight);return out.join('; ')||'fits';})()";
  QString shown, fits;
  RunSelectTemplate(
      [&](testing::ModalResponder& responder) {
        responder.Then([&](QWidget* gallery) {
          ChooseInCombo(gallery, "cmb_templates", "vandel21");
          testing::WaitForLoad([&] { return !(shown = AskGalleryPage(gallery, pictures)).isEmpty(); });
          fits = AskGalleryPage(gallery, layout);
          testing::ClickButton(gallery, "btn_Cancel");
        });
      },
      [](MainWindow&) {});
  EXPECT_EQ(shown.toStdString(), "large=true,vandel21/v4=true,vandel21/v5=true");
  EXPECT_EQ(fits.toStdString(), "fits");
}

// The colour most of the editor's window shows.
QColor EditorBackground(editor::PageEditorView& view) {
  const QImage shot = view.viewport()->grab().toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y)];
  const auto most =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == counts.end() ? QColor() : QColor(most->first);
}

// "rgb(1, 2, 3)" or "rgba(1, 2, 3, 1)" as the browser reports a computed colour.
QColor CssRgb(const QString& text) {
  const QStringList parts = QString(text).remove(QRegularExpression("[^0-9,.]")).split(',');
  return parts.size() < 3 ? QColor() : QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

constexpr int kHomePage = 24;  // en/home.html, framed by the template's content box

// A link the editor writes under the light style, then the dark style chosen
// in the gallery: the editor shows the page on the dark background at once
// with every text readable, and on the built site every link of the page's
// content is readable on what lies behind it.
TEST(TemplateGalleryGui, TheDarkStyleChosenInTheGalleryIsReadableInTheEditorAndOnTheSite) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(kHomePage);
    QApplication::processEvents();
    PageEditorHost& host = *MainPageEditor();
    editor::EditorCore& editor = host.Editor();
    int item = 0;
    while (item < editor.document().count() && editor.document().item(item).text.find("harbour") == std::string::npos)
      ++item;
    ASSERT_LT(item, editor.document().count());
    const int offset = static_cast<int>(editor.document().item(item).text.find("harbour")) + 1;
    ASSERT_TRUE(editor.SetCaret({{}, item, offset}));
    {
      testing::ModalResponder responder;
      responder
          .Then([](QWidget* dialog) {
            auto* url = dialog->findChild<QLineEdit*>("ed_properties_url_uni");
            ASSERT_NE(url, nullptr);
            url->setText("https://example.org/");
          })
          .Click("btnOk");
      window.findChild<QAction*>("act_toolbar_url")->trigger();
      EXPECT_TRUE(responder.Done());
    }
    {
      testing::ModalResponder responder;
      responder.Then([](QWidget* gallery) {
        ChooseInCombo(gallery, "cmb_templates", "vandel21");
        ChooseInCombo(gallery, "cmb_TempStyles", "v5");
        testing::ClickButton(gallery, "btn_Ok");
      });
      window.findChild<QAction*>("action_extra_webtemplate")->trigger();
      EXPECT_TRUE(responder.Done());
    }
    QApplication::processEvents();
    ASSERT_EQ(WebIni()->WEBDEFTEMPLATESTYLE, "v5");
    const QColor background = EditorBackground(host.View());
    EXPECT_LT(background.lightnessF(), 0.25) << background.name().toStdString();
    bool linked = false;
    const richdoc::StyleSheet& sheet = *editor.document().styles();
    editor.document().Walk([&](const richdoc::Document&, const richdoc::Item& text, int) {
      if (text.kind != richdoc::ItemKind::Text || text.text.empty()) return;
      linked = linked || text.tag.find("example") != std::string::npos;
      const QColor shown(ToQColor(editor::ShownTextColour(sheet, sheet.Text(text.textStyle))));
      EXPECT_GE(testing::Contrast(shown, background), 4.5)
          << text.text << ": " << shown.name().toStdString() << " on " << background.name().toStdString();
    });
    EXPECT_TRUE(linked);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  const testing::CommandResult built = BuildSample(program);
  ASSERT_EQ(built.exitCode, 0) << built.output;
  // Each link of the content box: its text, its colour and the colour behind it.
  testing::PhpServer server(project + "web/");
  QWebEnginePage page(&browser::BrowserProfile());
  bool loaded = false, answered = false;
  QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
  page.load(QUrl(QString::fromStdString(server.Url("/en/home.html"))));
  ASSERT_TRUE(testing::WaitForLoad([&] { return loaded; }));
  QString links;
  page.runJavaScript(
      "(function(){var out=[];var links=document.querySelectorAll('#xm1 a');"
      "for(var i=0;i<links.length;i++){var e=links[i],behind='';"
      "while(e&&!behind){var c=getComputedStyle(e).backgroundColor;"
      "if(c!='transparent'&&c!='rgba(0, 0, 0, 0)')behind=c;e=e.parentElement;}"
      "out.push(links[i].textContent.trim()+'='+getComputedStyle(links[i]).color+'/'+behind);}"
      "return out.join(';');})()",
      [&](const QVariant& value) {
        links = value.toString();
        answered = true;
      });
  ASSERT_TRUE(testing::WaitForLoad([&] { return answered; }));
  EXPECT_TRUE(links.contains("harbour=")) << links.toStdString();
  for (const QString& link : links.split(';', Qt::SkipEmptyParts)) {
    const QStringList colours = link.section('=', 1).split('/');
    ASSERT_EQ(colours.size(), 2) << link.toStdString();
    EXPECT_GE(testing::Contrast(CssRgb(colours[0]), CssRgb(colours[1])), 4.5) << link.toStdString();
  }
}

QString CurrentText(QWidget* dialog, const char* combo) {
  auto* box = dialog->findChild<QComboBox*>(combo);
  return box ? box->currentText() : QString("no ") + combo;
}

// The built page's navigation element, read as XML: every list item it opens is closed in its own list.
void ExpectWellNestedNavigation(const std::string& page, const char* kind) {
  const std::size_t start = page.find("<nav class=\"art-nav\">");
  const std::size_t end = page.find("</nav>", start);
  ASSERT_NE(end, std::string::npos) << kind;
  const std::string nav = page.substr(start, end + 6 - start);
  pugi::xml_document xml;
  EXPECT_TRUE(xml.load_string(nav.c_str())) << kind << ": the menu lists nest badly\n" << nav;
}

// The export's menus decide the menu kind of the imported template; each kind frames the built pages with the
// site's menus in the exported lists.
struct ImportedMenus {
  const char* kind;
  bool horizontal, vertical;
  // In the Workshop menu's page "Prices": the exported list, and what it holds in this order.
  const char* list;
  std::vector<std::string> holds;
};

TEST(TemplateImportGui, ImportedTemplateIsChosenInstalledAndFramesTheBuiltPages) {
  testing::GuiApplication();
  const ImportedMenus rows[] = {
      {"horizontal only", true, false, "<ul class=\"art-hmenu\"><!--mmenu-->", {"href=\"../en/prices.html\""}},
      // The bar lists the menus, the vertical list the pages of the shown one.
      {"both",
       true,
       true,
       "<ul class=\"art-hmenu\"><!--mmenu-->",
       {">Workshop</a></li>", "<ul class=\"art-vmenu\"><!--smenu-->", "Wheel building</a>", ">Prices</a>"}},
      // One list: each menu's pages inside its item, a sub-page inside its page's.
      {"vertical only",
       false,
       true,
       "<ul class=\"art-vmenu\"><!--mmenu-->",
       {">Start</a></li>", ">Workshop</a><ul>", ">Repairs</a><ul class=\"active\">", ">Wheel building</a></li>",
        "</ul></li>", ">Prices</a></li>", "</ul></li>", ">About us</a><ul>"}},
  };
  for (const ImportedMenus& row : rows) {
    SCOPED_TRACE(row.kind);
    testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
    program.AddShippedTemplates();
    testing::ExportFixture fixture;
    fixture.DrawPictures();
    fixture.WriteExportFile("index.html", fixture.PageWithMenus(row.horizontal, row.vertical));
    const std::string project = program.App() + "data/demo/";
    const std::string stored = program.App() + "webtemplates/artisteer/demoimport/";

    RunSelectTemplate(
        [&](testing::ModalResponder& responder) {
          responder
              .Then([&](QWidget* gallery) {
                auto* import = gallery->findChild<QPushButton*>("AdvGlowButton1");
                ASSERT_NE(import, nullptr);
                ASSERT_TRUE(import->isVisible());
                import->click();  // returns once the import ended
                EXPECT_EQ(CurrentText(gallery, "cmb_templates").toLower(), "artisteer");
                EXPECT_EQ(CurrentText(gallery, "cmb_TempStyles"), "demoimport");
                testing::ClickButton(gallery, "btn_Ok");
              })
              .Then([&](QWidget* chooser) {
                auto* files = qobject_cast<QFileDialog*>(chooser);
                ASSERT_NE(files, nullptr) << chooser->metaObject()->className();
                files->setDirectory(QString::fromStdString(fixture.Export()));
                chooser->findChild<QLineEdit*>("fileNameEdit")->setText("index.html");
                QMetaObject::invokeMethod(chooser, "accept");
              })
              .Then([](QWidget* dialog) {
                EXPECT_EQ(dialog->windowTitle(), "Artiseer Template Import");
                testing::SetEditText(dialog, "ed_templatename", "demoimport");
                testing::ClickButton(dialog, "btn_Ok");
              });
        },
        [](MainWindow&) {
          EXPECT_EQ(WebIni()->WEBDEFTEMPLATE, "artisteer");
          EXPECT_EQ(WebIni()->WEBDEFTEMPLATESTYLE, "demoimport");
        });

    EXPECT_TRUE(IsFile(stored + "screenshot.jpg"));
    EXPECT_FALSE(IsFile(stored + "noframes.def"));
    EXPECT_TRUE(IsFile(stored + "images/cti_0.png"));

    const testing::CommandResult built = BuildSample(program);
    ASSERT_EQ(built.exitCode, 0) << built.output;
    // The sample's index page lets the visitor choose a language; its home page is the first framed one.
    for (const char* name : {"home", "prices"}) {
      const std::string file = project + "web/en/" + name + ".html";
      const std::string page = LoadTextFile(file);
      EXPECT_NE(page.find("<div class=\"art-sheet clearfix\">"), std::string::npos) << "the export's frame\n" << page;
      EXPECT_NE(page.find("<h1 class=\"art-headline\"><a href=\"../en/home.html\">Harbour Lane Cycles</a></h1>"),
                std::string::npos)
          << "the site name is the headline";
      for (const char* macro :
           {"%PAGE%", "%LEVEL1MENU%", "%LEVEL2MENU%", "%TEXT:", "%homepage%", "%PAGEFOOTER%", "%SEARCH:", "%P_ID%"})
        EXPECT_EQ(page.find(macro), std::string::npos) << macro << " is filled";
      ExpectWellNestedNavigation(page, name);
      ExpectTidyClean(file);
    }
    const std::string home = LoadTextFile(project + "web/en/home.html");
    EXPECT_NE(home.find("We are a small bicycle workshop"), std::string::npos) << "the page in the frame";
    EXPECT_NE(home.find("<input type=\"hidden\" value=\"24\" name=\"id\">"), std::string::npos) << "the search form";
    const std::string prices = LoadTextFile(project + "web/en/prices.html");
    const std::string nav = prices.substr(prices.find("<nav"), prices.find("</nav>") - prices.find("<nav"));
    const std::size_t list = nav.find(row.list);
    ASSERT_NE(list, std::string::npos) << "the site's menu in " << row.list << "\n" << nav;
    std::size_t at = list;
    for (const std::string& item : row.holds) {
      at = nav.find(item, at);
      if (at == std::string::npos) {
        ADD_FAILURE() << item << " in its place\n" << nav;
        break;
      }
    }
  }
}

}  // namespace
}  // namespace vlm
