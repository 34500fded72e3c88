/*
 * Converts the picture database between its struct and its XML text. Reading tries the XML parser
 * first and turns to plain string searches only when the parser rejects the text. Both ways fill
 * the same fields and leave the ones they do not find empty. Writing goes through pugixml, which
 * escapes the attribute values, so captions are passed to it as plain text.
 */
#include "imaging/core/images/image_database.h"

#include <pugixml.hpp>
#include <sstream>

#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

// The entities an older file could hold; a raw "&" stays as it is.
std::string DecodeLooseEntities(std::string text) {
  // "&amp;" has to come last: "&amp;lt;" then ends as the text "&lt;", whereas decoding it first
  // would go on to make "<" of it. The comma's form has no semicolon, just as
  // EscapeSelectionCaption writes it.
  text = ReplaceAll(text, "&quot;", "\"");
  text = ReplaceAll(text, "&lt;", "<");
  text = ReplaceAll(text, "&gt;", ">");
  text = ReplaceAll(text, "&#44", ",");
  return ReplaceAll(text, "&amp;", "&");
}

// The value of Name="…" inside one element's text.
std::string LooseAttribute(const std::string& element, const std::string& name) {
  // The leading space keeps "path" from matching inside "thumbnailpath".
  const std::string key = " " + name + "=\"";
  const size_t at = element.find(key);
  if (at == std::string::npos) return {};
  const size_t start = at + key.size();
  const size_t end = element.find('"', start);
  // The value ends at the next raw double quote; without one it takes the rest of the element.
  return DecodeLooseEntities(element.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

ImageDatabase ReadLoosely(const std::string& text) {
  ImageDatabase database;
  const size_t root = text.find("<root");
  if (root == std::string::npos) return database;
  // Only the opening tag is searched, so a child's "path" is not taken for the root's. If ">" is
  // missing, the count becomes very large and substr stops at the end of the text.
  const std::string rootTag = text.substr(root, text.find('>', root) - root);
  database.path = LooseAttribute(rootTag, "path");
  database.thumbnailPath = LooseAttribute(rootTag, "thumbnailpath");
  // The space in "<fi " keeps longer element names out, and searching on from at + 1 moves past
  // the current match.
  for (size_t at = text.find("<fi ", root); at != std::string::npos; at = text.find("<fi ", at + 1)) {
    const size_t end = text.find("/>", at);
    const std::string element = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    database.pictures.push_back(
        {LooseAttribute(element, "p"), LooseAttribute(element, "n"), LooseAttribute(element, "url")});
  }
  const size_t music = text.find("<music");
  if (music == std::string::npos) return database;
  const size_t musicEnd = text.find("</music>", music);
  // Limits the track search to the music element; without a closing tag it runs to the end of the
  // text.
  const std::string block = text.substr(music, musicEnd == std::string::npos ? std::string::npos : musicEnd - music);
  database.musicPath = LooseAttribute(block.substr(0, block.find('>')), "path");
  for (size_t at = block.find("<track "); at != std::string::npos; at = block.find("<track ", at + 1))
    database.tracks.push_back(LooseAttribute(block.substr(at, block.find("/>", at) - at), "path"));
  return database;
}

}  // namespace

ImageDatabase NewImageDatabase(bool pageInFolder) {
  ImageDatabase database;
  database.path = pageInFolder ? "../images/slideshow" : "images/slideshow";
  database.thumbnailPath = database.path + "/thumbnails";
  return database;
}

std::string ImageDatabaseXml(const ImageDatabase& database) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("root");
  root.append_attribute("path") = database.path.c_str();
  root.append_attribute("thumbnailpath") = database.thumbnailPath.c_str();
  // Without tracks the music folder is not written either, so it reads back as "".
  if (!database.tracks.empty()) {
    pugi::xml_node music = root.append_child("music");
    music.append_attribute("path") = database.musicPath.c_str();
    for (const std::string& track : database.tracks)
      music.append_child("track").append_attribute("path") = track.c_str();
  }
  for (const ImageDatabaseEntry& picture : database.pictures) {
    pugi::xml_node fi = root.append_child("fi");
    fi.append_attribute("p") = picture.file.c_str();
    fi.append_attribute("n") = picture.caption.c_str();
    // An omitted link reads back as "", so leaving it out loses nothing.
    if (!picture.url.empty()) fi.append_attribute("url") = picture.url.c_str();
  }
  std::ostringstream out;
  // Raw format adds no indentation or line breaks between the elements.
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

ImageDatabase ReadImageDatabase(const std::string& text) {
  pugi::xml_document doc;
  if (!doc.load_string(text.c_str())) return ReadLoosely(text);
  ImageDatabase database;
  // A missing root gives a null node in pugixml; its attributes read as "" and its child loops do
  // not run, so no checks are needed.
  const pugi::xml_node root = doc.child("root");
  database.path = root.attribute("path").as_string();
  database.thumbnailPath = root.attribute("thumbnailpath").as_string();
  for (pugi::xml_node fi : root.children("fi"))
    database.pictures.push_back(
        {fi.attribute("p").as_string(), fi.attribute("n").as_string(), fi.attribute("url").as_string()});
  const pugi::xml_node music = root.child("music");
  database.musicPath = music.attribute("path").as_string();
  for (pugi::xml_node track : music.children("track")) database.tracks.push_back(track.attribute("path").as_string());
  return database;
}

}  // namespace vlm
