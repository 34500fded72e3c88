// The program's own preview (BROWSE mode) of a new project with the network
// cut: the project keeps its default settings, so its published pages load
// jQuery from a content network, yet the page view takes jQuery, jQuery UI
// and its theme from the site's own copies. Every request to another host is
// recorded and refused; on a page with a hidden layer the layer opens and
// closes, and on a request form the date field's picker opens and the
// sliding captcha shows where it will be.
#include <gtest/gtest.h>

#include <QAction>
#include <QMutex>
#include <QStringList>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEnginePage>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/wait_until.h"
#include "foundation/testing/program_home.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_folder.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "site/testing/sample_rows.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::WaitUntil;

constexpr int kNewHomeId = 24;  // the one page a new project starts with
constexpr int kVisitPageId = 25;

// What New Page's request layout holds, with a date field and the captcha
// as the fields palette writes them.
constexpr const char* kVisitForm =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n<text>Your name</text>\n"
    "<picture tag=\"%name&amp;type=EDIT&amp;required=TRUE&amp;width=300&amp;friendlyname=Name&amp;%\" "
    "name=\"forms.gif\"/>\n<text>Day of your visit</text>\n"
    "<picture tag=\"%visit&amp;type=DPICKER&amp;Name=visit&amp;Value=&amp;Required=FALSE&amp;language=English"
    "&amp;format=d-m-y&amp;defaultval=&amp;%\" name=\"forms.gif\"/>\n<text>%CAPTCHA%</text>\n"
    "<picture tag=\"%send&amp;type=SUBMIT&amp;caption=Send&amp;%\" name=\"forms.gif\"/>\n</vdoc>\n";

// The home page with the hidden layer "promo" and a link that opens it, as
// the layer's dialog and the link picker store them.
constexpr const char* kHomeWithLayer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n<text>Our offer: </text>\n"
    "<text cont=\"1\" tag=\"javascript:show_Hdiv('promo',1000,null,1,1,1,0);&amp;TARGET=&amp;linktype=1&amp;\" "
    "style=\"4\">see the offer</text>\n"
    "<picture tag=\"%HIDDENDIV&amp;type=PLUGIN&amp;ImageName=hiddendiv.jpg&amp;ID=1&amp;userid=promo&amp;"
    "title=Offer&amp;%\" name=\"hiddendiv.jpg\"/>\n</vdoc>\n";

// The network cut: every request that would leave the machine is noted and
// refused; the site's files and the program's own pages pass.
class NetworkCut : public QWebEngineUrlRequestInterceptor {
 public:
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QUrl url = info.requestUrl();
    const QString scheme = url.scheme();
    {
      QMutexLocker lock(&mutex_);
      seen_ << url.fileName();
    }
    const bool web = scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" || scheme == "ftp";
    if (!web || url.host() == "127.0.0.1") return;
    info.block(true);
    QMutexLocker lock(&mutex_);
    refused_ << url.toString();
  }
  // The names of the files asked for, from wherever.
  QStringList Seen() {
    QMutexLocker lock(&mutex_);
    return seen_;
  }
  QStringList Refused() {
    QMutexLocker lock(&mutex_);
    return refused_;
  }

 private:
  QMutex mutex_;
  QStringList refused_, seen_;
};

// A script's answer; a page being replaced may never answer, so each try
// has a short limit.
QVariant PageAnswer(QWebEnginePage& page, const QString& script) {
  auto answer = std::make_shared<std::optional<QVariant>>();
  page.runJavaScript(script, [answer](const QVariant& value) { *answer = value; });
  WaitUntil([&] { return answer->has_value(); }, 2000);
  return answer->value_or(QVariant());
}

// A new project made by the quick New Project's own steps, with the page
// Home holding a hidden layer, a request page with a date field and the
// captcha, the sliding captcha chosen, built once.
struct NewProjectWithFeatures {
  NewProjectWithFeatures() {
    // The widgets' program files, as an installed program has them.
    fs::create_directory_symlink(testing::BuiltProgramFolder() + "plugins", home.path() + "plugins");
    const std::string env = "VELLOMAR_HOME='" + home.path() + "' ";
    made = std::system((env + VLM_NEW_PROJECT_TOOL + " netcut >/dev/null 2>&1").c_str()) == 0;
    if (!made) return;
    const std::string table = LoadBinaryFile(Project() + "Web.xml");
    SaveTextFile(Project() + "Web.xml",
                 testing::WithRows(
                     table, testing::SampleRowAs(testing::LastTableRow(table), kVisitPageId, 18, "Visit", kVisitForm)));
    SaveTextFile(Project() + "hiddivs/1.html",
                 "<html><head><!--scripts--><!--endscripts--></head><body><p>Spring sale inside</p></body></html>");
    SaveTextFile(home.path() + "home.vdoc", kHomeWithLayer);
    std::string ini = LoadBinaryFile(Project() + "web.ini");
    ini.replace(ini.find("CAPTCHASIZE="), ini.find('\n', ini.find("CAPTCHASIZE=")) - ini.find("CAPTCHASIZE="),
                "CAPTCHASIZE=sliding captcha\r");
    SaveTextFile(Project() + "web.ini", ini);
    const std::string set = env + VLM_TABLE_TOOL + " '" + Project() + "Web.xml' --set-page " +
                            std::to_string(kNewHomeId) + " '" + home.path() + "home.vdoc' >/dev/null 2>&1";
    const std::string build = env + VLM_BUILD_TOOL + " --full '" + Project() + "' >/dev/null 2>&1";
    made = std::system(set.c_str()) == 0 && std::system(build.c_str()) == 0;
    SaveTextFile(home.path() + "data/vlm.ini",
                 "DEFADMIN netcut\r\nSELECT_PROJECT_ONSTART FALSE\r\nAUTOUPDATE FALSE\r\nMAINPOS |0|0|1200|760|\r\n");
    fs::create_directories(runtime.path() + "run");
    fs::permissions(runtime.path() + "run", fs::perms::owner_all);
    setenv("VELLOMAR_HOME", home.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (runtime.path() + "run").c_str(), 1);
    ResetProgramFolder();
  }
  ~NewProjectWithFeatures() {
    unsetenv("VELLOMAR_HOME");
    ResetProgramFolder();
  }
  std::string Project() const { return home.path() + "data/netcut/"; }

