// The picture side of the item properties dialog without widgets: its CSS
// panels read from the parameters, the texts it shows, and the effects.
#include <gtest/gtest.h>

#include "properties/core/item_properties/image_effects.h"
#include "properties/core/item_properties/picture_css.h"
#include "properties/core/item_properties/picture_fields.h"
#include "properties/core/media/flash_movie_params.h"
#include "properties/core/media/image_viewer_params.h"
#include "properties/core/media/player_object_params.h"

namespace vlm::props {
namespace {

TEST(ItemPropertiesCss, OlderSpacingAndBorderKeys) {
  // HSPACE sets both side margins at once; top and bottom stay empty, not zero. marginCss and
  // borderCss test false when their keys are absent, which tells the caller to use the older
  // values.
  const PictureCssValues spaced = LoadPictureCss("&HSPACE=5&", 0);
  EXPECT_EQ(spaced.marginLeft, "5");
  EXPECT_EQ(spaced.marginRight, "5");
  EXPECT_EQ(spaced.marginTop, "");
  EXPECT_EQ(spaced.marginBottom, "");
  EXPECT_FALSE(spaced.marginCss);
  EXPECT_FALSE(spaced.borderCss);
  EXPECT_EQ(spaced.oldBorderStyle, 2) << "no &BSTYLE=";

  // The pad_ keys set one side each, as text, while the border colour and style come back as
  // numbers. A given BSTYLE replaces the default of 2 seen above.
  const PictureCssValues padded = LoadPictureCss("&pad_top=1&pad_left=4&BCOLOR=255&BSTYLE=3&BWIDTH=2&", 0);
  EXPECT_EQ(padded.marginTop, "1");
  EXPECT_EQ(padded.marginLeft, "4");
  EXPECT_EQ(padded.oldBorderColour, 255u);
  EXPECT_EQ(padded.oldBorderStyle, 3);
  EXPECT_EQ(padded.oldBorderWidth, "2");

  // The CSS values are stored percent-encoded, %3A for the colon and %3B for the semicolon, and
  // must be decoded before they are compared or shown. HSPACE stands beside them to show which one
  // counts.
  const PictureCssValues css =
      LoadPictureCss("&margincss=margin%3A4px%3B&bordercss=border%3A2px%20solid%20%23000000%3B&HSPACE=9&", 0);
  EXPECT_EQ(css.marginCss, "margin:4px;");
  EXPECT_EQ(css.borderCss, "border:2px solid #000000;");
  EXPECT_EQ(css.marginLeft, "") << "the CSS wins over the older keys";
}

TEST(ItemPropertiesCss, FloatAndVerticalAlignment) {
  struct Row {
    const char* params;
    int alignCode, vAlignIndex, floatCode;
  };
  // One align code serves two settings. Codes 1 and 2 mean floating left and right and leave the
  // vertical index at 0; the codes 3 and 10 give an index two lower, 1 and 8; -1 stays -1. A float
  // key overrules the code, its name and value in either case, so "none" with code 2 gives 0.
  const Row rows[] = {
      {"", 0, 0, 0},
      {"", 1, 0, 1},
      {"", 2, 0, 2},
      {"", 3, 1, 0},
      {"", 10, 8, 0},
      {"", -1, -1, 0},
      {"&FLOAT=Right&", 1, 0, 2},
      {"&float=none&", 2, 0, 0},
  };
  for (const Row& row : rows) {
    const PictureCssValues values = LoadPictureCss(row.params, row.alignCode);
    EXPECT_EQ(values.vAlignIndex, row.vAlignIndex) << row.params << " " << row.alignCode;
    EXPECT_EQ(values.floatCode, row.floatCode) << row.params << " " << row.alignCode;
  }
}

TEST(ItemPropertiesCss, PresetTextReadsBack) {
  // Unset values are still written, as empty keys, and the float code becomes its word. The CSS
  // goes in unencoded, unlike the stored form read further up, so LoadPictureCss has to cope with
  // both.
  const std::string preset = GetPictureCss({.radiusCss = "border-radius:8px;",
                                            .marginCss = "margin:4px;",
                                            .borderCss = "border:1px solid #c5ccd6;",
                                            .floatCode = 2});
  EXPECT_EQ(preset,
            "&borderradiuscss=border-radius:8px;&margincss=margin:4px;&bordercss=border:1px solid #c5ccd6;"
            "&boxcss=&transform=&transitions=&float=right&");
  // Passes -1 as the align code, so a float of 2 can only have come from the preset's text.
  const PictureCssValues back = LoadPictureCss(preset, -1);
  EXPECT_EQ(back.radiusCss, "border-radius:8px;");
  EXPECT_EQ(back.borderCss, "border:1px solid #c5ccd6;");
  EXPECT_EQ(back.floatCode, 2);
  EXPECT_EQ(back.vAlignIndex, -1);
}

TEST(ItemPropertiesFields, AttributesAmongTheEventsMoveIntoTheirFields) {
  // IMAEVE: onclick="go()" id="x" class="c1" <map name="m"></map>
  const PictureFields fields = ReadPictureFields(
      "&alt=Logo&title=A%20b&class=c0&IMAEVE=onclick%3D%22go%28%29%22%20id%3D%22x%22%20class%3D%22c1%22"
      "%3Cmap%20name%3D%22m%22%3E%3C%2Fmap%3E&");
  EXPECT_EQ(fields.alt, "Logo");
  EXPECT_EQ(fields.title, "A b");
  EXPECT_EQ(fields.id, "x");
  EXPECT_EQ(fields.cssClass, "c0 c1");
  EXPECT_EQ(fields.imageMap, "<map name=\"m\"></map>");
  EXPECT_EQ(fields.imageEvents, "onclick=\"go()\"");

  // With an id already given, the one among the events is neither taken over nor thrown away. A
  // class can be joined to another, but two ids cannot.
  const PictureFields own = ReadPictureFields("&id=mine&map=%3Cmap%3E%3C%2Fmap%3E&IMAEVE=id%3D%22x%22&");
  EXPECT_EQ(own.id, "mine");
  EXPECT_EQ(own.imageEvents, "id=\"x\"") << "an id of its own leaves the attribute";
  EXPECT_EQ(own.imageMap, "<map></map>");
}

TEST(ItemPropertiesFields, SourceText) {
  EXPECT_EQ(PictureSourceText("", "logo.png"), "logo.png");
  // A button's source holds the picture name, its percent-encoded text and a marker, parted by
  // bars. The text is shown instead of the file name, and a btext parameter wins over the one in
  // the source, as the next check shows.
  EXPECT_EQ(PictureSourceText("", "btn_3.gif|Buy%20now|BUTTONIMAGE"), "Buy now");
  EXPECT_EQ(PictureSourceText("&btext=Go%21&", "x.gif|Old|"), "Go!");
}

TEST(ItemPropertiesEffects, DetectImageEffect) {
  struct Row {
    const char* image;
    const char* link;
    const char* cssClass;
    int effect;
  };
  // An effect can leave its traces in the image's events, the link's events or the class, and the
  // rows cover each place. An unknown handler on the image counts as custom, but the same onclick
  // on the link does not, since a link may have handlers that belong to no picture effect.
  const Row rows[] = {
      {"", "", "", kEffectNone},
      {"onmousedown=\"alert('x');\"", "", "", kEffectAlert},
      {"onmouseover=\"unblend(this)\" onmouseout=\"blend(this)\"", "", "", kEffectBlend},
      {"", "rel=\"../extimages/a_over.jpg\" class=\"rover\"", "", kEffectRollover},
      {"", "", "reflect", kEffectReflection},
      {"", "onmouseover=\"changeimages(1);return true;\"", "", kEffectRollover},
      {"", " class=\"imghover\"", "", kEffectBlendHover},
      {"rel=\"10,20\"", "", "resize", kEffectZoom},
      {" hide=\"true\" ", "", "", kEffectBehindDummy},
      {"onclick=\"x()\"", "", "", kEffectCustom},
      {"", "onclick=\"x()\"", "", kEffectNone},
  };
  for (const Row& row : rows) {
    ImageEffectTexts texts{row.image, row.link, row.cssClass};
    EXPECT_EQ(DetectImageEffect(texts), row.effect) << row.image << "|" << row.link << "|" << row.cssClass;
  }
}

TEST(ItemPropertiesEffects, ClearingLeavesNoEffect) {
  // Carries traces of several effects at once, because clearing only the one that
  // DetectImageEffect reports would uncover the next.
  ImageEffectTexts texts{"onmousedown=\"alert('x');\" name=\"name_a\" hide=\"true\"",
                         "rel=\"../extimages/a_over.jpg\" class=\"rover\" class=\"imghover\"", "resize imghover big"};
  ClearImageEffects(texts);
  // A handler left behind would turn up as kEffectCustom, so this also proves the onmousedown is
  // gone. The class "big" belongs to no effect and must survive the clearing.
  EXPECT_EQ(DetectImageEffect(texts), kEffectNone) << texts.imageEvents << "|" << texts.linkEvents;
  EXPECT_EQ(texts.linkEvents.find("rover"), std::string::npos);
  EXPECT_EQ(texts.cssClass, "big");
}

TEST(ItemPropertiesEffects, AlertTextIsEscapedForScriptAndAttribute) {
  // Two escapes, and their order matters. For the script, quotes get a backslash; for the
  // attribute, & and the double quote then become entities, so the double quote ends as \&quot;.
  // Turning & into &amp; after the quotes had become entities would spoil them into &amp;quot;. A
  // browser undoes the attribute layer first and hands the script \" again.
  EXPECT_EQ(AlertEffectEvents("it's \"x\" & y"), "onmousedown=\"alert('it\\'s \\&quot;x\\&quot; &amp; y');\"");
}

TEST(ItemPropertiesFlash, WindowModeFromOlderTags) {
  // Older tags hold a word where newer ones hold a number. True maps to 2 and false to 1 whatever
  // their case, a number is taken as it stands, and an unknown word counts like a missing key, as
  // 0.
  struct Case {
    const char* tag;
    int wmode;
  } cases[] = {{"%FLASH&type=FLASH&src=a.swf&wmode=TRUE&%", 2},
               {"%FLASH&type=FLASH&src=a.swf&wmode=false&%", 1},
               {"%FLASH&type=FLASH&src=a.swf&wmode=1&%", 1},
               {"%FLASH&type=FLASH&src=a.swf&wmode=x&%", 0},
               {"%FLASH&type=FLASH&src=a.swf&%", 0}};
  for (const Case& c : cases) EXPECT_EQ(ReadFlashMovieTag(c.tag).wmode, c.wmode) << c.tag;
}

TEST(ItemPropertiesFlash, ImageViewersAndTheirAutoplay) {
  struct Case {
    const char* tag;
    ViewerKind kind;
    int database;
  } cases[] = {
      {"%FLASH&type=FLASH&src=zivuziriv.swf&params=database=imdb_12.xml%26captionBarVisible=alwaysVisible&%",
       ViewerKind::ImageViewer, 12},
      {"%FLASH&type=FLASH&src=gallery.swf&params=database%3Dimdb_3.xml&%", ViewerKind::DatabaseSlideshow, 3},
      {"%FLASH&type=FLASH&src=player.swf&params=list=apdb_2.xml&%", ViewerKind::None, 0},
      {"%FLASH&type=FLASH&src=zivuziriv.swf&params=database=imdb_x.xml&%", ViewerKind::ImageViewer, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ViewerKindOf(c.tag), c.kind) << c.tag;
    EXPECT_EQ(ViewerDatabaseNumber(c.tag), c.database) << c.tag;
  }
  // A viewer's database starts its show by itself with "&slideshow=1"; other
  // movies with "&autoplay=1". Either switch appears once at most.
  const std::string viewer = "database=imdb_1.xml&captionBarVisible=alwaysVisible";
  EXPECT_FALSE(ViewerAutoplays(viewer));
  // The autoplay switch doesn't start a viewer's show, so it is taken out and slideshow=1 is added
  // in its place.
  const std::string on = WithAutoplay(viewer + "&autoplay=1", true);
  EXPECT_EQ(on, viewer + "&slideshow=1");
  EXPECT_TRUE(ViewerAutoplays(on));
  // Switching on twice and then off must give back the starting text, which holds only if the
  // second call adds no second switch and the last removes it whole.
  EXPECT_EQ(WithAutoplay(WithAutoplay(on, true), false), viewer);
  // An existing switch is replaced, not joined by another, and switching off removes it instead of
  // writing a 0.
  EXPECT_EQ(WithAutoplay("file=a.flv&autoplay=0", true), "file=a.flv&autoplay=1");
  EXPECT_EQ(WithAutoplay("file=a.flv&autoplay=1", false), "file=a.flv");
}

TEST(ItemPropertiesFlash, ListPlayerSwitchesAndListPlace) {
  // The list repeats unless told otherwise; the switch appears once at most.
  const struct {
    const char* params;
    bool on;
    // Repeating is the default, so it works the other way round from autoplay: off has to be
    // written as repeat=0, and on means that the switch is absent. The second row drops both
    // copies, whatever their case, and keeps the autoplay after them.
    const char* result;
  } repeats[] = {{"skin=apdb_1.xml&repeat=1", false, "skin=apdb_1.xml&repeat=0"},
                 {"skin=apdb_1.xml&REPEAT=0&repeat=0&autoplay=1", true, "skin=apdb_1.xml&autoplay=1"},
                 {"skin=apdb_1.xml", true, "skin=apdb_1.xml"}};
  for (const auto& c : repeats) {
    EXPECT_EQ(WithPlayerRepeat(c.params, c.on), c.result) << c.params;
    // Reads the stored text back, so writer and reader must agree on what a missing switch means.
    EXPECT_EQ(PlayerRepeats(c.result), c.on) << c.result;
  }
  // Stored "&autoplay=0" is off, not merely present.
  EXPECT_FALSE(PlayerAutoplays("skin=apdb_1.xml&autoplay=0"));
  EXPECT_TRUE(PlayerAutoplays("skin=apdb_1.xml&autoplay=1"));
  EXPECT_EQ(PlayerListNumber("%FLASH&type=FLASH&src=player.swf&params=skin%3Dapdb_12.xml&%"), 12);
  // The places offered for the list depend on the skin's name: three for this one, five for the
  // HTML5 skin checked next.
  EXPECT_EQ(PlaylistPositions("jwplayer6_blue"), (std::vector<std::string>{"none", "right", "bottom"}));
  EXPECT_EQ(PlaylistPositions("html5_light.css").size(), 5u);

  // A player's list sits on the right, 250 wide, until the tag says otherwise;
  // only players get the keys written.
  const std::string player = "%FLASH&type=FLASH&src=player.swf&width=400&height=300&params=skin%3Dapdb_1.xml&%";
  FlashMovieValues values = ReadFlashMovieTag(player);
  EXPECT_TRUE(values.player);
  EXPECT_EQ(values.listPosition, "right");
  EXPECT_EQ(values.listSize, "250");
  values.listPosition = "bottom";
  values.listSize = "300";
  // StoreFlashMovieTag works from the old tag text and puts the values into it. Reading the result
  // again shows that the list keys arrived and that the movie's own params, encoded in the tag,
  // were not disturbed.
  const std::string stored = StoreFlashMovieTag(player, values);
  const FlashMovieValues again = ReadFlashMovieTag(stored);
  EXPECT_EQ(again.listPosition, "bottom") << stored;
  EXPECT_EQ(again.listSize, "300") << stored;
  EXPECT_EQ(again.params, "skin=apdb_1.xml");
  const std::string movie = "%FLASH&type=FLASH&src=intro.swf&width=400&height=300&%";
  FlashMovieValues plain = ReadFlashMovieTag(movie);
  EXPECT_FALSE(plain.player);
  // Both list keys are searched for by their common part "plist". Written for an ordinary movie,
  // they would change its tag merely because the dialog had been opened and closed.
  EXPECT_EQ(StoreFlashMovieTag(movie, plain).find("plist"), std::string::npos);
}

}  // namespace
}  // namespace vlm::props
