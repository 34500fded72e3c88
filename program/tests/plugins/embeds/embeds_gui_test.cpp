// Social bookmarks and a hidden layer in the running program on the sample:
// both come from the Widgets bar through their real dialogs, and a build
// writes the box of share links with the page's address and the layer with
// its content and style sheet, and a randomizer made in its editor writes its
// three entries in hidden containers with their start-up script (tidy -e
// clean). A drop-down's internal page choice and a picture's link in
// Properties offer the page's layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeView>
#include <filesystem>

#include "commands/gui/mini_editor/mini_editor.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/name_prompts.h"
#include "platform/testing/command_output.h"
#include "plugins/gui/layers/hidden_layer_dialog.h"
#include "plugins/gui/randomizer/randomizer_dialog.h"
#include "plugins/gui/widgets/dropdown_address_chooser.h"
#include "plugins/gui/widgets/dropdown_dialog.h"
#include "properties/core/links/randomizer_edit_mode.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// The sample with the shipped templates and the widgets' program files.
void AddWidgetFiles(testing::StagedProgram& program) {
  program.AddShippedTemplates();
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins",
                        std::filesystem::copy_options::recursive);
}

// Inserts the hidden layer "promo" at the caret through its dialog.
void InsertPromoLayer(MainWindow& window, const QString& title) {
  testing::ModalResponder responder;
  responder
      .Then([title](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Hidden <DIV>");
        dialog->findChild<QLineEdit*>("ed_id")->setText("promo");
        dialog->findChild<QLineEdit*>("ed_title")->setText(title);
        static_cast<Tfrm_HiddenDiv*>(dialog)->MiniEditor().Editor().InsertText("Spring sale inside");
      })
      .Click("btn_Ok");
  window.findChild<QAction*>("actWidget_hiddendiv")->trigger();
  ASSERT_TRUE(responder.Done());
}

// In the internal link picker: the layer "promo" is listed under the page
// Home, and picked.
void PickPromoLayer(QWidget* picker) {
  EXPECT_EQ(picker->objectName(), "Tdl_IntHyperlink");
  auto* tree = picker->findChild<QTreeView*>("TreeFields_url");
  const QModelIndexList layers = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, "promo", 1,
                                                      Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(layers.size(), 1);
  EXPECT_EQ(layers.front().parent().data().toString(), "Home");
  tree->setCurrentIndex(layers.front());
}

TEST(EmbedsGui, SocialBookmarksAHiddenLayerAndARandomizerGoThroughABuild) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  AddWidgetFiles(program);
  testing::RecordingSink messages;
  testing::ScriptedNamePrompter names(
      {testing::NameAnswer("Spring Offer"), testing::NameAnswer("summer"), testing::NameAnswer("Autumn!")});
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    PageEditorHost& host = *MainPageEditor();
    editor::IEditor& editor = host.Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));

    testing::ModalResponder responder;
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->windowTitle(), "Social Bookmarking");
          auto* list = dialog->findChild<QListWidget*>("list_providers");
          ASSERT_NE(list, nullptr);
          for (int row = 0; row < list->count(); ++row) {
            const QString id = list->item(row)->text();
            list->item(row)->setCheckState(id == "reddit" || id == "email" ? Qt::Checked : Qt::Unchecked);
          }
        })
        .Click("btn_Ok");
    window.findChild<QAction*>("actWidget_bookmarks")->trigger();
    ASSERT_TRUE(responder.Done());

    InsertPromoLayer(window, "Offer \"now\"");
    EXPECT_TRUE(IsFile(project + "hiddivs/2.rvf"));

    // A randomizer with three entries, each with its own text.
    responder
        .Then([](QWidget* dialog) {
          auto& randomizer = *static_cast<Tfrm_randomizer*>(dialog);
          EXPECT_EQ(dialog->windowTitle(), "Randomizer");
          EXPECT_FALSE(props::RandomizerEditMode()) << "a widget's entries keep their files beside the page";
          randomizer.MiniEditor().Editor().InsertText("First offer");  // the entry named on opening
          for (const char* text : {"Second offer", "Third offer"}) {
            randomizer.btn_add_entry->click();
            randomizer.MiniEditor().Editor().InsertText(text);
          }
        })
        .Click("btn_Ok");
    window.findChild<QAction*>("actWidget_randomizer")->trigger();
    ASSERT_TRUE(responder.Done());
    ASSERT_EQ(names.titles.size(), 3u);
    EXPECT_EQ(names.used[0], "");
    EXPECT_EQ(std::count(names.used[2].begin(), names.used[2].end(), '\n'), 2)
        << "the two names taken: " << names.used[2];
    EXPECT_TRUE(IsFile(project + "web/rnd/rnd_2.html"));

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    const std::string built = testing::ReadFileBytes(index);
    // The share links carry the page's own address, encoded.
    EXPECT_NE(built.find("https://www.reddit.com/submit?url=https%3A//www.example.com/"), std::string::npos) << built;
    EXPECT_EQ(built.find("%PAGE_URL"), std::string::npos);
    EXPECT_EQ(built.find("facebook.com/sharer"), std::string::npos);
    EXPECT_TRUE(IsFile(project + "web/extimages/reddit.png"));
    // The layer with its content, its title escaped, and its style sheet.
    EXPECT_NE(built.find("id=\"promo\""), std::string::npos) << built;
    EXPECT_NE(built.find("Spring sale inside"), std::string::npos) << built;
    EXPECT_NE(built.find("title=\"Offer &quot;now&quot;\""), std::string::npos) << built;
    EXPECT_NE(built.find("hdiv.css"), std::string::npos) << built;
    EXPECT_NE(testing::ReadFileBytes(project + "web/documents/hdiv.css").find("/* hd_promo */"), std::string::npos);
    // The randomizer: its start-up script and one hidden container per entry.
    EXPECT_NE(built.find("$(\"div.rnd_2_x\").getRandomArea()"), std::string::npos) << built;
    for (const char* text : {"First offer", "Second offer", "Third offer"})
      EXPECT_NE(built.find(text), std::string::npos) << text;
    size_t containers = 0;
    for (size_t at = built.find("class=\"rnd_2_x\""); at != std::string::npos;
         at = built.find("class=\"rnd_2_x\"", at + 1))
      ++containers;
    EXPECT_EQ(containers, 3u);
    EXPECT_EQ(built.find("not available yet"), std::string::npos);
    EXPECT_EQ(built.find("PLUGIN"), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    EXPECT_FALSE(IsFile(project + "web/documents/nfx.html")) << "the previews go with their dialogs";
    EXPECT_FALSE(IsFile(project + "web/nfx.html")) << "the layer's preview in the page's folder too";
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// Runs Steps in the main window on the sample, with the page Home open and
// the hidden layer "promo" at its start.
void OnHomeWithPromoLayer(const std::function<void(MainWindow&, const std::string& project)>& steps) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  AddWidgetFiles(program);
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    MainWebTree()->SelectPageById(24);  // Home
    QApplication::processEvents();
    ASSERT_TRUE(MainPageEditor()->Editor().SetCaret({{}, 0, 0}));
    InsertPromoLayer(window, "");
    steps(window, project);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// Builds the site; the built page Home (tidy -e clean, with the layer).
std::string BuildHome(MainWindow& window, const std::string& project) {
  window.Action("actBuild")->trigger();
  QApplication::processEvents();
  const std::string page = project + "web/en/home.html";
  const std::string built = testing::ReadFileBytes(page);
  EXPECT_NE(built.find("id=\"promo\""), std::string::npos) << built;
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + page + "\"");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  return built;
}

