/*
 * Checks how a page's CSS background reaches the editor. The picture is looked up in the project,
 * copied into the web folder where needed, measured by a probe and stored in the editor object
 * with its style and colour. Repeat kind, position code and content width go into a state shared
 * by the whole process, which the fixture clears before each test. The closing checks cover how a
 * paragraph's picture path is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/backgrounds/editor_background.h"
#include "content/core/backgrounds/paragraph_background.h"
#include "document/core/document.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Pictures are read as "w×h" texts by the fake probe; anything else is not a picture.
bool Probe(const std::string& bytes, const std::string&, int& w, int& h) {
  // sscanf must fill both numbers: "20x10" gives 2 and succeeds, "not a picture" gives 0 and
  // fails.
  return std::sscanf(bytes.c_str(), "%dx%d", &w, &h) == 2;
}

class EditorBackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override { editorBackgroundState() = {}; }
  void Show(const std::string& css, const std::string& folder, bool force = false) {
    ShowPageBackgroundInEditor(&editor, css, folder, force, source);
  }
  // Must stay declared ahead of source, whose initializer calls project.path(); members are
  // initialized in the order of their declaration.
  testing::TempFolder project;
  EditorBackground editor;
  PageBackgroundSource source{project.path(), "", "", 640, Probe};
};

TEST_F(EditorBackgroundTest, CopiesThePictureOnceAndShowsIt) {
  project.Write("images/bg.png", "20x10");
  Show("background: url(bg.png) no-repeat center;", "documents/");
  EXPECT_EQ(project.Read("web/documents/bg.png"), "20x10");
  ASSERT_TRUE(editor.bitmap);
  EXPECT_EQ(editor.bitmap->format, "png");
  EXPECT_EQ(editor.bitmap->width, 20);
  EXPECT_EQ(editor.style, richdoc::kBackgroundCentered);
  // This is a reference to the live state, not a copy, so later calls of Show change what it
  // reads.
  const EditorBackgroundState& state = editorBackgroundState();
  EXPECT_EQ(state.repeatKind, 1);
  EXPECT_EQ(state.positionCode, 0);
  EXPECT_EQ(state.contentWidth, 640);

  // The same CSS again does nothing: the deleted web copy stays deleted.
  std::remove((project.path() + "web/documents/bg.png").c_str());
  Show("background: url(bg.png) no-repeat center;", "documents/");
  EXPECT_FALSE(project.Exists("web/documents/bg.png"));
  // Force repeats the work although the CSS is unchanged, so the copy is written again.
  Show("background: url(bg.png) no-repeat center;", "documents/", true);
  EXPECT_TRUE(project.Exists("web/documents/bg.png"));

  // A "0_back." picture goes to web/extimages/.
  project.Write("images/0_back.gif", "8x8");
  Show("background: #ff0000 url(0_back.gif) fixed", "documents/");
  EXPECT_TRUE(project.Exists("web/extimages/0_back.gif"));
  EXPECT_EQ(editor.bitmap->format, "gif");
  EXPECT_EQ(editor.style, richdoc::kBackgroundTiled);
  EXPECT_EQ(editor.colour, RGBToColor(255, 0, 0));
}

TEST_F(EditorBackgroundTest, FallsBackToTheProjectDefaultAndTheTemplate) {
  project.Write("web/images/side.jpg", "5x5");
  // Used because the page's own CSS is empty. repeat-y gives kind 3, right gives position 4, and
  // without "fixed" the picture scrolls.
  source.defaultBackground = "background: url(side.jpg) repeat-y right";
  Show("", "");
  ASSERT_TRUE(editor.bitmap);
  EXPECT_EQ(editor.style, richdoc::kBackgroundTiledScrolled);
  EXPECT_EQ(editorBackgroundState().repeatKind, 3);
  EXPECT_EQ(editorBackgroundState().positionCode, 4);

  // Neither picture nor colour: the template's back.jpg.
  source.defaultBackground.clear();
  source.templateBackground = "background: #00ff00 url(images/back.jpg) no-repeat";
  project.Write("web/documents/back.jpg", "9x9");
  // The page's CSS holds just a text colour, so both picture and background colour come from the
  // template.
  Show("color: red", "");
  EXPECT_EQ(editor.bitmap->width, 9);
  EXPECT_EQ(editor.style, richdoc::kBackgroundCentered);
  // This CSS names no position, which would normally read as 5; the template's centred picture
  // sets 0.
  EXPECT_EQ(editorBackgroundState().positionCode, 0);
  EXPECT_EQ(editor.colour, RGBToColor(0, 255, 0));
}

TEST_F(EditorBackgroundTest, MissingUnreadableAndUnsafePicturesShowNothing) {
  project.Write("images/bad.png", "not a picture");
  project.Write("secret.png", "3x3");
  // In turn: a missing file, a file the probe rejects, a url without a file name, and a path that
  // climbs out of the web folder.
  for (const char* css : {"background: url(none.png)", "background: url(bad.png)", "background: url(..)",
                          "background: url(../../secret.png)"}) {
    // Each round starts with a picture and a tiled style in place, so the check fails if Show
    // merely leaves the editor alone.
    editor.bitmap = richdoc::Graphic{"png", "1x1", 1, 1};
    editor.style = richdoc::kBackgroundTiled;
    Show(css, "../");
    EXPECT_FALSE(editor.bitmap) << css;
    EXPECT_EQ(editor.style, richdoc::kBackgroundNone) << css;
  }
  EXPECT_FALSE(project.Exists("web/secret.png"));
  // A null editor has to be accepted; the test only needs the call to return.
  ShowPageBackgroundInEditor(nullptr, "background: url(x.png)", "", true, source);

  // A path of the form ../images/ maps to web/images/ below the project. A bare name or a path
  // climbing further gives an empty text.
  EXPECT_EQ(ParagraphBackgroundPicture("background: url(../images/p.png) repeat-x;", "/p/"), "/p/web/images/p.png");
  EXPECT_EQ(ParagraphBackgroundPicture("background: url(../../x.png)", "/p/"), "");
  EXPECT_EQ(ParagraphBackgroundPicture("background: url(p.png)", "/p/"), "");
}

}  // namespace
}  // namespace vlm
