/*
 * Reads the chosen language's records into memory, works out new ids for them and appends them to
 * the page table under a name the user types. The reading comes first because the copies go into
 * the same table. Sub-records are tied to their main page by id distance, so the ids of the whole
 * set are fixed before the first record is written. Then the language joins the settings, the
 * trees are loaded again, and each copy's stored content is renumbered, which needs its record
 * already posted.
 */
#include "site/core/operations/language_copy.h"

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/core/ports/name_prompter.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/content_ids.h"
#include "site/core/pages/page_charset.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/project.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// A source record held in memory, its values by column position, so that appending cannot disturb
// what is still to be copied.
struct CopiedRecord {
  std::vector<Value> values;
  int oldId = 0;
  int mainId = 0;  // the old W_ID of its main record (its own for a main record)
};

// The language's records with W_INDEX above 0, in W_INDEX order.
std::vector<CopiedRecord> RecordsOf(const std::string& storedLanguage, int& highestId, int& highestIndex) {
  Tdm& module = dm();
  std::vector<CopiedRecord> records;
  Dataset walk;
  walk.CloneCursor(module.tabWeb);
  walk.SetIndexFieldNames("W_INDEX");
  highestId = highestIndex = 0;
  for (walk.First(); !walk.Eof(); walk.Next()) {
    // Both maxima cover the whole table, other languages and records without a positive W_INDEX
    // too, so they are taken before the tests that skip a record.
    highestId = std::max(highestId, walk.FieldByName("W_ID").AsInteger());
    highestIndex = std::max(highestIndex, walk.FieldByName("W_INDEX").AsInteger());
    if (walk.FieldByName("W_INDEX").AsInteger() <= 0) continue;
    if (!SameValue(walk.FieldByName("W_LANGUAGE").AsValue(), Value(storedLanguage), true)) continue;
    CopiedRecord record;
    for (int column = 0; column < walk.FieldCount(); ++column) record.values.push_back(walk.Fields(column).AsValue());
    record.oldId = walk.FieldByName("W_ID").AsInteger();
    record.mainId = GetMainPageId(module, walk.FieldByName("W_PAGETYPE").AsInteger(), record.oldId);
    records.push_back(std::move(record));
  }
  return records;
}

// New ids: a main record takes the next free id and keeps room after it for
// its sub-records, which take their old distance from it. Every id lies
// above NextFree, so none can meet an id already in the table.
std::map<int, int> NewIds(std::vector<CopiedRecord>& records, int nextFree) {
  // With main record 10, sub-records 11 and 13 and 50 as the next free id, the reach of 10 is 3:
  // they become 50, 51 and 53, and the next main record gets 54.
  std::map<int, int> reach;  // old main id → the largest distance of its sub-records
  std::map<int, bool> copied;
  for (const CopiedRecord& record : records) copied[record.oldId] = true;
  for (CopiedRecord& record : records) {
    // A record whose main page is not among the copies, or has a higher id than its own, counts as
    // a main record itself.
    if (record.mainId == record.oldId || !copied.count(record.mainId) || record.oldId < record.mainId)
      record.mainId = record.oldId;
    reach[record.mainId] = std::max(reach[record.mainId], record.oldId - record.mainId);
  }
  std::map<int, int> newIds;
  for (const CopiedRecord& record : records) {
    if (record.mainId != record.oldId) continue;
    newIds[record.oldId] = nextFree;
    nextFree += reach[record.oldId] + 1;
  }
  // A second pass, since W_INDEX order may put a sub-record ahead of its main record, whose new id
  // must be known first.
  for (const CopiedRecord& record : records)
    if (record.mainId != record.oldId) newIds[record.oldId] = newIds[record.mainId] + (record.oldId - record.mainId);
  return newIds;
}

}  // namespace

bool DuplicateLanguage(TWeb_Tree* tree, std::string& newNames) {
  if (!WebIni()) return false;
  Tdm& module = dm();
  Dataset& pages = module.tabWeb;
  TWebIni& settings = *WebIni();
  TWeb_Tree* mainTree = MainWebTree();
  TWeb_Tree* source = tree ? tree : mainTree;
  const std::string sourceLanguage = source ? source->GetSelectedLanguageName() : std::string();
  const std::string name = namePrompter().AskName("New Language?", "", "");
  // Up to here nothing has changed, so giving up needs no clean-up.
  if (name.empty()) return false;

  module.BatchInsert = true;
  newNames += name + "\r\n";
  if (tree) tree->AddLanguageNode(name);

  const std::u16string sourceName = codepage::Utf8ToUtf16(sourceLanguage);
  const int charset = settings.GetLanguageCharset(sourceName);
  // Both names are encoded in the source language's charset, the form in which W_LANGUAGE is
  // compared and stored below.
  const std::string storedSource = EncodePageText(sourceLanguage, charset);
  const std::string storedName = EncodePageText(name, charset);
  const bool wasBusy = !IsDataSetIdle(pages);
  SetDataSetBusy(pages);
  const Bookmark current = pages.GetBookmark();
  int highestId = 0, highestIndex = 0;
  std::vector<CopiedRecord> records = RecordsOf(storedSource, highestId, highestIndex);
  const std::map<int, int> newIds = NewIds(records, std::max(highestId, settings.WebID) + 1);

  std::vector<int> created;
  int nextIndex = highestIndex + 1;
  for (const CopiedRecord& record : records) {
    pages.Append();
    // Column 0 is left as Append made it; the fields set after this loop replace the values that
    // must differ from the original.
    for (int column = 1; column < pages.FieldCount(); ++column) pages.Fields(column).SetValue(record.values[column]);
    const int newId = newIds.at(record.oldId);
    pages.FieldByName("W_ID").SetInteger(newId);
    pages.FieldByName("W_INDEX").SetInteger(nextIndex++);
    pages.FieldByName("W_LANGUAGE").SetString(storedName);
    // A file name chosen for the original page is not carried over to its copy.
    if (pages.HasField("W_SPECIALPAGEID")) pages.FieldByName("W_SPECIALPAGEID").SetString("");
    pages.Post();
    settings.WebID = std::max(settings.WebID, newId);
    created.push_back(newId);
  }
  pages.GotoBookmark(current);
  // A busy mark set by the caller stays; one set here is taken off.
  if (!wasBusy) ClearDataSetBusy(pages);

  settings.AddLanguage(codepage::Utf8ToUtf16(name), "-1", charset, settings.GetLanguageBidiMode(sourceName), 0, 0, 0);
  if (mainTree) {
    mainTree->LoadFromTable();
    if (tree && tree != mainTree) tree->CopyFrom(mainTree->View());
  }
  module.BatchInsert = false;
  settings.TrySaveSettings();
  // Each copy's own content, not whatever the editor shows.
  for (int pageId : created)
    if (LocatePage(pages, pageId)) RenumberStoredContent(pages, settings);
  return true;
}

}  // namespace vlm

namespace vlm {

bool TProject::DuplicateLanguage(TWeb_Tree* tree, std::string& newNames) {
  // The qualifier is needed: without it the call would find this member again and recurse without
  // end.
  return vlm::DuplicateLanguage(tree, newNames);
}

}  // namespace vlm