  testing::StagedProgramHome home;
  testing::TempFolder runtime;
  testing::ScopedEnv configHome{"XDG_CONFIG_HOME", runtime.path() + "config"};
  bool made = false;
};

TEST(NetworkCutPreview, ANewProjectsLayerDateFieldAndCaptchaWorkFromTheSitesOwnCopies) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  NewProjectWithFeatures site;
  ASSERT_TRUE(site.made);
  ASSERT_NE(LoadBinaryFile(site.Project() + "web/index.html").find("https://cdnjs."), std::string::npos)
      << "a new project's published pages load jQuery from the content network";
  NetworkCut cut;
  browser::BrowserProfile().setUrlRequestInterceptor(&cut);

  std::string layer, picker, captcha;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    auto* browser = window.findChild<browser::BrowserView*>("pageBrowser");
    ASSERT_NE(browser, nullptr);
    QWebEnginePage& page = *browser->page();
    // The page asked for, parsed, with its deferred scripts run.
    auto shows = [&](const QString& element) {
      return WaitUntil([&] {
        return PageAnswer(page, "document.readyState === 'complete' && !!document.querySelector('" + element + "')")
            .toBool();
      });
    };
    auto until = [&](const QString& check) { return WaitUntil([&] { return PageAnswer(page, check).toBool(); }); };
    const QString kLibraries =
        "[typeof jQuery, typeof jQuery.ui, typeof jQuery.fn.datepicker, typeof jQuery.fn.slider].join()";

    window.findChild<QAction*>("actModeBrowse")->trigger();
    MainWebTree()->SelectPageById(kNewHomeId);
    ASSERT_TRUE(shows("#promo")) << browser->url().toString().toStdString();
    EXPECT_EQ(PageAnswer(page, kLibraries).toString(), "function,object,function,function");
    const QString shown = "getComputedStyle(document.getElementById('promo')).display";
    EXPECT_EQ(PageAnswer(page, shown).toString(), "none");
    PageAnswer(page, "document.querySelector('a[href^=\"javascript:show_Hdiv\"]').click(); 1");
    layer += until(shown + " === 'block'") ? "opened" : "stayed hidden";
    PageAnswer(page, "document.getElementById('hdpc_promo').click(); 1");
    layer += until(shown + " === 'none'") ? ",closed" : ",stayed open";

    MainWebTree()->SelectPageById(kVisitPageId);
    ASSERT_TRUE(shows(".dp_visit")) << browser->url().toString().toStdString();
    EXPECT_EQ(PageAnswer(page, kLibraries).toString(), "function,object,function,function");
    // The field gets the focus as a visitor's click gives it; an offscreen
    // window that has no focus itself sends no focus event, so the field's
    // own focus handlers run.
    PageAnswer(page, "jQuery('.dp_visit').triggerHandler('focus'); 1");
    const QString calendar = "document.getElementById('ui-datepicker-div')";
    picker = until(calendar + " && getComputedStyle(" + calendar + ").display === 'block' && " + calendar +
                   ".querySelectorAll('td a').length >= 28")
                 ? "opened"
                 : "did not open";
    // The theme styles the picker: its sheet came from the site.
    picker += PageAnswer(page, "getComputedStyle(" + calendar + ").position").toString() == "absolute" ? ",themed"
                                                                                                       : ",unstyled";
    captcha = PageAnswer(page,
                         "document.body.textContent.indexOf('captcha placeholder') >= 0 && "
                         "!document.querySelector('input[name=captchacode]')")
                      .toBool()
                  ? "placeholder"
                  : "no placeholder";
  };
  ASSERT_EQ(RunVellomar(options), 0);
  browser::BrowserProfile().setUrlRequestInterceptor(nullptr);
  EXPECT_EQ(layer, "opened,closed");
  EXPECT_EQ(picker, "opened,themed");
  EXPECT_EQ(captcha, "placeholder");
  EXPECT_EQ(cut.Refused().join('\n').toStdString(), "") << "requests that left the machine";
  // The cut saw the pages' own requests, so it stood in their way.
  EXPECT_TRUE(cut.Seen().contains("jquery-ui.min.js")) << cut.Seen().join(' ').toStdString();
}

}  // namespace
}  // namespace vlm
