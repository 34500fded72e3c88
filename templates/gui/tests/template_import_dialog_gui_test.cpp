// The import of an exported template from the gallery's button, offscreen:
// the file chooser answered with the hand-written export, the dialog's name
// checks, header format, wide menu and responsive options, and what reaches
// the store and what stays in the work folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>

#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/gui/colours/color_edit.h"
#include "platform/browser/browser_profile.h"
#include "properties/gui/preview_frame/pixel_source.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/import/export_import.h"
#include "templates/gui/import/template_import_dialog.h"
#include "templates/tests/import/export_fixture.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

using testing::ModalResponder;

// Plays the import from choosing the exported page to the finished template in the store.
// ImportExportedTemplate blocks in modal dialogs, so the answers are queued beforehand in a
// ModalResponder: first a step for the file chooser, then one that receives the import dialog,
// sets its options and presses a button. Afterwards the tests read the stored files, the messages,
// the settings and the work folder artisteer/temp, which must be empty after an import or a
// cancel. Two tests use the dialog alone, for capturing colours and for typing names.
class TemplateImportDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    browser::PrepareBrowserEngine();
    testing::GuiApplication();
    box.OpenDemo();
    CopyFolder(testing::ExportFixture::Shared() + "art/", box.SharedFolder() + "art/", false, "*.*");
    // The optional delays building the fixture until the application and the demo project exist.
    fixture.emplace();
    fixture->DrawPictures();
  }

  // Answers Qt's own file dialog: the name goes into the field with the object name fileNameEdit,
  // and accept is invoked by name because it is protected in QFileDialog. The folder is copied
  // into the step, which runs later.
  ModalResponder::Step ChooseExport() const {
    return [folder = fixture->Export()](QWidget* chooser) {
      qobject_cast<QFileDialog*>(chooser)->setDirectory(QString::fromStdString(folder));
      chooser->findChild<QLineEdit*>("fileNameEdit")->setText("index.html");
      QMetaObject::invokeMethod(chooser, "accept");
    };
  }
  // A step on the import dialog.
  static ModalResponder::Step OnDialog(std::function<void(TemplateImportDialog&)> act) {
    return [act](QWidget* d) {
      auto* dialog = qobject_cast<TemplateImportDialog*>(d);
      // If another dialog appears, the failure shows its class and text, and the step's action is
      // not run on it.
      ASSERT_NE(dialog, nullptr) << d->metaObject()->className() << " " << testing::DialogText(d).toStdString();
      act(*dialog);
    };
  }
  static void Name(TemplateImportDialog& dialog, const QString& name) {
    dialog.ed_templatename->setText(name);
    dialog.btn_Ok->click();
  }
  std::string Stored(const std::string& name, const std::string& file) const {
    return LoadTextFile(box.Store() + "artisteer/" + name + "/" + file);
  }
  // is_empty throws for a missing folder, so this also requires that the work folder itself
  // remains.
  bool WorkFolderEmpty() const { return std::filesystem::is_empty(box.Store() + "artisteer/temp/"); }

  testing::TemplateStoreSandbox box;
  std::optional<testing::ExportFixture> fixture;
  testing::RecordingSink messages;
  ScopedPort<MessageSink> messagesSlot{setMessageSink, messages};
};

// The colour under a point is its x coordinate.
class PositionPixels : public props::PixelSource {
 public:
  // Because the colour depends on the position, a test can tell exactly which point was read last.
  bool PixelAt(const QPoint& position, TColor& colour) override {
    colour = static_cast<TColor>(position.x());
    return true;
  }
};

