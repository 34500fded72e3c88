// What a palette entry puts into the page, worked out from the entry and the
// palette's settings strip as steps the editor then runs: text at the caret,
// a placeholder picture with its tag, or a rendered field button.
#pragma once
#include <string>
#include <vector>

#include "specialpages/core/palette/palette_item.h"

namespace vlm {

// The settings strip's values for the selected entry.
struct PaletteOptions {
  int pageType = 0;
  int charset = -1;          // the page's, as EncodePageText takes it
  std::string caption;       // the Caption edit
  bool namePanel = false;    // the Name panel shows (named form fields)
  std::string fieldName;     // its Name edit
  std::string fieldValue;    // its Value edit
  std::string defaultValue;  // the Value memo
  bool decimalsPanel = false;
  int decimals = 0;
  bool required = false;
  int listSize = 1;
  int counterMode = 0;    // the Visibility item + 1
  std::string firstItem;  // code 167
  std::string calendarLanguage = "English";
  std::string calendarFormat = "mm/dd/yy";
  // The image panel of database picture fields.
  bool imagePanel = false;
  int scaleMethod = 1;   // the "Main Image " list's item
  int scaleOnClick = 1;  // the "On click display" list's item
  std::string scaleSize = "200";
  // The player panel of audio fields.
  bool playerPanel = false;
  bool addPlayer = false;           // its "Add Player" box
  std::string player = "Advanced";  // "Advanced", "html5AudioVideo", "html5_button", "Advanced MP3"
};

struct PaletteStep {
  enum class Kind { Text, Placeholder, FieldButton, AudioPlayer, ButtonPlayer };
  Kind kind = Kind::Text;
  // Text: the text; Placeholder: the picture's file; FieldButton: the
  // caption; AudioPlayer: the player ("Advanced", "Advanced MP3").
  std::string text;
  // Placeholder: its tag; FieldButton: its parameters; AudioPlayer and
  // ButtonPlayer: the track's address.
  std::string tag;
  std::string buttonKind;  // FieldButton: "FIELDBUTTON#EDIT" …
  int size = 0;            // Placeholder: shown this many pixels wide and high, 0 its own size
};

struct PalettePlan {
  std::string refusal;      // shown instead of inserting
  bool notBuilt = false;    // an entry whose insert this program does not have
  bool useCounter = false;  // the project's visit counter is turned on
  std::vector<PaletteStep> steps;
};

// The form field kind an entry's code stands for (its own kind for the rest).
std::string PaletteFieldKind(const PaletteItem& item);
// Whether the entry is a named form field (codes 126, 230 to 238, 243 to 246, 252).
bool IsNamedFormField(int code);

PalettePlan PlanPaletteInsert(const PaletteItem& item, const PaletteOptions& options);

}  // namespace vlm
