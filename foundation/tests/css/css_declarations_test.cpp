#include <gtest/gtest.h>

#include <string>

#include "foundation/core/css/css_declarations.h"

namespace vlm {
namespace {

TEST(CssDeclarations, FindTakesTheFirstDeclarationThatBeginsWithTheName) {
  struct Row {
    const char* css;
    const char* name;
    const char* expected;
  };
  for (const Row& r : {
           Row{"p{ color : red; }", "color", "color : red;"},
           Row{"margin-top:1px;margin:2px", "margin", ""},  // the first one beginning with margin decides
           Row{"height:10px !important;height:20px", "height", "height:20px;"},
           Row{"top:0;\r\nCOLOR:Red", "color", "color:Red;"},  // the name as passed, the value as written
           Row{"a{top:0}b{color:red}", "color", ""},           // only the first rule is searched
           Row{"color:red", "color:", "color:red;"},
           Row{"background-color:red", "color", ""},
           Row{"", "color", ""},
       })
    EXPECT_EQ(FindCssDeclaration(r.css, r.name), r.expected) << r.css << " / " << r.name;
}

TEST(CssDeclarations, SetReplacesRemovesOrAppends) {
  struct Row {
    const char* name;
    const char* value;
    bool addBlank;
    const char* css;
    bool noAppend;
    const char* expected;
  };
  for (const Row& r : {
           Row{"color", "blue", false, ".a{color:red;}", false, ".a{color:blue;}"},
           Row{"color", "blue", false, ".a{top:0;color:red}", false, ".a{top:0;color:blue;}"},
           Row{"color", "blue", true, "top:0", false, "top:0;color: blue;"},
           Row{"color", "", false, "color:red;top:0;", false, "top:0;"},
           Row{"color", "blue", false, "top:0", true, "top:0"},
           Row{"color", "blue", false, ".a{top:0;}", false, ".a{top:0;color:blue;}"},
           Row{"color", "-rep-;", false, "top:0;color:red;", false, "top:0;-rep-;"},
           Row{"color", "-rep-;", false, "top:0;", false, "top:0;"},
           // Sound forms: the old declaration is found where a declaration
           // starts, not inside a longer property, and a rule whose last
           // declaration lacks its ";" gets one before the new declaration.
           Row{"color", "blue", false, "background-color:red;color:red;", false, "background-color:red;color:blue;"},
           Row{"color", "blue", false, ".a{top:0}", false, ".a{top:0;color:blue;}"},
       }) {
    std::string css = r.css;
    SetCssDeclaration(r.name, r.value, r.addBlank, css, r.noAppend);
    EXPECT_EQ(css, r.expected) << r.css << " / " << r.name << " = " << r.value;
  }
}

TEST(CssDeclarations, RemoveAndApplyFont) {
  EXPECT_EQ(RemoveCssDeclarations("margin-left", "margin-left:1px;padding:2px;margin-left:3px"), "padding:2px;");
  EXPECT_EQ(RemoveCssDeclarations("", "a:1;"), "a:1;");
  EXPECT_EQ(RemoveCssDeclarations("top", "top:1px"), "");

  // The site name's font copied onto the sticky button: shorthand and
  // longhands replaced, the ones FontCss lacks removed, the colour set.
  EXPECT_EQ(
      ApplyFontDeclarations("font: bold 14px Arial;font-size: 14px;", "font-style:italic;color:red;top:0;", "00ff00"),
      "color:#00ff00;top:0;font: bold 14px Arial;font-size: 14px;");
  EXPECT_EQ(ApplyFontDeclarations("", "font-family: x;color:red;", "none"), "");
  EXPECT_EQ(ApplyFontDeclarations("", "top:0;", "#123456"), "top:0;color:#123456;");
}

TEST(CssDeclarations, DeclarationValue) {
  EXPECT_EQ(CssDeclarationValue("a:1; Margin-Top : 5px ;b:2", "margin-top"), "5px");
  EXPECT_EQ(CssDeclarationValue("margin-top 5px", "margin-top"), "");
  EXPECT_EQ(CssDeclarationValue("top:1", "left"), "");
}

}  // namespace
}  // namespace vlm
