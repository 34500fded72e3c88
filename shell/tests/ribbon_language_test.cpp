// The Language Settings page on the sample project with a second language:
// site names stored per language and charset, the "Html lang" code, the
// interface label editors, and nothing written while no language is shown.
#include <gtest/gtest.h>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/testing/fakes.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "shell/core/ribbon/floating_site_name.h"
#include "shell/core/ribbon/label_sets.h"
#include "shell/core/ribbon/language_settings_writer.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "shell/core/ribbon/site_name.h"
#include "shell/tests/ribbon_project.h"

namespace vlm {
namespace {

// Adds a second language to the sample project. The tests write to language 2, so that a changed
// field 1 gives away a write that spilled over.
class LanguageRibbon : public testing::RibbonProjectTest {
 protected:
  void SetUp() override {
    RibbonProjectTest::SetUp();
    Settings().AddLanguage(u"Deutsch", "99", 0, 0, 0, 0, 0);
    // A fatal failure here skips the test body, whose expectations all rest on there being exactly
    // two languages.
    ASSERT_EQ(Settings().GetLanguageCount(), 2);
  }
  std::string SavedWebIni() {
    Settings().SaveSettings();
    return ReadProjectFile("web.ini");
  }
  // Saves first, because the value is read from web.ini and not from the settings in memory.
  std::string SavedValue(const std::string& key) {
    Settings().SaveSettings();
    return ValueOnDisk(key);
  }
};

TEST_F(LanguageRibbon, SiteNameIsStoredEscapedInTheLanguagesCharset) {
  ApplySiteName(2, "Caf\xC3\xA9 & Co", "Fine food");
  // The project is UTF-8 at first, so é is stored as its two bytes C3 A9. The blank and the & are
  // escaped too.
  EXPECT_EQ(GetField(SavedValue("LANG_SITENAMES"), 2), "Caf%C3%A9%20%26%20Co");
  EXPECT_EQ(GetField(SavedValue("LANG_SITENAMES2"), 2), "Fine%20food");
  EXPECT_EQ(DecodeLanguageText(Settings(), 2, GetField(Settings().LANG_SITENAMES, 2)), "Caf\xC3\xA9 & Co");

  Settings().UNICODE2 = false;
  // From here language 2 is 8-bit with charset 0, where é is the single byte E9. The same name is
  // therefore stored as %E9.
  Settings().LANG_CHARSETS = SetField(Settings().LANG_CHARSETS, 2, "0");
  ApplySiteName(2, "Caf\xC3\xA9 & Co", "");
  EXPECT_EQ(GetField(SavedValue("LANG_SITENAMES"), 2), "Caf%E9%20%26%20Co");
  EXPECT_EQ(GetField(Settings().LANG_SITENAMES, 1), GetField(SavedValue("LANG_SITENAMES"), 1));
}

TEST_F(LanguageRibbon, ControlsWriteTheirFieldOfTheShownLanguage) {
  // The blanks around the name are ignored, and the code is found by the name, not by the item
  // number 4.
  EXPECT_TRUE(WriteLanguageSetting(Settings(), LanguageControl::kHtmlLanguage, 2, " brazilian portuguese ", 4));
  EXPECT_EQ(GetField(Settings().LANG_HTML, 2), "pt-br");
  // An unknown name is refused with false and leaves the stored pt-br as it was.
  EXPECT_FALSE(WriteLanguageSetting(Settings(), LanguageControl::kHtmlLanguage, 2, "Klingon", 0));
  EXPECT_FALSE(WriteLanguageSetting(Settings(), LanguageControl::kHtmlLanguage, 2, "pt-br", 0));  // a code is no name
  EXPECT_EQ(GetField(Settings().LANG_HTML, 2), "pt-br");

  struct Case {
    LanguageControl control;
    // A pointer to the settings field each control writes, so one loop can check all the lists.
    std::string WebIniValues::*list;
    const char* text;
    int item;
    const char* stored;
  };
  // Two kinds of control: the Tiny language and the date format store their text, while the others
  // store the number of the chosen item. "German" as item 5 is therefore stored as 5.
  const Case cases[] = {
      {LanguageControl::kTinyLanguage, &WebIniValues::LANG_TINY, "de", 3, "de"},
      {LanguageControl::kInnovaLanguage, &WebIniValues::LANG_INNOVA, "German", 5, "5"},
      {LanguageControl::kInterfaceLanguage, &WebIniValues::LANG_INTERFACE, "x", 7, "7"},
      {LanguageControl::kTimeFormat, &WebIniValues::LANG_TIMEFORMAT, "12 hours", 1, "1"},
      {LanguageControl::kDateFormat, &WebIniValues::LANG_DATEFORMAT, "yyyy-mm-dd", 0, "yyyy-mm-dd"},
      {LanguageControl::kBidiMode, &WebIniValues::LANG_BIDIMODE, "Right To Left", 1, "1"},
  };
  for (const Case& c : cases) {
    const std::string first = GetField(Settings().*c.list, 1);
    EXPECT_TRUE(WriteLanguageSetting(Settings(), c.control, 2, c.text, c.item)) << c.stored;
    EXPECT_EQ(GetField(Settings().*c.list, 2), c.stored);
    EXPECT_EQ(GetField(Settings().*c.list, 1), first);
    // Every field ends with a separator, so two languages mean two. A different count would mean
    // the write had added or lost a field.
    EXPECT_EQ(CountSeparators(Settings().*c.list), 2);
  }
}

// The language number -1 means that none is shown. Each writer has to refuse it.
TEST_F(LanguageRibbon, NoLanguageShownWritesNothing) {
  const std::string before = SavedWebIni();
  ApplySiteName(-1, "Other", "Other");
  for (LanguageControl control : {LanguageControl::kHtmlLanguage, LanguageControl::kDateFormat,
                                  LanguageControl::kTinyLanguage, LanguageControl::kBidiMode})
    EXPECT_FALSE(WriteLanguageSetting(Settings(), control, -1, "English", 1));
  EXPECT_FALSE(EditLanguageLabels(Settings(), LabelSetKind::kMonths, -1, 0));
  // Comparing the whole saved file also catches a write to a list that this test does not name.
  EXPECT_EQ(SavedWebIni(), before);
}

TEST_F(LanguageRibbon, FloatingEditorRestylesATextHeadlineInTheTemplateSheet) {
  Settings().TEMPLATETEXTSITENAME = true;
  FloatingSiteNameEdit edit;
  edit.elementCss = "font-size:20px;color:#000000;";
  edit.text = "New name";
  edit.bold = true;
  edit.fontSize = 24;
  edit.fontFamily = "Georgia";
  edit.colour = 0x0000FF;  // red, stored blue-green-red
  // Without the template's sheet nothing is written, and the user is told.
  EXPECT_EQ(StoreFloatingSiteNameStyle(edit, Settings()), edit.elementCss);
  EXPECT_TRUE(box.messages.Contains("no styles.css"));
  // The missing sheet must not be created as a side effect.
  EXPECT_FALSE(PathExists(folder + "template/styles.css"));

  const std::string sheet = "h1{margin:0}\n#name{font-size:20px;color:#000000;}\n";
  // folder is a full path and Write wants one below the root, so the root's length is cut off
  // first.
  box.root.Write(folder.substr(box.root.path().size()) + "template/styles.css", sheet);
  const std::string css = StoreFloatingSiteNameStyle(edit, Settings());
  EXPECT_NE(css.find("font-weight:bold"), std::string::npos) << css;
  EXPECT_NE(css.find("font-size:24px"), std::string::npos) << css;
  // In 0x0000FF the lowest byte is red, so the CSS colour, which puts red first, is #FF0000.
  EXPECT_NE(css.find("#FF0000"), std::string::npos) << css;
  // Saved as the program's text files are, with CRLF line ends.
  EXPECT_EQ(ReadProjectFile("template/styles.css"), "h1{margin:0}\r\n#name{" + css + "}\r\n");

  // The name stored is the one typed in the floating editor, not the "Old" passed beside it. The
  // slogan is stored as passed.
  ApplyFloatingSiteName(edit, 2, "Old", "Slogan");
  EXPECT_EQ(DecodeLanguageText(Settings(), 2, GetField(Settings().LANG_SITENAMES, 2)), "New name");
  EXPECT_EQ(DecodeLanguageText(Settings(), 2, GetField(Settings().LANG_SITENAMES2, 2)), "Slogan");
}

TEST_F(LanguageRibbon, FloatingEditorLeavesAPictureHeadlineAloneWithoutItsPictureSettings) {
  testing::ScriptedPrompter questions({}, mrOk);
  Settings().TEMPLATETEXTSITENAME = false;
  Settings().WEBTEMPLATE_ART = false;
  box.root.Write(folder.substr(box.root.path().size()) + "template_user/user.ini",
                 "[COMPANYTITLEIMAGE]\r\nfont=mine\r\n[END]\r\n");
  FloatingSiteNameEdit edit;
  edit.fontFamily = "Georgia";
  EXPECT_EQ(StoreFloatingSiteNameStyle(edit, Settings()), edit.elementCss);
  EXPECT_EQ(ReadProjectFile("template_user/user.ini"), "[COMPANYTITLEIMAGE]\r\nfont=mine\r\n[END]\r\n");
  // Stops the test here if no question was asked, since the next line reads the first entry.
  ASSERT_EQ(questions.asked.size(), 1u) << "the user is told why, in a message box";
  EXPECT_NE(questions.asked[0].text.find("not in this version yet"), std::string::npos);
}

// The label editor of the special pages, answering from a script.
class ScriptedLabelEditor final : public RibbonServices {
 public:
  // Cancelling hands back the value it was given, so the caller cannot tell it from an unchanged
  // answer and has to treat both as no change.
  std::string EditLabelSet(const LabelSetRequest& request) override {
    requests.push_back(request);
    return cancel ? request.value : answer;
  }
  // Only counts the calls, so a test can tell which label kinds drop the stored registration
  // labels.
  void ClearRegistrationLabels() override { ++cleared; }
  std::vector<LabelSetRequest> requests;
  std::string answer;
  bool cancel = false;
  int cleared = 0;

