// The XML sitemaps for search engines: web/sitemap.xml and, when mobile
// pages are listed, web/sitemap_mobile.xml, from the template's blocks.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// An address made safe for XML: the five markup characters as entities and
// every byte below 32 or from 128 up as "%" and two hex digits.
std::string EscapeXmlUrl(const std::string& text);

// Walks Pages (the look-up cursor) from its first record with a language.
void WriteXmlSitemaps(const std::string& projectFolder, Dataset& pages, const TWebIni& settings);
// The same for the open project and its page table.
void WriteXmlSitemaps(const std::string& projectFolder);

}  // namespace vlm
