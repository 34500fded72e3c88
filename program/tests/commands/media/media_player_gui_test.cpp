// Audio/video players and Flash movies in the running program on the sample:
// "Audio/Video" makes a player of two tagged MP3 files whose list the build
// turns into the list player, whose Properties (the Flash properties) set it
// to play once, start by itself and take another skin through Edit
// Entries/Skin; a Flash movie's page gets no movie file and
// every movie embed holds something that plays or links; "Flash Object"
// puts a chosen movie in the page, "Flash Properties" changes its size and
// takes a picture cut to the movie's size, beside the site's pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "properties/core/media/flash_movie_params.h"
#include "properties/core/media/player_settings_file.h"
#include "shell/core/page_editor/plugin_editing_port.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/built_page_run.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

std::string TextFrame(const std::string& id, const std::string& text) {
  const std::string body = std::string(1, '\0') + text;
  const auto n = static_cast<unsigned>(body.size());
  return id + std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + std::string(2, '\0') + body;
}

// An MP3 file whose tag names its title, artist and album.
std::string TaggedMp3(const std::string& title, const std::string& artist, const std::string& album) {
  const std::string frames = TextFrame("TIT2", title) + TextFrame("TPE1", artist) + TextFrame("TALB", album);
  const auto n = static_cast<unsigned>(frames.size());
  const std::string size{char((n >> 21) & 0x7F), char((n >> 14) & 0x7F), char((n >> 7) & 0x7F), char(n & 0x7F)};
  return "ID3" + std::string("\x03\0\0", 3) + size + frames + std::string("\xFF\xFB\x90\0", 4) + std::string(64, '\0');
}

// A movie of 200 by 100 pixels, version 8.
const std::string kMovie("\x46\x57\x53\x08\x20\x00\x00\x00\x68\x00\x1F\x40\x00\x03\xE8\x00\x00\x18\x01\x00", 20);

struct OnePicture final : PictureChooser {
  std::string file;
  std::string SelectPictureFile(const std::string&) override { return file; }
};

// The image factory's cut: the crop size asked for, and the produced file.
struct CutRecorder final : ImageFactoryServices {
  std::string produced;
  int cropWidth = -1, cropHeight = -1;
  std::string ScaleAndCropImage(const std::string& picture, int, int, int width, int height, bool) override {
    cropWidth = width;
    cropHeight = height;
    std::filesystem::copy_file(picture, produced, std::filesystem::copy_options::overwrite_existing);
    return produced;
  }
};

int ItemWith(const richdoc::Document& doc, const std::string& part) {
  for (int i = 0; i < doc.count(); ++i)
    if (doc.item(i).kind == richdoc::ItemKind::Picture && doc.item(i).tag.find(part) != std::string::npos) return i;
  return -1;
}

void ChooseFile(QWidget* chooser, const std::string& file) {
  chooser->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file));
  QMetaObject::invokeMethod(chooser, "accept");
}

// Every "<object" … "</object>" of the page holds an audio, video or link element.
void ExpectPlayableObjects(const std::string& html) {
  for (size_t at = html.find("<object"); at != std::string::npos; at = html.find("<object", at + 1)) {
    const std::string object = html.substr(at, html.find("</object>", at) - at);
    EXPECT_TRUE(object.find("<audio") != std::string::npos || object.find("<video") != std::string::npos ||
                object.find("<a ") != std::string::npos)
        << object;
  }
}

