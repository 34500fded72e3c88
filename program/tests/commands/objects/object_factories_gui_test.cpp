// The program's own picture objects made in the running program on the
// sample: a CSS button from selected text through the context menu's
// "Button Factory", a font image and a roll-over image from the widgets
// menu; the built index page holds them (the button with its page rule, the
// font image's picture copied into the site, the roll-over picture with its
// hover picture and class) and passes tidy.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QImage>
#include <QTest>
#include <filesystem>

#include "commands/core/links/action_links.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/testing/fakes.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "shell/gui/page_editor/editor_popup_menu.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "properties/gui/rollover/rollover_dialog.h"
#include "site/core/ports/project_ports.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Answers the program's question for a picture file with whatever the test has put into next, and
// ignores the argument.
class FactoryPictureChooser final : public PictureChooser {
 public:
  std::string SelectPictureFile(const std::string&) override { return next; }
  std::string next;
};

std::string FactoryFixturePng(const std::string& path, Qt::GlobalColor colour) {
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(colour);
  // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
  EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
  return path;
}

// Gives the first match in document order, or null. The test inserts its objects at the start of
// the page and looks each one up by its prefix rather than by a fixed index.
const richdoc::Item* FactoryItemNamed(const richdoc::Document& doc, const std::string& prefix) {
  for (const richdoc::Item& item : doc.items())
    if (item.kind == richdoc::ItemKind::Picture && item.text.starts_with(prefix)) return &item;
  return nullptr;
}

// The page's roll-over script run in node on a stand-in of the element the
// page wrote around the picture, with ClassName as its class: prints the
// picture's address after the mouse came over it, then, when the effect put a
// cover over it, the cover's style before and after.
testing::CommandResult RunRoverScript(const std::string& page, const std::string& tag, const std::string& className,
                                      const std::string& hover) {
  const size_t scriptCode = page.find("function rover(");
  EXPECT_NE(scriptCode, std::string::npos) << "no roll-over script in the page";
  // EXPECT goes on after a failure, so the empty result is returned by hand; the positions below
  // would mean nothing.
  if (scriptCode == std::string::npos) return {};
  EXPECT_LT(scriptCode, page.find("</head>")) << "the script belongs in the head";
  // Goes back from the function to its opening script tag and then past the closing bracket of
  // that tag. With "<script>" at 100 the bracket is at 107 and the code starts at 108.
  const size_t open = page.find('>', page.rfind("<script", scriptCode)) + 1;
  const std::string script = page.substr(open, page.find("</script>", scriptCode) - open);
  // Holds both files and must outlive the command, which runs within the return statement below.
  const testing::TempFolder scratch;
  const std::string scriptFile = scratch.Write("rover.js", script);
  // Puts a small document in place before the script is evaluated. Its element is found only by
  // ".rover" or by the tag with that class, so a script that looks for another tag leaves the
  // picture unchanged. The output is the picture's address alone, or, with a cover, three lines:
  // the address, the cover's style before the mouse came and the style after it.
  const std::string harness = scratch.Write("hover.js", R"(
const [tag, className, rel, script] = process.argv.slice(2);
const stub = () => ({style: {}, attrs: {}, getAttribute(k) { return this.attrs[k]; },
                     setAttribute(k, v) { this.attrs[k] = v; }});
const img = stub();
img.attrs.src = "first.png";
const events = {};
let cover = null;
const element = {className, style: {}, nextElementSibling: null,
  querySelector: (s) => (s === "img" ? img : null), getAttribute: (k) => (k === "rel" ? rel : null),
  appendChild: (child) => { cover = child; }, addEventListener: (e, f) => { events[e] = f; }};
global.document = {readyState: "complete", createElement: () => stub(),
  querySelectorAll: (s) => (s === ".rover" || s.toLowerCase() === tag + ".rover" ? [element] : [])};
eval(require("fs").readFileSync(script, "utf8"));
const before = cover ? cover.attrs.style : "";
if (events.mouseenter) events.mouseenter();
process.stdout.write(img.attrs.src + (cover ? "\n" + before + "\n" + cover.attrs.style : ""));
)");
  // The quotes keep a class such as "rover fa" together as one argument in spite of its space.
  return testing::RunCommand("node \"" + harness + "\" " + tag + " \"" + className + "\" \"" + hover + "\" \"" +
                             scriptFile + "\"");
}

