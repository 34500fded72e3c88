// Drop-down lists (also the date and time part lists) and the address lists
// of the template's "request.ini".
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "site/core/settings/language_table.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/forms/field_links.h"
#include "specialpages/core/forms/form_request.h"

namespace vlm {
namespace {

std::string SubtypeOf(const std::string& link) {
  // A subtype given in the link always wins. The mere presence of "defaultval=", even with an
  // empty value, keeps the list a plain one, so a list named STATE can carry its own entries.
  std::string subtype = LinkValue(link, "subtype");
  if (!subtype.empty() || link.find("defaultval=") != std::string::npos) return subtype;
  // Comparing in upper case makes "x_state" and "X_State" both count as a state list. Any other
  // name gives an empty subtype, which means a plain list.
  const std::string raw = UpperAscii(RawNameOf(link));
  if (raw == "COUNTRY" || raw == "X_COUNTRY") return "country";
  if (raw == "C_STATE" || raw == "STATE" || raw == "X_STATE") return "state";
  if (raw == "COUNTY") return "county";
  return {};
}

// The class and events of an address list: the events' style goes to the
// front of the class text's style, the other events follow after a blank.
std::string AddressListClass(std::string classText, std::string events) {
  // The merge avoids two style attributes on one tag. A class text of class="input1"
  // style="width:90px" and events of style="color:red;" onchange="x()" give class="input1"
  // style="color:red;width:90px" onchange="x()". If either side has no style, the two are simply
  // joined.
  if (classText.find("style=\"") != std::string::npos && events.find("style=\"") != std::string::npos) {
    const std::string style = ExtractBetweenCS(events, "style=\"", "\"", "", true);
    events = ReplaceFirst(events, "style=\"" + style + "\"", "");
    classText = ReplaceFirst(classText, "style=\"", "style=\"" + style);
  }
  classText = Trim(classText);
  events = Trim(events);
  return events.empty() ? classText : classText + " " + events;
}

// The options of a plain list from its entries ("label" or "label|value",
// each followed by ";"). In a list with values, a blank value takes the
// label, except in the first entry, which may serve as a prompt.
std::string PlainOptions(const std::string& entries, bool xhtml) {
  // One bar anywhere makes the whole list one with values. "Choose|;Red|r;Blue" gives the values
  // "", "r" and "Blue": the first may stay blank, the third takes its label.
  const bool withValues = entries.find('|') != std::string::npos;
  std::string options;
  int number = 0;
  size_t start = 0;
  while (start <= entries.size()) {
    size_t end = entries.find(';', start);
    // A last entry without ";" is still read. Setting end to the size moves start past it, which
    // ends the loop.
    if (end == std::string::npos) end = entries.size();
    const std::string entry = entries.substr(start, end - start);
    start = end + 1;
    // Empty entries are skipped before counting, so a leading ";" does not use up the first
    // entry's right to a blank value.
    if (entry.empty()) continue;
    ++number;
    std::string label = entry, value = entry;
    if (withValues) {
      const size_t bar = entry.find('|');
      label = entry.substr(0, bar);
      value = bar == std::string::npos ? std::string() : entry.substr(bar + 1);
      if (value.empty() && number > 1) value = label;
    }
    // Only the value is escaped; the label goes out as it stands. ConvertListField finds the
    // option to preselect by what follows the label here, "</option>" in XHTML and the line break
    // otherwise, so the two must change together.
    options += "<option value=\"" + HtmlAttributeValue(value) + "\">" + label + (xhtml ? "</option>" : "") + "\r\n";
  }
  return options;
}

}  // namespace

std::string TRequest::ConvertListField(const std::string& block, const std::string& marker) {
  const std::string link = FindFieldLink(block, marker);
  // Handing back the block unchanged tells the loop in ConvertFields that no link was found, and
  // it then removes the stray marker.
  if (link.empty()) return block;
  const std::string name = FieldNameOf(link);
  const std::string raw = RawNameOf(link);
  const std::string subtype = SubtypeOf(link);
  const bool required = ListField(link, name, false);
  std::string classText = "class=\"input1\" ";
  if (const std::string width = LinkValue(link, "width"); !width.empty())
    classText += "style=\"width:" + width + "px\" ";
  const int size = ParseInt(LinkValue(link, "listsize"), 1);
  const bool multiple = LinkFlag(link, "multiple");
  const bool xhtml = settings_ != nullptr && settings_->IsXhtml();
  const std::string selectedAttribute = xhtml ? "selected=\"selected\"" : "selected";

  std::string control;
  std::string sectionName, variant;
  if (subtype == "country") {
    sectionName = "COUNTRYCOMBO";
  } else if (subtype == "country_localized") {
    // The language code picks a section of its own, such as "COUNTRYCOMBO_de" for "de"; a code of
    // "0" falls back to the common list.
    const std::string code = LowerAscii(GetLanguageCode(Language, false));
    sectionName = code == "0" ? "COUNTRYCOMBO" : "COUNTRYCOMBO_" + code;
  } else if (subtype == "state") {
    sectionName = "STATECOMBO";
    variant = LinkValue(link, "state_values");
  } else if (subtype == "county") {
    sectionName = "COUNTYCOMBO";
  }
  if (!sectionName.empty()) {
    const std::string templateFolder = settings_ ? settings_->projectTemplateFolder : std::string();
    const std::string overrideFolder = settings_ ? settings_->userTemplateFolder : std::string();
    control =
        ReadRequestIniSection(templateFolder, ProgramFolder(), overrideFolder, sectionName, variant, xhtml, raw, name);
    // The width and events take the place of class="input1" in the text read from the section.
    // When neither is given, the trimmed result equals that text and nothing is replaced.
    const std::string classAndEvents = AddressListClass(classText, LinkText(link, "events"));
    if (classAndEvents.empty())
      control = ReplaceFirst(control, "class=\"input1\"", "");
    else if (classAndEvents != "class=\"input1\"")
      control = ReplaceFirst(control, "class=\"input1\"", classAndEvents);

    // For an address list "default" is the label to preselect; in the plain list below the same
    // key holds the entries.
    const std::string wanted = LinkText(link, "default");
    const char* placeholder = subtype == "state"    ? "[Select State or Province]"
                              : subtype == "county" ? "[Select County]"
                                                    : "[Select State]";
    // Kept even when it is empty or nothing gets preselected, since ConvertCheckout later looks up
    // its option value. A localized country list does not set it.
    if (subtype == "country") CountryDefault = wanted;
    // A prompt text counts as no choice. For the country lists "United States" does too, so the
    // selection that comes with the section stays in place.
    const bool preselect = !wanted.empty() && wanted != placeholder &&
                           (subtype == "state" || subtype == "county" || wanted != "United States");
    if (preselect) {
      // The section's own selection is cleared first; otherwise the list would carry two selected
      // options.
      control = ReplaceAll(control, " selected", "");
      control = ReplaceAll(control, ">" + wanted,
                           (subtype == "state" ? std::string(" selected") : " " + selectedAttribute) + ">" + wanted);
    } else if (xhtml) {
      // With nothing to preselect, a bare "selected" from the section still has to get a value, as
      // XHTML allows no attribute without one.
      control = ReplaceAll(control, "selected>", selectedAttribute + ">");
    }
  } else {
    const std::string entries = LinkText(link, "default");
    // The "[]" behind the name makes PHP collect all chosen options of a multiple list into an
    // array; without it only the last one would arrive.
    control = "<select size=\"" + std::to_string(size) + "\" " + classText + "name=\"" + raw + (multiple ? "[]" : "") +
              "\"" + EventsOf(link) + NamingAttributes(link) + (multiple ? " multiple=\"multiple\"" : "") + ">";
    control += PlainOptions(entries, xhtml);
    const std::string preset = LinkText(link, "defaultval");
    // The list may show labels but send other values, so the value is taken: with entries
    // "Germany|DE;France|FR;" and a preset of "France", CountryDefault becomes "FR".
    if (LinkText(link, "id") == "country" && !preset.empty())
      CountryDefault = ExtractBetweenCS(entries, preset + "|", ";", preset, true);
    if (!preset.empty()) {
      // The preset is compared with the whole label up to the end of its option, so "Red" does not
      // select "Reddish".
      control = ReplaceAll(control, " selected", "");
      if (!xhtml)
        control = ReplaceAll(control, ">" + preset + "\r\n", " selected>" + preset + "\r\n");
      else
        control = ReplaceAll(control, ">" + preset + "</option>", " selected=\"selected\">" + preset + "</option>");
    } else if (xhtml) {
      control = ReplaceAll(control, "selected>", selectedAttribute + ">");
    }
    control += "\r\n</select>";
  }
  if (required) control += HintArea(FormId, name);
  // Identical copies of the link are all replaced in this one pass, so they share one control text
  // and the field is listed once.
  return ReplaceAll(block, link, control);
}

}  // namespace vlm
