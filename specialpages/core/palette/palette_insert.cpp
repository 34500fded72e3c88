/*
 * Works out what a palette entry puts into the page, without touching the page itself.
 * PlanPaletteInsert first refuses entries that lack a needed name, then chooses by the entry's
 * code, and the helpers append their steps to one shared plan in the order the editor is to run
 * them. A caller has to look at refusal and notBuilt as well as the steps, because in both cases
 * the step list is empty.
 */
#include "specialpages/core/palette/palette_insert.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "site/core/pages/page_charset.h"
#include "properties/core/item_properties/image_scale.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

using Step = PaletteStep;

// The text is put into the page's charset first, so that the escaping works on the encoded
// characters.
std::string Escaped(const std::string& text, int charset) {
  return EscapeNonWordChars(EncodePageText(text, charset), "%");
}

Step TextStep(std::string text) { return {Step::Kind::Text, std::move(text), "", ""}; }
Step FieldButton(std::string caption, std::string kind, std::string params) {
  return {Step::Kind::FieldButton, std::move(caption), std::move(params), std::move(kind)};
}

// Other macros pass through unchanged. Mode 0, with no visibility chosen, counts as 1, so both
// give %COUNTER(VISIBLE)%.
std::string CounterMacro(const std::string& macro, int counterMode) {
  if (macro != "%COUNTER%") return macro;
  const int field = counterMode < 1 ? 1 : counterMode;
  return "%COUNTER(" + GetField("VISIBLE|HIDDEN|VISIBLE ON HOMEPAGE ONLY|", field) + ")%";
}

// The order decides when several tests match: a field named x_state is a state even if the entry's
// caption says country, while the name county counts only after both captions have been tried.
std::string FieldSubtype(const PaletteItem& item, const std::string& fieldName) {
  const std::string name = LowerAscii(fieldName);
  if (name == "x_state" || name == "c_state") return "state";
  if (SameTextAscii(item.caption, "country field localized")) return "country_localized";
  if (SameTextAscii(item.caption, "country field")) return "country";
  if (name == "county") return "county";
  return {};
}

// Builds one parameter string, the field name followed by &key=value pairs, and hands it to one
// button, or to three for a date or time. The name has to stay in front, because the date and time
// parts are made by changing the text before the first "&".
void PlanNamedField(const PaletteItem& item, const PaletteOptions& o, PalettePlan& plan) {
  std::string kind = PaletteFieldKind(item);
  const std::string fieldName = o.fieldName;
  std::string params = fieldName + "&type=" + kind;
  if (const std::string subtype = FieldSubtype(item, fieldName); !subtype.empty()) params += "&subtype=" + subtype;
  params += "&Name=" + fieldName + "&Value=" + EscapeNonWordChars(o.fieldValue, "%");
  // Only the parameter changes; kind keeps TOPICITEM and still names the button below.
  params = ReplaceFirstNoCase(params, "&type=TOPICITEM", "&type=HIDDEN");
  if (IsWholeFormPageType(o.pageType)) params += std::string("&Required=") + (o.required ? "TRUE" : "FALSE");
  if (item.code == 230) params += "&isemail=true";
  // Dates and times leave the default out here because part() passes it to BuildDateValueList for
  // each drop-down.
  if (!o.defaultValue.empty() && kind != "DATE" && kind != "TIME")
    params += "&Default=" + Escaped(o.defaultValue, o.charset);
  if (kind == "LIST") params += "&listsize=" + std::to_string(o.listSize);
  // The type parameter is already written, so a password field keeps type=PASSWORD while its
  // button is an EDIT. Moving this line up would lose that difference.
  if (kind.empty() || kind == "PASSWORD") kind = "EDIT";
  if (kind == "EDIT" || kind == "LIST") params += "&width=180";

  // The suffix goes in before the first "&", so "born&type=DATE" becomes "born_month&type=DATE".
  // The later Name parameter keeps the plain "born", which ties the three parts to one field.
  const auto part = [&](const char* suffix, const char* name, int from, int to) {
    return "%" + ReplaceFirst(params, "&", std::string(suffix) + "&") +
           BuildDateValueList(o.defaultValue, name, from, to);
  };
  // One date field becomes three drop-downs in the order month, day, year, and only the year's
  // button carries the field name as its caption.
  if (kind == "DATE") {
    plan.steps.push_back(FieldButton("", "FIELDBUTTON#DROPDOWNSHORT", part("_month", "month", 1, 12)));
    plan.steps.push_back(FieldButton("", "FIELDBUTTON#DROPDOWNSHORT", part("_day", "day", 1, 31)));
    plan.steps.push_back(FieldButton(fieldName, "FIELDBUTTON#DROPDOWN", part("_year", "year", 1900, 2004)));
  } else if (kind == "TIME") {
    plan.steps.push_back(FieldButton(fieldName, "FIELDBUTTON#DROPDOWNSHORT", part("_hour", "hour", 0, 23)));
    plan.steps.push_back(FieldButton("", "FIELDBUTTON#DROPDOWNSHORT", part("_minute", "minute", 0, 59)));
    plan.steps.push_back(FieldButton("", "FIELDBUTTON#DROPDOWNSHORT", part("_second", "second", 0, 59)));
  } else if (kind == "DPICKER") {
    plan.steps.push_back(FieldButton(fieldName, "FIELDBUTTON#EDIT",
                                     "%" + params + "&language=" + o.calendarLanguage + "&format=" + o.calendarFormat +
                                         "&defaultval=" + o.defaultValue));
  } else if (item.code == 238) {
    // A form button shows the Caption edit's text, whereas the other named fields show their field
    // name.
    plan.steps.push_back(
        FieldButton(o.caption, "FIELDBUTTON#" + kind, "%" + params + "&buttontype=submit&caption=" + o.caption));
  } else {
    plan.steps.push_back(FieldButton(fieldName, "FIELDBUTTON#" + kind, "%" + params));
  }
}

