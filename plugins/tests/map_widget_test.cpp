// The map widget: its style rules, the marker scripts of "Add Marker", the
// geocoding answer, and the page output with and without a service key; the
// generated script is run against a stand-in of the map service.
#include <gtest/gtest.h>

#include <QJSEngine>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/maps/geocoding.h"
#include "plugins/core/maps/map_markers.h"
#include "plugins/core/maps/map_style.h"
#include "plugins/core/maps/map_widget.h"
#include "plugins/tests/script_engine_app.h"

namespace vlm {
namespace {

// Walks one MapStyle through select, edit, store and unset. A feature's fields are text such as
// 0|0|0066cc||-20|1|1.00: first simplified, second invertLightness, third the colour, fifth the
// saturation, last gamma with two decimals. "Water" is selected with a capital and stored as
// water, so the name is matched without regard to case.
TEST(MapStyle, RulesPerFeatureAndUnsetFeaturesLeaveNoEntry) {
  MapStyle style;
  style.SetText("");
  EXPECT_EQ(style.currentFeature, "all");
  EXPECT_EQ(style.ToScript(), "");
  style.SelectFeature("Water");
  style.color = "0066cc";
  style.saturation = -20;
  style.StoreFeature();
  style.SelectFeature("points of interest");
  style.simplified = true;
  style.gamma = 0.5;
  // StoreFeature was not called for the points of interest, yet their entry is expected here:
  // edits to the selected feature count as soon as the text is read.
  EXPECT_EQ(style.GetText(),
            "<water>0|0|0066cc||-20|1|1.00|</water><points of interest>1|0|||1|1|0.50|</points of interest>");
  // The script lists poi before water although the text has them the other way round. A field at
  // its neutral value gives no rule: water has gamma 1.00, so just its colour and saturation
  // appear.
  EXPECT_EQ(style.ToScript(),
            "var styles = [{ featureType: \"poi\",stylers: [{visibility: \"simplified\"},{ \"gamma\": 0.50 },]},"
            "{ featureType: \"water\",stylers: [{\"color\":\"#0066cc\" },{ \"saturation\": -20 },]},]\r\n"
            "map.setOptions({styles: styles});");
  // Back to nothing set: the entry goes.
  style.SelectFeature("water");
  // "none" for the colour and 1 for the saturation mean unset, so water is left with neutral
  // values and storing it removes the entry instead of writing an empty one.
  style.color = "none";
  style.saturation = 1;
  style.StoreFeature();
  EXPECT_EQ(style.GetText(), "<points of interest>1|0|||1|1|0.50|</points of interest>");
  MapStyle loaded;
  // Loading selects the feature found in the text, so its fields can be read without a
  // SelectFeature call.
  loaded.SetText("<road>0|1|||1|1|1.00|</road>");
  EXPECT_EQ(loaded.currentFeature, "road");
  EXPECT_TRUE(loaded.invertLightness);
}

// A lone comma, both halves empty, is the answer for no position. Latitude 95 is refused because
// it passes 90, and "40);alert(1" because the whole text must be a number, not just its start.
// Accepted numbers keep their digits as written, so -74.00 does not become -74.
TEST(MapGeocoding, OnlyTwoNumbersInRangeMakeAPosition) {
  const struct {
    const char* xml;
    const char* position;
  } cases[] = {
      {"<GeocodeResponse><result><geometry><location><lat>40.71</lat><lng>-74.00</lng></location></geometry></result>"
       "</GeocodeResponse>",
       "40.71,-74.00"},
      {"<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>", ","},
      {"<r><location><lat>40);alert(1</lat><lng>2</lng></location></r>", ","},
      {"<r><location><lat>95</lat><lng>2</lng></location></r>", ","},
      {"not xml", ","},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadGeocodeAnswer(c.xml), c.position) << c.xml;
}

// Ids are compared without regard to case: Marker1 and marker3 are taken, so marker2 is the lowest
// free one. In the title the "<" of "</script>" becomes \x3C, because an HTML parser would end the
// script block at that tag even inside a string.
TEST(MapMarkers, IdsTakeTheLowestFreeNumberAndTextsStayInTheirStrings) {
  EXPECT_EQ(NextMarkerId(""), "marker1");
  EXPECT_EQ(NextMarkerId("var Marker1 = 1; var marker3 = 2;"), "marker2");
  const std::string script = MarkerScript("marker1", "1,2", "map", "Joe's \"place\"</script>", "");
  EXPECT_TRUE(Contains(script, "title:\"Joe\\'s \\\"place\\\"\\x3C/script>\"")) << script;
}

// The template as shipped.
std::string MapTemplate() { return LoadTextFile(std::string(VLM_SHIPPED_FOLDER) + "plugins/googlemaps.ini"); }

// What one run left behind: error is empty when the script ran through, and titles joins the
// marker titles with "|" in the order they were made.
struct MapRun {
  std::string error;
  int markers = 0;
  std::string titles;
};

// Runs the page's map script with a stand-in of the service that notes the markers.
MapRun RunMapScript(const std::string& script) {
  // Qt wants an application object before a QJSEngine is built, so this call has to come first.
  testing::EnsureScriptApplication();
  QJSEngine engine;
  // The page as the hub leaves it for a single map: its grouping marks gone.
  std::string code = script;
  for (const char* mark : {"<multi>", "</multi>", "<header>", "</header>"}) code = ReplaceAll(code, mark, "");
  code = ExtractBetween(code, "<script type=\"text/javascript\">", "</script>");
  // Browsers read the insertion mark as a comment; this engine does not know that form.
  code = ReplaceAll(code, "<!--addnew-->", "");
  // Covers just the calls the generated script makes; a method missing here raises an error that
  // ends up in MapRun::error. geocode answers at once with "OK", so the address path finishes
  // within the same evaluation.
  const std::string service =
      "var titles = [], markers = 0; function Thing() {} Thing.prototype.setOptions = function () {};"
      "Thing.prototype.getCenter = function () { return {}; }; Thing.prototype.open = function () {};"
      "Thing.prototype.setCenter = function () {}; Thing.prototype.setMap = function () {};"
      "Thing.prototype.setPanel = function () {};"
      "Thing.prototype.geocode = function (r, f) { f([{geometry: {location: {}}}], \"OK\"); };"
      "var google = {maps: {Map: Thing, LatLng: Thing, InfoWindow: Thing, DirectionsRenderer: Thing,"
      " Geocoder: Thing, Marker: function (o) { markers++; titles.push(o.title); }, event: {addListener: function () "
      "{}},"
      " Animation: {DROP: 1}, MapTypeId: {ROADMAP: 1, SATELLITE: 2, HYBRID: 3, TERRAIN: 4}}};"
      "var document = {getElementById: function () { return {}; }};\n";
  // No page load happens here, so initialize() is called by hand. The line break before it keeps a
  // trailing line comment in the code from swallowing the call.
  const QJSValue result = engine.evaluate(QString::fromStdString(service + code + "\ninitialize();"));
  MapRun run;
  if (result.isError()) run.error = result.toString().toStdString() + "\n" + code;
  // A top-level var becomes a property of the global object, which is why the counter can be read
  // back from there.
  run.markers = engine.globalObject().property("markers").toInt();
  run.titles = engine.evaluate("titles.join('|')").toString().toStdString();
  return run;
}

TEST(MapWidget, AKeyedMapDrawsItsMarkersAndAMapWithoutKeyIsTheServicesFrame) {
  const std::string markers = MarkerScript("marker1", "40.7,-74", "map", "Say \"hi\"", "") + "\r\n" +
                              MarkerScript("marker2", "40.8,-74", "map", "End </script> here", "Line 1\r\nLine 2");
  const std::string params =
      "&key=K1&address=New%20York&geo=40.71,-74.00&mapheight=400&mapwidth=550&zoom=12"
      "&converted=true&fotype=1&info=" +
      EscapeNonWordChars("<b>Hi</b> it's me", "%") + "&info_cap=" + EscapeNonWordChars("Cap \"x\"", "%") +
      "&id=map&cusscript=" + EscapeNonWordChars(markers, "%") +
      "&customStyle=<water>0|0|0066cc||1|1|1.00|</water>&style=border: 1px solid #cccccc;&";
  const MapOutput out = GenerateMapPlugin(params, MapTemplate(), -1, false);
  EXPECT_EQ(out.html,
            "<div id=\"map\" class=\"vlm_map\" style=\"height:400px;width:550px;border: 1px solid #cccccc;\"></div>");
  EXPECT_TRUE(Contains(out.script, "?key=K1&amp;sensor=true")) << out.script;
  EXPECT_TRUE(Contains(out.script, "<!--addnew-->\r\nvar styles = [")) << out.script;
  // The block's own end tag is taken out first; what the search could still hit is the raw title
  // of marker2.
  EXPECT_FALSE(Contains(ReplaceAll(out.script, "</script></multi>", ""), "</script> here"));
  const MapRun run = RunMapScript(out.script);
  EXPECT_EQ(run.error, "");
  EXPECT_EQ(run.markers, 3) << "the info marker and both of the overlays";
  // The engine has undone the string escapes, so these are the texts as entered, with the info
  // marker first.
  EXPECT_EQ(run.titles, "Cap \"x\"|Say \"hi\"|End </script> here");

  // Without a position the page finds the address itself.
  const MapOutput runtime =
      GenerateMapPlugin("&key=K1&address=Main%22%20St&route=true&dir_cap=Go%20%3Cnow%3E&", MapTemplate(), -1, false);
  // %22 is decoded to a quote and then escaped again for the script string; without the second
  // step it would end the string early.
  EXPECT_TRUE(Contains(runtime.script, "geocode({address: \"Main\\\" St\"}")) << runtime.script;
  EXPECT_TRUE(Contains(runtime.html, "value=\"Go &lt;now&gt;\"")) << runtime.html;
  EXPECT_EQ(RunMapScript(runtime.script).error, "");

  // No key is given, so there is no script at all and the address goes into the frame's URL, its
  // space as "+".
  const MapOutput frame = GenerateMapPlugin("&address=Main%20St&zoom=9&", MapTemplate(), -1, false);
  EXPECT_EQ(frame.script, "");
  EXPECT_TRUE(Contains(frame.html, "src=\"https://maps.google.com/maps?q=Main+St&amp;z=9&amp;output=embed\""))
      << frame.html;
}

}  // namespace
}  // namespace vlm