// A Drop-Down's internal page choice offers the hidden layers of the page
// being edited; the layer's item shows the layer on the built page.
TEST(EmbedsGui, ADropDownOffersThePagesHiddenLayers) {
  OnHomeWithPromoLayer([](MainWindow& window, const std::string& project) {
    testing::ModalResponder responder;
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->windowTitle(), "Drop-Down");
          auto& dropDown = *static_cast<Tfrm_DROPDOWN*>(dialog);
          dropDown.sgDropDownFields->setItem(0, 0, new QTableWidgetItem("Offer"));
          dropDown.lb_urlType->ShowAt(0);
          dropDown.lb_urlType->setCurrentRow(DropDownAddressChooser::kInternalPage);
          dropDown.lb_urlType->Apply();  // opens the picker
        })
        .Then(PickPromoLayer)
        .Click("btn_add")
        .Then([](QWidget* dialog) {
          const QTableWidgetItem* address =
              static_cast<Tfrm_DROPDOWN*>(dialog)->sgDropDownFields->item(0, DropDownAddressChooser::kAddressColumn);
          ASSERT_NE(address, nullptr);
          EXPECT_TRUE(address->text().startsWith("javascript:show_Hdiv('promo',1000,null,1,1,1,0);  ["))
              << address->text().toStdString();
        })
        .Click("btn_Ok");
    window.findChild<QAction*>("actWidget_dropdown")->trigger();
    ASSERT_TRUE(responder.Done());

    const std::string built = BuildHome(window, project);
    EXPECT_NE(built.find(
                  "<option selected value=\"javascript:show_Hdiv(&#39;promo&#39;,1000,null,1,1,1,0);\">Offer</option>"),
              std::string::npos)
        << built;
  });
}

// A picture's link in Properties offers the hidden layers of the page being
// edited; the built page's picture shows the layer.
TEST(EmbedsGui, APictureLinkOffersThePagesHiddenLayers) {
  OnHomeWithPromoLayer([](MainWindow& window, const std::string& project) {
    PageEditorHost& host = *MainPageEditor();
    editor::IEditor& editor = host.Editor();
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    ASSERT_TRUE(editor.InsertItem(richdoc::PictureItem("bicycle.png")));
    const auto& items = editor.document().items();
    const auto picture = std::find_if(items.begin(), items.end(), [](const richdoc::Item& item) {
      return item.kind == richdoc::ItemKind::Picture && item.text == "bicycle.png";
    });
    ASSERT_NE(picture, items.end());
    ASSERT_TRUE(editor.SetCaret({{}, static_cast<int>(picture - items.begin()), 0}));

    testing::ModalResponder responder;
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->objectName(), "Tweb_properties_frm");
          auto* types = dialog->findChild<QComboBox*>("cb_linktype");
          types->setCurrentIndex(1);
          emit types->activated(1);  // opens the picker over the dialog
        })
        .Then(PickPromoLayer)
        .Click("btn_add")
        .Then([](QWidget* dialog) {
          const QString url = dialog->findChild<QLineEdit*>("ed_properties_url_uni")->text();
          EXPECT_TRUE(url.startsWith("javascript:show_Hdiv('promo',1000,null,1,1,1,0);  [")) << url.toStdString();
        })
        .Click("btnOk");
    emit host.View().doubleClicked(editor::kCodePicture);
    ASSERT_TRUE(responder.Done());

    const std::string built = BuildHome(window, project);
    const size_t image = built.find("bicycle.png");
    ASSERT_NE(image, std::string::npos) << built;
    const size_t link = built.rfind("<a ", image);
    ASSERT_NE(link, std::string::npos) << built;
    const std::string opening = built.substr(link, built.find('>', link) - link);
    EXPECT_NE(opening.find("show_Hdiv("), std::string::npos) << opening;
    EXPECT_NE(opening.find("promo"), std::string::npos) << opening;
  });
}

}  // namespace
}  // namespace vlm