// Builds the event from a global point and delivers it straight to the widget, so the point may
// lie far outside the screen. As Qt defines it, the held buttons are those after the event: left
// during a move, none at the release.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& global) {
  QMouseEvent event(type, target->mapFromGlobal(global), global, Qt::LeftButton,
                    type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

TEST_F(TemplateImportDialogs, APlainClickOnACaptureButtonTakesTheScreenColourIntoItsField) {
  TemplateImportDialog dialog;
  PositionPixels pixels;
  dialog.SetPixelSource(&pixels);
  dialog.show();
  // Shown by hand, since no export was loaded that would offer the wide menu and its capture
  // button.
  dialog.panel_widemenus->show();
  for (auto [button, field] :
       {std::pair{dialog.btn_bgcolorpip, dialog.ed_bgcolor}, std::pair{dialog.AdvGlowButton3, dialog.ed_widemenubg}}) {
    button->click();
    // click() includes the release of the button, and the capture must go on after it.
    ASSERT_TRUE(dialog.Capturing()) << button->objectName().toStdString();
    // The x coordinate 0x336699 comes back from the fake as the colour, so the field must follow
    // the move before anything is confirmed.
    SendMouse(&dialog, QEvent::MouseMove, QPoint(0x336699, 5));
    EXPECT_EQ(ColorEditColor(field), TColor(0x336699));
    SendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(0x1020f0, 5));
    EXPECT_FALSE(dialog.Capturing());
    EXPECT_EQ(ColorEditColor(field), TColor(0x1020f0));
    EXPECT_EQ(field->text(), field->text().toLower());
    SendMouse(&dialog, QEvent::MouseMove, QPoint(0x445566, 5));
    EXPECT_EQ(ColorEditColor(field), TColor(0x1020f0)) << "fixed at the release";
  }
  // Capturing into the second field must leave the first one's colour alone.
  EXPECT_EQ(ColorEditColor(dialog.ed_bgcolor), TColor(0x1020f0));
}

TEST_F(TemplateImportDialogs, TypedNamesKeepOnlyLettersDigitsAndUnderscores) {
  TemplateImportDialog dialog;
  // keyClicks sends real key events, so the field's filter sees every character: the space and the
  // hyphen are dropped. Text set from code can get past it, as the ../x in the next test shows.
  QTest::keyClicks(dialog.ed_templatename, "my template-1");
  EXPECT_EQ(dialog.ed_templatename->text(), "mytemplate1");
  dialog.ed_templatename->clear();
  QTest::keyClicks(dialog.ed_templatename, "a_b.c/..");
  EXPECT_EQ(dialog.ed_templatename->text(), "a_bc");
}

TEST_F(TemplateImportDialogs, OkPutsTheTemplateWithTheChosenOptionsIntoTheStore) {
  // Planted in the work folder to show that the import clears it first; otherwise the file would
  // travel into the new template.
  SaveTextFile(box.Store() + "artisteer/temp/left.txt", "from a failed import");
  ModalResponder responder;
  responder.Then(ChooseExport()).Then(OnDialog([&](TemplateImportDialog& dialog) {
    EXPECT_FALSE(dialog.panel_widemenus->isHidden()) << "horizontal menu only: the wide menu is offered";
    EXPECT_FALSE(dialog.cmb_headerformat->isHidden());
    EXPECT_FALSE(dialog.chb_responsible->isHidden());
    EXPECT_FALSE(dialog.chb_responsible->isChecked());
    EXPECT_EQ(dialog.lab_artisteerVersion->text().left(8), "4.1.0.59");
    dialog.cmb_headerformat->setCurrentText("jpg");
    dialog.chb_usemegamenus->setChecked(true);
    dialog.ed_bgcolor->setText("336699");
    // The refused name produces a message and leaves the dialog open, so the same step can go on
    // with a good name.
    Name(dialog, "../x");
    EXPECT_TRUE(dialog.isVisible()) << "a pasted path is no template name";
    Name(dialog, "mine");
  }));
  EXPECT_EQ(ImportExportedTemplate(nullptr), "mine");
  EXPECT_TRUE(responder.Done());
  ASSERT_FALSE(messages.messages.empty());
  EXPECT_EQ(messages.messages.front().text, "Please define template name!");

  // Choosing jpg replaces the header picture, and each reference to it in the sheet, the frame and
  // the script has to follow, or it would point to a missing file.
  EXPECT_FALSE(IsFile(box.Store() + "artisteer/mine/images/cti_0.png"));
  EXPECT_TRUE(IsFile(box.Store() + "artisteer/mine/images/cti_0.jpg"));
  const std::string styles = Stored("mine", "styles.css"), frame = Stored("mine", "noframes.html");
  EXPECT_EQ(styles.find("cti_0.png"), std::string::npos);
  EXPECT_EQ(frame.find("cti_0.png"), std::string::npos);
  EXPECT_NE(frame.find("cti_0.jpg"), std::string::npos);
  EXPECT_EQ(Stored("mine", "images/script.js").find("cti_0.png"), std::string::npos);
  EXPECT_EQ(styles.find("%BG1%"), std::string::npos) << "the block colours are filled";
  EXPECT_NE(styles.find(".earea0{margin-left:200px;width:624px;"), std::string::npos);
  // The wide menu's width must agree with the 624px of the sheet's rule checked above.
  EXPECT_NE(Stored("mine", "site_wm.ini").find("WIDEMENU_WIDTH=624"), std::string::npos);
  // The responsive box was left unchecked: the setting says FALSE and the frame does not load the
  // responsive script.
  EXPECT_NE(Stored("mine", "site.ini").find("ARTISEER4_RESP=FALSE"), std::string::npos);
  EXPECT_EQ(frame.find("script.responsive.js\"></script>"), std::string::npos);
  // The colour was entered as 336699 and gets its # when written.
  EXPECT_NE(Stored("mine", "textstyles.css").find("background-color:#336699;"), std::string::npos);
  EXPECT_TRUE(IsFile(box.Store() + "artisteer/mine/screenshot.jpg"));
  EXPECT_FALSE(IsFile(box.Store() + "artisteer/mine/noframes.def"));
  EXPECT_FALSE(IsFile(box.Store() + "artisteer/mine/left.txt")) << "leftovers of an earlier import stay out";
  EXPECT_TRUE(WorkFolderEmpty());
  // The export's folder is remembered in the site's settings once the import has succeeded.
  EXPECT_EQ(WebIni()->WEBTEMPLATE_ART_LASTPATH, fixture->Export());
  EXPECT_EQ(VlmIni()->DEFAULT_ART_PREFIX, "art-");
}

