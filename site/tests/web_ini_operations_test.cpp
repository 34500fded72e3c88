/*
 * Tests the smaller operations on the project settings: e-mail checks, slide ids, editable pages,
 * default addresses, macros, login forms and the jQuery tags. Most run in sequence on one settings
 * object, so a later check may rest on what an earlier call left behind. The last test covers the
 * pointer to the open project.
 */
#include <gtest/gtest.h>

#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

TEST(WebIniOperationsTest, EmailCheck) {
  const struct {
    const char* address;
    bool valid;
  } cases[] = {
      {"a@b.cd", false},   // domain part of four characters
      {"a@bc.de", true},   // five characters, its only "." third
      {"a@bcde.", false},  // the only "." last
      {"a@bcd.e", false},  // the only "." second to last
      {"a b@site.com", false}, {"@site.com", false}, {"a@b@site.com", false}, {"first.last-1_x@mail.example.org", true},
      {"nobody", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidEmail(c.address), c.valid) << c.address;
  // An empty part passes, although an address that lacks its first part is refused above.
  EXPECT_TRUE(IsEmailPartValid(""));
}

TEST(WebIniOperationsTest, SmallOperations) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\nJQUERY_VER_MOB=local\n");
  auto ini = box.Open();

  EXPECT_EQ(ini->NextSlideId(), 1);
  EXPECT_EQ(ini->NextSlideId(), 2);

  ini->AddEditablePage(12);
  // Adding a page twice leaves one entry.
  ini->AddEditablePage(12);
  ini->AddEditablePage(3);
  EXPECT_EQ(ini->EDITABLEPAGES, "12|3|");
  EXPECT_TRUE(ini->IsEditablePage(3));
  EXPECT_FALSE(ini->IsEditablePage(1));
  ini->RemoveEditablePage(12);
  EXPECT_EQ(ini->EDITABLEPAGES, "3|");
  // This switch stays on while any editable page is left and goes off with the last one.
  EXPECT_TRUE(ini->CONTENTBUILDER);
  ini->RemoveEditablePage(3);
  EXPECT_FALSE(ini->HasEditablePages());
  EXPECT_FALSE(ini->CONTENTBUILDER);

  EXPECT_EQ(ini->GetDefaultEmail(), "name@example.com");
  // The sample address is what a reader gets when nothing is set. Setting it, or an invalid
  // address, therefore stores nothing.
  ini->SetDefaultEmail("name@example.com");
  ini->SetDefaultEmail("broken");
  EXPECT_EQ(ini->DEF_EMAIL, "");
  ini->SetDefaultEmail("me@site.org");
  EXPECT_EQ(ini->GetDefaultEmail(), "me@site.org");
  ini->SetDefaultEmailFrom("me@site.org");
  // An empty sender is accepted and clears the earlier one.
  ini->SetDefaultEmailFrom("");
  EXPECT_EQ(ini->GetDefaultEmailFrom(), "");

  ini->AddRequestMacro(4, "Contact");
  ini->AddRequestMacro(4, "Contact");
  EXPECT_EQ(ini->REQUEST_MACROS, "Contact@4|");

  // The language list leads: x is unknown and is dropped, leaving c and a. These go to the front
  // of the full list in that order, and b and d follow.
  ini->LOGIN_FORMS = "a|b|c|d|";
  ini->LANG_LOGIN_FORMS = "c|x|a|";
  ini->SyncLoginForms();
  EXPECT_EQ(ini->LOGIN_FORMS, "c|a|b|d|");
  EXPECT_EQ(ini->LANG_LOGIN_FORMS, "c|a|");

  EXPECT_EQ(ini->GetJQueryScriptTags(true),
            "<script src=\"../jquery.js\"></script>\r\n<script src=\"../jquery_utils.js\"></script>");
  std::string desktop = ini->GetJQueryScriptTags(false);
  EXPECT_NE(desktop.find("/ajax/libs/jquery/1.11.2/jquery.min.js\"></script>\r\n"), std::string::npos);
  // XHTML output adds the type attribute to the same tags.
  ini->HTML_OUTPUT = "XHTML";
  EXPECT_EQ(ini->GetJQueryScriptTags(true),
            "<script type=\"text/javascript\" src=\"../jquery.js\"></script>\r\n"
            "<script type=\"text/javascript\" src=\"../jquery_utils.js\"></script>");
}

TEST(WebIniOperationsTest, OpenProjectAccessor) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\n");
  EXPECT_EQ(WebIni(), nullptr);
  {
    auto ini = box.Open();
    SetWebIni(ini.get());
    EXPECT_EQ(WebIni(), ini.get());
  }
  EXPECT_EQ(WebIni(), nullptr) << "a freed instance is no longer reachable";
}

}  // namespace
}  // namespace vlm
