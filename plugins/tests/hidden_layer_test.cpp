// Hidden layers: the layer element, its start script and its block of the
// site's hdiv.css, with the templates the program ships.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/layers/hidden_layer.h"
#include "plugins/core/layers/hidden_layer_css.h"
#include "plugins/tests/hub_site.h"

namespace vlm {
namespace {

class HiddenLayer : public testing::HubSite {
 protected:
  // Generates one layer and, as a side effect, writes its block into the project's hdiv.css. Calls
  // within a test build on each other through that file.
  HiddenLayerOutput Layer(const std::string& params) {
    return GenerateHiddenDiv("%HIDDENDIV&type=PLUGIN&ImageName=hiddendiv.jpg&" + params + "&%", box.Project(),
                             testing::ReadFileBytes(std::string(VLM_SHIPPED_FOLDER) + "plugins/hiddendiv.ini"));
  }
  // Reads the file afresh on each call, so a copy taken earlier doesn't show later layers.
  std::string StyleSheet() { return testing::ReadFileBytes(box.Project() + "web/documents/hdiv.css"); }
};

// Generates layers 3 and 4 and then layer 3 twice more, checking after each step what has become
// of the shared style sheet. The order of the calls matters.
TEST_F(HiddenLayer, ElementScriptAndStyleBlock) {
  // The layer's content is a page stored under its ID. The generator takes three pieces from it:
  // the scripts between the markers, the inside of the body, and the button rules after the page.
  box.root.Write("app/data/Site/hiddivs/3.html",
                 "<html><head><!--scripts--><script src=\"x.js\"></script><!--endscripts--></head>"
                 "<body class=\"b\"><p>Hello <a class=\"css_button bpr_0\">Go</a></p></body></html>"
                 "<buttons_css>.bpr_h_0{color:red}</buttons_css>");
  HiddenLayerOutput out = Layer(
      "ID=3&title=Say%20%22hi%22%3C%2Fdiv%3E&tag=data-x%3D%221%22%3E&cc=X&hdp_css=border%3A1px%20solid%20red%3B"
      "&hdp_w=300&hd_mh=-1&hdp_position=2&hdp_pin=1");
  EXPECT_TRUE(
      out.html.starts_with("<div class=\"hdp\" id=\"hdp_3\" title=\"Say &quot;hi&quot;&lt;/div&gt;\" data-x=\"1\">"))
      << out.html;
  // The class bpr_0 becomes bpr_h_0, the name used by the stored button rules, so that the button
  // finds its style.
  EXPECT_TRUE(Contains(out.html, "<p>Hello <a class=\"css_button bpr_h_0\">Go</a></p>")) << out.html;
  EXPECT_TRUE(Contains(out.html, ">X</div>")) << out.html;
  EXPECT_EQ(out.buttonStyle, "<style>\r\n.bpr_h_0{color:red}\r\n</style>");
  EXPECT_TRUE(out.headScripts.starts_with("<script src=\"x.js\"></script>")) << out.headScripts;
  // The second argument is 1 here and 0 for the layer below, which sets clclose=FALSE.
  EXPECT_TRUE(Contains(out.headScripts, "$(document).ready(function(){initLogin('hdp_3',1);});")) << out.headScripts;
  const std::string css = StyleSheet();
  EXPECT_TRUE(css.starts_with("/* hd_hdp_3 */\r\n#hdp_3{")) << css;
  EXPECT_TRUE(Contains(css, "border:1px solid red;width:300px;top:24px;")) << css;
  EXPECT_TRUE(Contains(css, "z-index:1003;")) << css;
  // A minimum height of -1 means none, so the property is left out; the 150 given further down is
  // written.
  EXPECT_FALSE(Contains(css, "min-height")) << css;
  ::vlm::testing::TempFolder folder;
  const std::string page = folder.Write("p.html", testing::Page(out.html));
  const ::vlm::testing::CommandResult tidy = ::vlm::testing::RunCommand("tidy -e -q " + page + " 2>&1");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;

  // Shown on load, with its own id and older single keys; a second layer
  // gets its own block and a changed layer replaces only its own.
  out = Layer("ID=4&userid=promo&showonload=TRUE&clclose=FALSE&hdp_bw=2&hd_mh=150&hdp_cookie=1");
  // The layer's own id replaces hdp_4 throughout, and showonload puts the call that shows the
  // layer before initLogin.
  EXPECT_TRUE(Contains(out.headScripts, "show_Hdiv('promo',1000,null,1,1,0,1);initLogin('promo',0);"))
      << out.headScripts;
  Layer("ID=3&hdp_css=border%3A5px%20dotted%20blue%3B");
  const std::string both = StyleSheet();
  EXPECT_TRUE(Contains(both, "/* hd_promo */\r\n#promo{")) << both;
  // Layer 4 has no hdp_css, so its border is built from the older key hdp_bw=2.
  EXPECT_TRUE(Contains(both, "border:2px solid #6C7C7C;")) << both;
  EXPECT_TRUE(Contains(both, "min-height:150px;")) << both;
  EXPECT_TRUE(Contains(both, "border:5px dotted blue;")) << both;
  EXPECT_FALSE(Contains(both, "1px solid red")) << both;
  // Equal first and last positions mean the block's heading isn't repeated: the changed layer was
  // replaced, not added again.
  EXPECT_EQ(both.find("/* hd_hdp_3 */"), both.rfind("/* hd_hdp_3 */"));

  // An unchanged layer leaves the file as it was.
  const std::string file = box.Project() + "web/documents/hdiv.css";
  // The file time is set back an hour, so that a rewrite would show even where file times are
  // coarse.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const auto before = std::filesystem::last_write_time(file);
  Layer("ID=3&hdp_css=border%3A5px%20dotted%20blue%3B");
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

// The id ends up in an attribute, a script string, a CSS selector and a CSS comment, so spaces,
// slashes and quotes are refused. Digits, "_" and "-" may follow the first letter but not replace
// it.
TEST(HiddenLayerIds, OnlyNamesThatStartWithALetter) {
  for (const char* good : {"box1", "a", "Promo_box-2"}) EXPECT_TRUE(IsLayerId(good)) << good;
  for (const char* bad : {"", "1box", "_box", "a b", "a/b", "..", "a\"b"}) EXPECT_FALSE(IsLayerId(bad)) << bad;
  // An id of one's own that is refused gives way to the one made from the number: ID=7 gives
  // hdp_7.
  EXPECT_EQ(HiddenLayerId("&ID=7&userid=../x&"), "hdp_7");
}

}  // namespace
}  // namespace vlm