TEST_F(TemplateImportDialogs, AnExistingNameNeedsAYesAndCancelWritesNothing) {
  SaveTextFile(box.Store() + "artisteer/mine/old.txt", "the earlier import");
  // One answer for each press of Ok: No first, then Yes.
  testing::ScriptedPrompter answers({mrNo, mrYes});
  ModalResponder responder;
  responder.Then(ChooseExport()).Then(OnDialog([&](TemplateImportDialog& dialog) {
    Name(dialog, "mine");
    EXPECT_TRUE(dialog.isVisible()) << "No keeps the dialog";
    // The name is still in the field, so pressing Ok again repeats the same question.
    dialog.btn_Ok->click();
  }));
  EXPECT_EQ(ImportExportedTemplate(nullptr), "mine");
  ASSERT_EQ(answers.asked.size(), 2u);
  EXPECT_EQ(answers.asked[0].text, "Template with same name already exists! Overwrite?");
  // Overwriting replaces the whole folder; files of the earlier template are not merged with the
  // new ones.
  EXPECT_FALSE(IsFile(box.Store() + "artisteer/mine/old.txt"));
  EXPECT_NE(Stored("mine", "site.ini").find("ARTISEER4=TRUE"), std::string::npos);

  // The responder's first two steps are used up, so it can take two more for the second import.
  responder.Then(ChooseExport()).Then(OnDialog([](TemplateImportDialog& dialog) {
    dialog.ed_templatename->setText("other");
    dialog.btn_Cancel->click();
  }));
  // An empty name is the sign of a cancelled import.
  EXPECT_EQ(ImportExportedTemplate(nullptr), "");
  EXPECT_FALSE(IsFolder(box.Store() + "artisteer/other/"));
  EXPECT_TRUE(WorkFolderEmpty());
}

TEST_F(TemplateImportDialogs, OldExportsAreRefusedBeforeAnythingIsConverted) {
  // Loaded once before the loop, so each pass alters the untouched page and not the result of the
  // pass before.
  const std::string page = LoadTextFile(fixture->Export() + "index.html");
  for (const auto& [version, message] : {std::pair{"3.1", "Only Artisteer version 4 and up is supported!"},
                                         std::pair{"2.0", "artisteer version 2 is not supported!"}}) {
    SaveTextFile(fixture->Export() + "index.html",
                 ReplaceFirst(page, "Created by Artisteer v4.1.0.59861 -->",
                              std::string("Created by Artisteer v") + version + "\r\n-->"));
    // The sink lives through both passes; without clearing it, the second would count two
    // messages.
    messages.messages.clear();
    ModalResponder responder;
    // Only the chooser is answered. An import dialog that opened after all would be listed in
    // unanswered.
    responder.Then(ChooseExport());
    EXPECT_EQ(ImportExportedTemplate(nullptr), "") << version;
    EXPECT_TRUE(responder.unanswered.empty()) << "no import dialog for " << version;
    ASSERT_EQ(messages.messages.size(), 1u) << version;
    EXPECT_EQ(messages.messages[0].text, message);
    // No site.ini in the work folder shows that the refusal came before the conversion wrote it.
    EXPECT_FALSE(IsFile(box.Store() + "artisteer/temp/site.ini")) << version;
  }
}

}  // namespace
}  // namespace vlm
