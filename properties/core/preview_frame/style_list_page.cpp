/*
 * Writes the HTML blocks of a style dialog's preview list and checks the name of a new style. The
 * links built by StyleLink carry the queries that RoutePreviewUrl reads back as edit, delete, add
 * and close commands.
 */
#include "properties/core/preview_frame/style_list_page.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/preview_frame/preview_commands.h"

namespace vlm::props {
namespace {

// The address is encoded as an attribute value, but text and cssClass go in as they are, so
// callers must pass plain literals.
std::string StyleLink(const char* cssClass, const std::string& query, const char* text) {
  return std::string("<a class=\"") + cssClass + "\" href=\"" + HtmlEncode(PreviewCommandLink(query)) + "\">" + text +
         "</a>";
}

}  // namespace

std::string StyleSectionHtml(const StyleListSection& section) {
  std::string html = "<div class=\"" + HtmlEncode(section.headClass) + "\">" + HtmlEncode(section.title);
  if (section.withAddLink) html += " " + StyleLink("add", "?addstyle", "add new style");
  return html + "</div>\r\n<div class=\"notes\">" + HtmlEncode(section.notes) + "</div>\r\n";
}

std::string StyleEntryHtml(const StyleListEntry& entry) {
  const std::string number = std::to_string(entry.number);
  std::string links;
  if (!entry.editing) {
    if (entry.userStyle) {
      std::string query = "?delete=" + number;
      // Escaped first for the URL and then, in StyleLink, for HTML; the router undoes the URL
      // form.
      if (entry.nameInDelete) query += "&name=" + UrlEncode(entry.name);
      links += StyleLink("del", query, "delete") + " ";
    }
    links += StyleLink("ed", "?id=" + number, "edit");
  }
  // The name is encoded, while exampleHtml is inserted as markup and must be well formed, or it
  // upsets the entries after it.
  return std::string("<div class=\"setdiv\"><div class=\"") + (entry.userStyle ? "inner_custom" : "inner") + "\">" +
         HtmlEncode(entry.name) + " " + links + "</div></div>\r\n<div class=\"example\">" + entry.exampleHtml +
         "</div>\r\n";
}

std::string StyleEditingHtml(std::string_view name, std::string_view largeExampleHtml) {
  return "<div class=\"setdiv_sel\"><div class=\"insel\"><div class=\"inner_sel\">Editing Style: " + HtmlEncode(name) +
         " " + StyleLink("close", "?id=close", "close") + "</div></div></div>\r\n<div id=\"edpar\">" +
         std::string(largeExampleHtml) + "</div>\r\n";
}

std::string CleanNewStyleName(std::string_view answer) {
  std::string name;
  // Inner blanks go as well: " My Style " becomes "MyStyle".
  for (const char c : TrimView(answer))
    if (c != ' ') name += c;
  return Trim(name);
}

NewStyleName CheckNewStyleName(std::string_view name, std::string_view namesList) {
  if (name.empty()) return NewStyleName::kMissing;
  // A position above 0 means that the list holds the name.
  return FindField(namesList, name) > 0 ? NewStyleName::kTaken : NewStyleName::kAccepted;
}

}  // namespace vlm::props