TEST(MediaPlayerGui, PlayerOfTaggedFilesAndFlashMoviesBuildToPlayableMarkup) {
  namespace fs = std::filesystem;
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  fs::create_directories(program.App() + "plugins/advplayer");
  fs::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins/advplayer", program.App() + "plugins/advplayer",
           fs::copy_options::recursive);
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  const std::string first = program.root.Write("music/first.mp3", TaggedMp3("Morning Light", "Ann", "Dawn"));
  const std::string second = program.root.Write("music/second.mp3", TaggedMp3("Night Song", "Bob", "Dusk"));
  const std::string movie = program.root.Write("movies/clip.swf", kMovie);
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
    const int playerId = WebIni()->ADVPLAYERID;

    testing::ModalResponder responder;
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->objectName(), "Tfrm_advancedplayer");
          auto* skins = dialog->findChild<QComboBox*>("cmb_skin");
          skins->setCurrentIndex(skins->findText("html5_light.css"));
          testing::ClickButton(dialog, "btn_addtrack");
        })
        .Then([&](QWidget* chooser) { ChooseFile(chooser, first); })
        .Then([](QWidget* dialog) { testing::ClickButton(dialog, "btn_addtrack"); })
        .Then([&](QWidget* chooser) { ChooseFile(chooser, second); })
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->findChild<QListWidget*>("lb_entries")->count(), 2);
          EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_title")->text(), "Night Song");
          EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_artist")->text(), "Bob");
        })
        .Click("btn_Ok");
    window.findChild<QAction*>("actWidget_audiovideo")->trigger();
    ASSERT_TRUE(responder.Done());
    ASSERT_GE(ItemWith(editor.document(), "src=player.swf"), 0);
    const props::PlayerSettings saved = props::LoadPlayerSettingsFile(project, playerId);
    ASSERT_EQ(saved.tracks.size(), 2u);
    EXPECT_EQ(saved.tracks[0].title, "Morning Light");
    EXPECT_EQ(saved.tracks[1].album, "Dusk");
    EXPECT_EQ(saved.skin, "html5_light.css");

    // Its Properties show the Flash properties with the player's own
    // controls; Edit Entries/Skin opens its list and skin there, and the new
    // skin's size comes back.
    const int player = ItemWith(editor.document(), "src=player.swf");
    ASSERT_TRUE(editor.SetCaret({{}, player, 0}));
    editor.SelectItem();
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->windowTitle(), "Flash properties");
          auto* entries = dialog->findChild<QPushButton*>("btn_editNamFlash");
          EXPECT_EQ(entries->text(), "Edit Entries/Skin");
          EXPECT_FALSE(entries->isHidden());
          EXPECT_TRUE(dialog->findChild<QCheckBox*>("chb_flash_loop")->isHidden());
          auto* loop = dialog->findChild<QCheckBox*>("chb_player_loop");
          auto* autoplay = dialog->findChild<QCheckBox*>("chb_player_autoplay");
          EXPECT_TRUE(loop->isChecked());
          EXPECT_FALSE(autoplay->isChecked());
          loop->click();
          autoplay->click();
          auto* position = dialog->findChild<QComboBox*>("ed_Flash_jw_listPosition");
          EXPECT_EQ(position->currentText(), "right");
          position->setCurrentText("bottom");
          dialog->findChild<QLineEdit*>("ed_Flash_jw_listSize")->setText("300");
          dialog->findChild<QLineEdit*>("ed_FlashWidth")->setText("123");
          testing::ClickButton(dialog, "btn_editNamFlash");
        })
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->objectName(), "Tfrm_advancedplayer");
          EXPECT_EQ(dialog->findChild<QListWidget*>("lb_entries")->count(), 2);
          EXPECT_TRUE(dialog->findChild<QCheckBox*>("chb_autoplay")->isChecked());
          auto* skins = dialog->findChild<QComboBox*>("cmb_skin");
          skins->setCurrentIndex(skins->findText("html5_dark.css"));
        })
        .Click("btn_Ok")
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_FlashWidth")->text(), "400");
          EXPECT_FALSE(dialog->findChild<QCheckBox*>("chb_player_loop")->isChecked());
          EXPECT_TRUE(dialog->findChild<QCheckBox*>("chb_player_autoplay")->isChecked());
        })
        .Click("btn_Ok");
    window.findChild<QAction*>("mi_webpop_properties")->trigger();
    ASSERT_TRUE(responder.Done());
    const props::FlashMovieValues edited = props::ReadFlashMovieTag(editor.document().item(player).tag);
    EXPECT_EQ(edited.listPosition, "bottom");
    EXPECT_EQ(edited.listSize, "300");
    EXPECT_EQ(edited.width, "400");
    EXPECT_NE(edited.params.find("&repeat=0"), std::string::npos) << edited.params;
    EXPECT_NE(edited.params.find("&autoplay=1"), std::string::npos) << edited.params;
    EXPECT_EQ(props::LoadPlayerSettingsFile(project, playerId).skin, "html5_dark.css");
    // A double click goes straight to the list and skin.
    ASSERT_TRUE(editor.SetCaret({{}, player, 0}));
    responder.Then([](QWidget* dialog) { EXPECT_EQ(dialog->objectName(), "Tfrm_advancedplayer"); }).Click("btn_Cancel");
    emit host.View().doubleClicked(editor::kCodePicture);
    ASSERT_TRUE(responder.Done());

    // A Flash movie placed in the page as older projects hold it.
    richdoc::Item flash = richdoc::PictureItem("flash_300_200.gif");
    flash.graphic = editor::LoadDroppedPicture(program.App() + "webtemplates/___shared/images/playswm.gif");
    flash.tag = "%FLASH&type=FLASH&src=intro.swf&width=300&height=200&id=7&wmode=1&loop=FALSE&%";
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    ASSERT_TRUE(editor.InsertItem(flash));

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    const std::string built = testing::ReadFileBytes(index);
    // The list plays once and starts by itself.
    EXPECT_NE(built.find("<ul class=\"html5_dark playlist playlist_once\""), std::string::npos) << built;
    EXPECT_NE(built.find("soundmanager2.js?autoStart=1"), std::string::npos) << built;
    // The list sits below the player's screen, as high as the Flash tab set it.
    EXPECT_NE(built.find("<div class=\"playerbox html5_dark plist_bottom\" style=\"width:400px;max-width:100%;\">"
                         "<div class=\"p_screen\">"),
              std::string::npos)
        << built;
    EXPECT_NE(built.find("playlist_once\" style=\"height:300px;overflow:auto;box-sizing:border-box;\">"),
              std::string::npos)
        << built;
    EXPECT_NE(built.find("<a href=\"first.mp3\">Morning Light</a>"), std::string::npos) << built;
    EXPECT_NE(built.find("<a href=\"second.mp3\">Night Song</a>"), std::string::npos) << built;
    EXPECT_NE(built.find("data=\"extdocs/intro.swf\""), std::string::npos) << built;
    EXPECT_EQ(built.find("%FLASH"), std::string::npos);
    ExpectPlayableObjects(built);
    for (const char* file :
         {"extdocs/page-player.js", "extdocs/html5_dark.css", "extdocs/soundmanager2.js", "first.mp3", "second.mp3"})
      EXPECT_TRUE(IsFile(project + "web/" + file)) << file;
    for (const auto& entry : fs::recursive_directory_iterator(project + "web"))
      EXPECT_NE(entry.path().extension(), ".swf") << entry.path();
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    fs::copy(project + "web", program.root / "first-build", fs::copy_options::recursive);

    // A movie chosen with "Flash Object" comes in at its own size; Flash
    // Properties changes it.
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    responder.Then([&](QWidget* chooser) {
      EXPECT_EQ(chooser->objectName(), "TOpenFlash_Dialog");
      ChooseFile(chooser, movie);
    });
    window.findChild<QAction*>("actWidget_flash")->trigger();
    ASSERT_TRUE(responder.Done());
    const int clip = ItemWith(editor.document(), "src=clip.swf");
    ASSERT_GE(clip, 0);
    EXPECT_NE(editor.document().item(clip).tag.find("&width=200&height=100&"), std::string::npos)
        << editor.document().item(clip).tag;
    EXPECT_TRUE(IsFile(project + "web/extdocs/clip.swf"));
    ASSERT_TRUE(editor.SetCaret({{}, clip, 0}));
    editor.SelectItem();
    // The site already has a picture of the chosen name: it stays.
    const std::string theirs = program.root.Write("pictures/cover.png", "the user's new picture");
    program.root.Write("app/data/demo/web/extimages/cover.png", "a picture of the site");
    OnePicture chooser;
    chooser.file = theirs;
    CutRecorder cut;
    cut.produced = program.root.Write("app/data/demo/tempimages/cover.png", "");
    PictureChooser* oldChooser = setPictureChooser(&chooser);
    ImageFactoryServices* oldFactory = setImageFactoryServices(&cut);
    std::string picture;
    responder
        .Then([&](QWidget* dialog) {
          EXPECT_EQ(dialog->windowTitle(), "Flash properties");
          EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_FlashWidth")->text(), "200");
          dialog->findChild<QLineEdit*>("ed_FlashWidth")->setText("320");
          testing::ClickButton(dialog, "btn_flashimage");
          picture = dialog->findChild<QLineEdit*>("ed_flashimage")->text().toStdString();
        })
        .Click("btn_Ok");
    window.findChild<QAction*>("mi_webPop_objecteditDirect")->trigger();
    ASSERT_TRUE(responder.Done());
    setPictureChooser(oldChooser);
    setImageFactoryServices(oldFactory);
    const std::string& tag = editor.document().item(clip).tag;
    EXPECT_NE(tag.find("&width=320&"), std::string::npos) << tag;
    EXPECT_EQ(cut.cropWidth, 320);
    EXPECT_EQ(cut.cropHeight, 100);
    ASSERT_TRUE(picture.starts_with("../extimages/cover") && picture != "../extimages/cover.png") << picture;
    EXPECT_EQ(testing::ReadFileBytes(project + "web/" + picture.substr(3)), "the user's new picture");
    EXPECT_EQ(testing::ReadFileBytes(project + "web/extimages/cover.png"), "a picture of the site");
    EXPECT_FALSE(IsFile(cut.produced)) << "the factory's work file goes";
    EXPECT_EQ(props::ReadFlashMovieTag(tag).flashimage, picture) << tag;

    // A video of the service: a double click opens its own dialog, its
    // Properties the Flash properties.
    richdoc::Item video = richdoc::PictureItem("video.gif");
    video.graphic = flash.graphic;
    video.tag = "%FLASH&type=FLASH&src=v/abc&width=50&height=344&w_pro=TRUE&h_pro=FALSE&id=9&youtube=true&%";
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    ASSERT_TRUE(editor.InsertItem(video));
    struct KindRecorder final : PluginEditingPort {
      std::vector<std::string> kinds;
      std::string EditPlugin(const PluginEditRequest& request) override {
        kinds.push_back(request.kind);
        return "";
      }
    } plugins;
    PluginEditingPort* oldPlugins = setPluginEditingPort(&plugins);
    const int videoItem = ItemWith(editor.document(), "youtube=true");
    ASSERT_TRUE(editor.SetCaret({{}, videoItem, 0}));
    editor.SelectItem();
    responder.Then([](QWidget* dialog) { EXPECT_EQ(dialog->windowTitle(), "Flash properties"); }).Click("btn_Cancel");
    window.findChild<QAction*>("mi_webpop_properties")->trigger();
    ASSERT_TRUE(responder.Done());
    EXPECT_TRUE(plugins.kinds.empty());
    ASSERT_TRUE(editor.SetCaret({{}, videoItem, 0}));
    emit host.View().doubleClicked(editor::kCodePicture);
    EXPECT_EQ(plugins.kinds, std::vector<std::string>{"youtube"});
    setPluginEditingPort(oldPlugins);
  };
  ASSERT_EQ(RunVellomar(options), 0);

  // In the browser the list lies below the screen, 300 pixels high, and the
  // player keeps within the page's width (the test's page is very narrow).
  // The staged program folder lacks the jquery.js a real one gets from its
  // package, so the page's request for it is answered here; the player uses none.
  program.root.Write("first-build/jquery.js", "");
  const QString layout =
      "var box = document.querySelector('.playerbox'), list = box.querySelector('ul.playlist');"
      "[list.getBoundingClientRect().top >= box.querySelector('.p_screen').getBoundingClientRect().bottom,"
      " list.offsetHeight,"
      " box.getBoundingClientRect().width <= document.documentElement.clientWidth].join(',')";
  EXPECT_EQ(testing::RunOnBuiltIndex(program.root / "first-build/", {{0, layout}}).toStdString(), "true,300,true");
}

}  // namespace
}  // namespace vlm