// Takes the position of the class attribute and finds the element's name by going back to its
// bracket: from "<span class=" it cuts out "span". The name has to be followed by a space.
void ExpectHoverShowsTheRollPicture(const std::string& page, size_t roverClass, const std::string& hover) {
  const size_t tagAt = page.rfind('<', roverClass) + 1;
  const std::string tag = page.substr(tagAt, page.find(' ', tagAt) - tagAt);
  // Without an effect class there is no cover: the picture's own address changes, and the output
  // is that address and nothing else.
  EXPECT_EQ(RunRoverScript(page, tag, "rover", hover).output, hover) << "<" << tag << " class=\"rover\">";

  // Each effect brings the hover picture in over the first one in its own way.
  const struct {
    const char* className;
    // How the cover's style must end before the mouse comes over the picture, and below it how it
    // must end afterwards.
    const char* hidden;
    const char* shown;
  } effects[] = {{"rover fa", "opacity:0", "opacity:1"},
                 {"rover ab", "opacity:0", "opacity:1"},
                 {"rover tb", "inset(0 0 100% 0)", "inset(0)"},
                 {"rover rl", "inset(0 0 0 100%)", "inset(0)"},
                 {"rover bt", "inset(100% 0 0 0)", "inset(0)"}};
  for (const auto& effect : effects) {
    const std::string output = RunRoverScript(page, tag, effect.className, hover).output;
    const size_t first = output.find('\n'), second = output.find('\n', first + 1);
    // Covers a missing cover too: without a first line break the second search starts again at 0
    // and finds nothing either.
    ASSERT_NE(second, std::string::npos) << effect.className << ": no cover: " << output;
    EXPECT_EQ(output.substr(0, first), "first.png") << effect.className << ": the picture itself stays";
    // In "first.png", "A" and "B" on three lines the breaks are at 9 and 11, so before is "A" and
    // after is "B".
    const std::string before = output.substr(first + 1, second - first - 1), after = output.substr(second + 1);
    // Only the end of the style is compared, so whatever stands in front of it is left open.
    EXPECT_TRUE(before.ends_with(effect.hidden)) << effect.className << ": " << before;
    EXPECT_TRUE(after.ends_with(effect.shown)) << effect.className << ": " << after;
  }
}