// A database picture as the page shows it: scaled, in the editor an image
// scale placeholder of the size asked for.
void PlanImageScale(std::string name, const PaletteOptions& o, PalettePlan& plan) {
  // The tag and the macro add their own percent signs, so a name that comes with them is stripped
  // first. The length test leaves a bare "%%" as it is instead of making the name empty.
  if (name.size() > 2 && name.front() == '%' && name.back() == '%') name = name.substr(1, name.size() - 2);
  // Link, float and id stay empty. With the default options image1 gives
  // "%SCALE[%image1%,200,0,multibox,]%", where the last comma holds the empty link's place.
  const ScaleMacro scale = BuildScaleMacro({.pageType = o.pageType,
                                            .name = name,
                                            .method = o.scaleMethod,
                                            .sizeText = o.scaleSize,
                                            .onClick = o.scaleOnClick});
  // The macro has percent signs and commas of its own, so it is escaped before it is nested in the
  // placeholder's tag.
  Step step{Step::Kind::Placeholder, "imagescale.gif",
            "%" + name + "&type=IMAGESCALE&ImageName=imagescale.gif&data=<SCALE>" +
                EscapeNonWordChars(scale.macro, "%") + "</SCALE>&%",
            ""};
  step.size = scale.size;
  plan.steps.push_back(std::move(step));
}

// The player an audio entry goes in with; Address is the track as the
// page's script fills it in. The button player plays it as its one entry.
void PlanPlayer(const std::string& address, const std::string& movieAddress, const PaletteOptions& o,
                PalettePlan& plan) {
  // Each player uses just one of the two addresses, so a caller has to supply both.
  if (o.player == "html5_button")
    plan.steps.push_back({Step::Kind::ButtonPlayer, "", address, ""});
  else
    plan.steps.push_back({Step::Kind::AudioPlayer, o.player, movieAddress, ""});
}

// Code 1: a field or macro, with its caption on pages that show one.
void PlanField(const PaletteItem& item, const PaletteOptions& o, PalettePlan& plan) {
  // The order of the branches matters: an entry with a picture kind becomes a placeholder whatever
  // the panels say, and a caption outside lister pages gives plain text before the image and
  // player panels are looked at.
  std::string params = item.name;
  // Added to the name up front so that the branches using params carry it: price with 2 decimals
  // goes in as %price&decimals=2%.
  if (o.decimalsPanel) params += "&decimals=" + std::to_string(o.decimals);
  if (!item.kind.empty()) {
    if (!o.caption.empty()) plan.steps.push_back(TextStep(o.caption + " "));
    plan.steps.push_back(
        {Step::Kind::Placeholder, item.kind, "%" + params + "&type=OUTPUT&ImageName=" + item.kind + "&%", ""});
  } else if (!o.caption.empty() && !IsListerPaletteType(o.pageType)) {
    plan.steps.push_back(TextStep(o.caption + "   %" + params + "%"));
  } else if (o.imagePanel) {
    PlanImageScale(params, o, plan);
  } else if (o.playerPanel && o.addPlayer) {
    if (o.player == "html5AudioVideo")
      plan.steps.push_back(TextStep("%html5player[%" + item.name + "%,640,480]%"));
    else
      PlanPlayer("%" + params + "%", "%FLASH(%" + params + "%)%", o, plan);
  } else {
    plan.steps.push_back(TextStep("%" + params + "%"));
  }
  // Follows every branch, so that the next insert does not run into this one.
  plan.steps.push_back(TextStep(" "));
}

}  // namespace

