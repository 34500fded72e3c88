// TPage: what every special-page generator knows about its page record,
// gathered once at creation, and the placeholders every generated script
// shares. A generator sets Script from its template, calls FillEditorMacros
// and FillPathMacros, makes its own replacements, then FillLanguageMacros.
#pragma once
#include <string>

namespace vlm {

class Dataset;

class TPage {
 public:
  // Reads the record DataSet stands on (usually tabWeb); Mobile is 1 when
  // the page is generated for the mobile site.
  TPage(int mobile, Dataset& dataSet);

  void FillLanguageMacros(int pageType, int languageOptions, const std::string& customFields);
  void FillPathMacros(bool rootFlag);
  void FillEditorMacros();
  // A protected page's script sets its id and includes the administration
  // script first (in place of its first "<?php"), which guards it.
  void AddProtectionInclude();
  // "UTF-8" when the project writes UTF-8, else the HTML name of Charset.
  std::string GetEncodingName(int charset) const;

  int Charset = 0;
  int PageId = 0;
  std::string PageFolder;  // "/" form, "" for the root
  std::string ScriptFolder;
  std::string FileName;   // the page file; FillPathMacros cuts its ".html"
  std::string Language;   // W_LANGUAGE as stored
  int LanguageIndex = 0;  // 1-based position in the site's languages; 0 when unknown
  int Mobile = 0;
  std::string RelPath;       // "../" for a page in a folder
  std::string PageSettings;  // the page's block of the page settings store
  std::string Script;
  Dataset* DataSet;
};

}  // namespace vlm