 private:
  // Declared last, so the editor is installed only once its other members exist and is released
  // before they go.
  ScopedPort<RibbonServices> installed_{setRibbonServices, *this};
};

using LabelEditors = LanguageRibbon;

// LabelEditors is another name for the same fixture, so these tests also start with two languages.
TEST_F(LabelEditors, ANewSetChangesOnlyItsLanguagesField) {
  ScriptedLabelEditor editor;
  // One label set for each language, separated by |. The labels themselves contain quotes and =>
  // but no |, which would split a set in two.
  Settings().LANG_MONTH_LABELS = "\"jan\"=>\"January\"|\"jan\"=>\"Januar\"|";
  editor.answer = "\"jan\"=>\"J\xC3\xA4nner\"";
  EXPECT_TRUE(EditLanguageLabels(Settings(), LabelSetKind::kMonths, 2, 3));
  // Only the second field takes the new text; the English set before it is unchanged.
  EXPECT_EQ(Settings().LANG_MONTH_LABELS, "\"jan\"=>\"January\"|\"jan\"=>\"J\xC3\xA4nner\"|");
  ASSERT_EQ(editor.requests.size(), 1u);
  const LabelSetRequest& asked = editor.requests[0];
  EXPECT_EQ(asked.definitionFile, "months.ini");
  EXPECT_EQ(asked.keySection, "keys_months");
  EXPECT_EQ(asked.languageSetFile, "global_lang_set.txt.uni");  // a UTF-8 project
  EXPECT_EQ(asked.charset, -1);                                 // whatever the charset box shows
  EXPECT_EQ(asked.value, "\"jan\"=>\"Januar\"");
  // Month labels leave the stored registration labels alone.
  EXPECT_EQ(editor.cleared, 0);

  // Cancelled, or answered unchanged: nothing is written.
  editor.cancel = true;
  const std::string before = Settings().LANG_MONTH_LABELS;
  // The editor returns the current set here, so the result is false and the list must stay the
  // same to the last byte.
  EXPECT_FALSE(EditLanguageLabels(Settings(), LabelSetKind::kMonths, 2, 3));
  EXPECT_EQ(Settings().LANG_MONTH_LABELS, before);

  // New registration labels drop the ones kept for the next build; an
  // 8-bit project gets the plain set file and the chosen charset.
  editor.cancel = false;
  editor.answer = "\"login\"=>\"Anmelden\"";
  Settings().UNICODE2 = false;
  EXPECT_TRUE(EditLanguageLabels(Settings(), LabelSetKind::kRegistration, 2, 10));
  EXPECT_EQ(GetField(Settings().LANG_REG_LABELS, 2), "\"login\"=>\"Anmelden\"");
  EXPECT_EQ(editor.requests.back().languageSetFile, "global_lang_set.txt");
  // The last argument, 10, is the position in the charset box, which stands for charset 204. In
  // the UTF-8 case above the position 3 was ignored and -1 passed on.
  EXPECT_EQ(editor.requests.back().charset, 204);
  // The first clearing so far: neither the month labels nor the cancelled edit caused one.
  EXPECT_EQ(editor.cleared, 1);
}

}  // namespace
}  // namespace vlm