// Used twice in planning: to demand a field name, and to send codes without a case of their own to
// PlanNamedField. A new field code has to be added here for both to work.
bool IsNamedFormField(int code) {
  return code == 126 || (code >= 230 && code <= 238) || (code >= 243 && code <= 246) || code == 252;
}

std::string PaletteFieldKind(const PaletteItem& item) {
  switch (item.code) {
    case 230:
    case 231: return "EDIT";
    case 232:
    case 252: return "LIST";
    case 233: return "RADIO";
    case 234: return "MEMO";
    case 235: return "CHECK";
    case 237: return "FILE";
    case 238: return "FORMBUTTON";
    case 243: return "DPICKER";
    case 244: return "DATE";
    case 245: return "TIME";
    case 246: return "PASSWORD";
    // Codes 126 and 236 are named form fields too, but have no fixed kind and take the entry's
    // own.
    default: return item.kind;
  }
}

PalettePlan PlanPaletteInsert(const PaletteItem& item, const PaletteOptions& o) {
  PalettePlan plan;
  // Both name checks come before any step is made, so a refused plan has nothing in it to run.
  if (IsNamedFormField(item.code) && o.fieldName.empty()) {
    plan.refusal = "Name for field is not defined!";
    return plan;
  }
  if (item.code == 204 && o.caption.empty()) {
    plan.refusal = "Name for section is not defined!";
    return plan;
  }
  const std::string escCaption = Escaped(o.caption, o.charset);
  switch (item.code) {
    case 0:
      // Tested on the entry's name, since CounterMacro rewrites the text. A hidden counter
      // therefore turns counting on as well.
      plan.useCounter = item.name == "%COUNTER%";
      // Entry names hold line breaks spelled out as "#13#10", which become real ones here.
      plan.steps.push_back(TextStep(ReplaceAll(CounterMacro(item.name, o.counterMode), "#13#10", "\r\n")));
      break;
    case 1: PlanField(item, o, plan); break;
    case 150:
    case 151:
      // Only the caption inside the parameters is escaped; the button's own caption stays as
      // typed.
      plan.steps.push_back(FieldButton(
          o.caption, "FIELDBUTTON#" + item.kind,
          "%" + item.name + "&caption=" + escCaption + (item.code == 150 ? "&type=SUBMIT" : "&type=RESET")));
      break;
    case 168:
      if (o.player == "html5AudioVideo")
        plan.steps.push_back(TextStep("%html5player[640,480]%"));
      else
        PlanPlayer("%listenurl%", "%listenurl2%", o, plan);
      break;
    case 167: {
      std::string text = item.name;
      // Only the first empty pair of parentheses is filled; without a first item the text goes in
      // unchanged.
      if (!o.firstItem.empty()) text = ReplaceFirst(text, "()", "(" + o.firstItem + ")");
      plan.steps.push_back(TextStep(text));
      break;
    }
    case 204:
      // The caption is repeated in the opening tag, the macro and the closing tag, which have to
      // agree. The check above guarantees that it is not empty.
      plan.steps.push_back(TextStep(
          "<SECTION_" + o.caption +
          ">\r\n... put section content here ...\r\n\r\n"
          "... put this macro: %section_" +
          o.caption + "% on pages where you want to display this section...\r\n\r\n</SECTION_" + o.caption + ">"));
      break;
    default:
      if (IsNamedFormField(item.code))
        PlanNamedField(item, o, plan);
      else
        plan.notBuilt = true;
  }
  return plan;
}

}  // namespace vlm
