/*
 * Checks the macro text that places an audio or video player on a page, from the file name to the
 * stored preset. The file's extension gives the kind, and InsertHtml5Media writes the macro from
 * it and a set of fields. ReadHtml5MediaSettings reads both that macro and the tagged text of
 * Html5MediaPresetData, so a change to either writer must be matched in the reader.
 */
#include "properties/core/media/html5_media_macro.h"

#include <gtest/gtest.h>

namespace vlm::props {
namespace {

// Only a real extension counts, in any case: "mp3" without a dot is taken as video. The default id
// is "me_" and the base name's letters and digits, so "My Song-1" gives "me_MySong1".
TEST(Html5MediaMacro, KindAndIdComeFromTheFileName) {
  EXPECT_EQ(Html5MediaKindOf("/music/Song.MP3"), kMediaAudio);
  EXPECT_EQ(Html5MediaKindOf("clip.mp4"), kMediaVideo);
  EXPECT_EQ(Html5MediaKindOf("mp3"), kMediaVideo);
  EXPECT_EQ(Html5MediaDefaultId("/home/u/My Song-1.mp3"), "me_MySong1");
}

TEST(Html5MediaMacro, ParameterTextByKind) {
  Html5MediaFields fields;
  fields.width = "320";
  // A size that isn't a plain number is written as 0, so it can't bring stray text into the macro.
  fields.height = "2x";  // not a number
  // The title is already escaped and must go in unchanged; a bare "&" would end the parameter
  // early.
  fields.title = "Say%20hi%26bye";
  fields.css = "display:none;";
  struct Case {
    const char* file;
    int kind;
    const char* expected;
  } cases[] = {
      {"My Song-1.mp3", kMediaAudio,
       "%MEDIA&type=HTML5AUDIO&src=My%20Song%2D1%2Emp3&id=me_MySong1&autostart=FALSE&controls=TRUE&preload=auto"
       "&height=0&width=320&tag=&title=Say%20hi%26bye&class=&css=display:none;&%"},
      {"clip.mp4", kMediaVideo,
       "%MEDIA&type=HTML5VIDEO&src=clip%2Emp4&id=me_clip&autostart=FALSE&controls=TRUE&preload=auto"
       "&height=0&width=320&tag=&title=Say%20hi%26bye&class=&css=display:none;&%"},
      {"a b.png", kMediaExternalImage, "&type=EXTIMAGE&src=a%20b%2Epng&%"},
      {"clip.mp4", 7, ""},
  };
  // An external image takes no player settings, and the unknown kind 7 gives an empty text.
  for (const Case& c : cases) EXPECT_EQ(InsertHtml5Media(c.file, c.kind, fields), c.expected) << c.file;
  fields.id = "intro";
  EXPECT_NE(InsertHtml5Media("clip.mp4", kMediaVideo, fields).find("&id=intro&"), std::string::npos);
}

TEST(Html5MediaMacro, SettingsReadFromAMacroOrAPresetAndWrittenAsPreset) {
  Html5MediaFields fields;
  fields.width = "640";
  fields.height = "360";
  fields.autostart = true;
  fields.title = "T%26";
  fields.preload = "none";
  const Html5MediaSettings fromMacro = ReadHtml5MediaSettings(InsertHtml5Media("clip.mp4", kMediaVideo, fields));
  EXPECT_EQ(fromMacro.width, "640");
  EXPECT_EQ(fromMacro.height, "360");
  EXPECT_EQ(fromMacro.title, "T%26");
  // No id was set in the fields, so this one was made from the file name when the macro was
  // written.
  EXPECT_EQ(fromMacro.id, "me_clip");
  EXPECT_TRUE(fromMacro.autostart);
  EXPECT_TRUE(fromMacro.controls);
  EXPECT_EQ(fromMacro.preload, "none");

  const std::string preset = Html5MediaPresetData(fromMacro);
  EXPECT_EQ(preset.rfind("%MEDIA&type=PLUGIN&<height>360</height><width>640</width><id>me_clip</id>", 0), 0u);
  const Html5MediaSettings back = ReadHtml5MediaSettings(preset);
  EXPECT_EQ(back.title, "T%26");
  EXPECT_EQ(back.preload, "none");
  EXPECT_TRUE(back.autostart);
  EXPECT_FALSE(back.hidden);

  // A preset without "preload" selects "auto"; a blank text gives the defaults.
  EXPECT_EQ(ReadHtml5MediaSettings("<controls>yes</controls>").preload, "auto");
  EXPECT_TRUE(ReadHtml5MediaSettings("<controls>yes</controls>").controls);
  EXPECT_EQ(ReadHtml5MediaSettings("  ").width, "");
}

}  // namespace
}  // namespace vlm::props