// Makes four objects one after another on the same page, then builds once and checks the written
// index page. Each object is checked in the editor first, so a failure shows whether the making or
// the build went wrong.
TEST(ObjectFactoriesGui, ButtonMadeInThePageReachesTheBuiltSite) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // Closes the window however the lambda is left, including the early return of a failed ASSERT.
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    PageEditorHost& host = *MainPageEditor();
    editor::IEditor& editor = host.Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    auto* popup = window.findChild<EditorPopupMenu*>();
    ASSERT_NE(popup, nullptr);

    // The caption is typed into the page and selected.
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    // Gives the caption a paragraph of its own, so it doesn't run into the first text of the
    // sample page.
    ASSERT_TRUE(editor.InsertParagraphBreak(0));
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    ASSERT_TRUE(editor.InsertText("Order now & save"));
    // "Order now & save" has 16 characters, so the selection from 0 to 16 covers all of it; the
    // next line makes sure.
    ASSERT_TRUE(editor.SetSelection({{}, 0, 0}, {{}, 0, 16}));
    ASSERT_EQ(editor.SelectedText(), "Order now & save");
    {
      // Each sequence of dialogs has a responder of its own in a block of its own, so no steps or
      // seen dialogs carry over to the next.
      testing::ModalResponder responder;
      responder
          .Then([](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), "Tweb_ButtonFactory_frm2");
            EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_caption")->text(), "Order now & save");
            auto* presets = dialog->findChild<QComboBox*>("cmb_presets");
            ASSERT_NE(presets, nullptr);
            const int outline = presets->findText("outline");
            // findText gives -1 for a missing entry. The test also wants the preset not to be the
            // first one.
            ASSERT_GT(outline, 0);
            presets->setCurrentIndex(outline);
            // Setting the index from code doesn't send activated, which Qt keeps for a choice made
            // by the user, so it is sent by hand.
            emit presets->activated(outline);
          })
          .Click("btn_Ok");
      popup->buttonFactory->trigger();
      EXPECT_TRUE(responder.Done());
      // A dialog that had no step queued for it would be listed here.
      EXPECT_TRUE(responder.unanswered.empty());
    }
    const richdoc::Item* button = FactoryItemNamed(editor.document(), "css_button.png|");
    ASSERT_NE(button, nullptr);
    // The caption is escaped between the bars: a space becomes %20 and the ampersand %26, so
    // neither can be taken for part of the item's own format.
    EXPECT_EQ(button->text, "css_button.png|Order%20now%20%26%20save|CSS_BUTTON");
    EXPECT_NE(button->tag.find("&btn_type=css&"), std::string::npos) << button->tag;
    EXPECT_NE(button->tag.find("&preset=outline&"), std::string::npos) << button->tag;
    EXPECT_NE(button->tag.find("border:%202px%20solid"), std::string::npos) << button->tag;

    // The "bf" command link on selected text makes its button from the
    // preset "V1" without showing the dialog.
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    ASSERT_TRUE(editor.InsertParagraphBreak(0));
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    ASSERT_TRUE(editor.InsertText("Go"));
    ASSERT_TRUE(editor.SetSelection({{}, 0, 0}, {{}, 0, 2}));
    {
      // Has no steps, so that it only notes any dialog that comes up.
      testing::ModalResponder responder;
      EXPECT_TRUE(HandleActionLink(editor, "index.html?action=bf", {}));
      EXPECT_TRUE(responder.unanswered.empty()) << "no dialog for a preset on selected text";
    }
    // The caption and its bar belong to the prefix here, because the first button's text starts
    // with css_button.png as well.
    const richdoc::Item* quick = FactoryItemNamed(editor.document(), "css_button.png|Go|");
    ASSERT_NE(quick, nullptr);
    EXPECT_NE(quick->tag.find("&preset=V1&"), std::string::npos) << quick->tag;

    // A font image with the text "Hello" at the start of the page.
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    {
      testing::ModalResponder responder;
      responder
          .Then([](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), "TSimple_bitmap");
            auto* memo = dialog->findChild<QPlainTextEdit*>("memo_text");
            memo->clear();
            // Typed key by key after clearing, so the dialog sees the text change as it does under
            // a user's hands.
            QTest::keyClicks(memo, "Hello");
          })
          .Click("btn_Ok");
      QAction* fontImage = window.findChild<QAction*>("actWidget_fontimage");
      ASSERT_NE(fontImage, nullptr);
      fontImage->trigger();
      EXPECT_TRUE(responder.Done());
      EXPECT_TRUE(responder.unanswered.empty());
    }
    const richdoc::Item* fontImage = FactoryItemNamed(editor.document(), "xfi_");
    ASSERT_NE(fontImage, nullptr);
    EXPECT_TRUE(fontImage->text.ends_with("_1.gif")) << fontImage->text;
    // The settings are a list with bars inside one value of the tag, so the dot and the bars are
    // escaped: this reads xfi_temp.gif|Hello|.
    EXPECT_NE(fontImage->tag.find("&alt=Hello&fimageini=xfi_temp%2Egif%7CHello%7C"), std::string::npos)
        << fontImage->tag;
    EXPECT_TRUE(std::filesystem::exists(project + "images/" + fontImage->text));
    // The settings still name the work picture, but the page uses the one with the final name.
    EXPECT_FALSE(std::filesystem::exists(project + "images/xfi_temp.gif")) << "the work picture is gone";
    // Copied as a string, because the roll-over image is inserted before the name is needed and
    // the item pointer shouldn't be relied on after that.
    const std::string fontImageName = fontImage->text;

    // A roll-over image from two pictures, each through "Scale & Crop".
    FactoryPictureChooser chooser;
    // Declared after the chooser, so it is destroyed before it and the port never outlives the
    // object it refers to.
    ScopedPort<PictureChooser> chooserSlot{setPictureChooser, chooser};
    const std::string first = FactoryFixturePng(program.App() + "first.png", Qt::red);
    const std::string second = FactoryFixturePng(program.App() + "second.png", Qt::blue);
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    {
      testing::ModalResponder responder;
      // Makes the step for one picture. The step runs long after this call has returned, so the
      // path and the button are captured by value; the chooser is shared and captured by
      // reference.
      const auto choose = [&](const std::string& picture, const char* button) {
        return [&chooser, picture, button](QWidget* dialog) {
          ASSERT_EQ(dialog->objectName(), "Tweb_rolloverimage_frm");
          // Has to be set before the navigation, which is what makes the dialog ask for a file.
          chooser.next = picture;
          // Hands the dialog the address directly, as if its button in the preview had been
          // clicked. The cast is unchecked and relies on the object name tested above.
          static_cast<props::Tweb_rolloverimage_frm*>(dialog)->PreviewNavigation(
              std::string("file:///x/apply.html?action=apply&clr=baserover&eff=simple&") + button);
        };
      };
      // The roll-over dialog and the picture dialog take turns: each picture chosen opens the
      // second one, which must be accepted before the first one gets the next step.
      responder.Then(choose(first, "main=Browse"))
          .Then([](QWidget* factory) { testing::ClickButton(factory, "btn_Ok"); })
          .Then(choose(second, "roll=Roll-Over"))
          .Then([](QWidget* factory) { testing::ClickButton(factory, "btn_Ok"); })
          .Then([](QWidget* dialog) { testing::SetEditText(dialog, "ed_name", "2top"); })
          .Click("btn_Ok");
      window.findChild<QAction*>("actWidget_rollover")->trigger();
      EXPECT_TRUE(responder.Done());
      for (const testing::SeenDialog& left : responder.unanswered)
        ADD_FAILURE() << "unanswered: " << left.title.toStdString() << ": " << left.text.toStdString();
    }
    const richdoc::Item* rollover = FactoryItemNamed(editor.document(), "first");
    ASSERT_NE(rollover, nullptr);
    // The typed name 2top begins with a digit and is stored as name_2top.
    EXPECT_NE(rollover->tag.find("&name=name_2top&"), std::string::npos) << rollover->tag;
    // Tested before the build, so the dialog itself has to have copied the hover picture into the
    // site.
    EXPECT_TRUE(std::filesystem::exists(project + "web/extimages/second.png"));

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    const std::string built = testing::ReadFileBytes(index);
    // The ampersand of the caption, %26 in the item's text, must come out as an HTML entity.
    EXPECT_NE(built.find(">Order now &amp; save</a>"), std::string::npos) << built;
    EXPECT_NE(built.find("class=\"css_button bpr_0\""), std::string::npos);
    EXPECT_NE(built.find(".bpr_0{"), std::string::npos) << "the button's page rule";
    const size_t img = built.find(fontImageName);
    ASSERT_NE(img, std::string::npos) << built;
    const size_t src = built.rfind("src=\"", img);
    ASSERT_NE(src, std::string::npos);
    // Cuts out the address from behind src=" to the end of the file name. For src="images/x.gif"
    // with src at 0 the name is at 12 and 5 long, so 12 + 5 - 0 - 5 = 12 characters are taken:
    // images/x.gif.
    const std::string source = built.substr(src + 5, img + fontImageName.size() - src - 5);
    EXPECT_TRUE(std::filesystem::exists(project + "web/" + source)) << source;
    EXPECT_NE(built.find("rel=\"extimages/second.png\""), std::string::npos) << "the hover picture from the index page";
    const size_t rover = built.find("class=\"rover\"");
    ASSERT_NE(rover, std::string::npos) << built.substr(built.find("first.png") - 300, 600);
    EXPECT_TRUE(std::filesystem::is_regular_file(project + "web/extimages/second.png")) << "the hover picture";
    // Goes beyond the markup: runs the page's own script to see that the mouse brings up the hover
    // picture.
    ExpectHoverShowsTheRollPicture(built, rover, "extimages/second.png");
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    // The message text is read only when the check fails, and then there is at least one message,
    // so front() has something to return.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
