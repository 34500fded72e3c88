/*
 * Changes one column across the page records and reports how much was changed. RunSiteReplace
 * posts a pending edit and then takes one of two routes: page content is changed page by page
 * through the editor, while other kinds are written straight into the record by FieldReplacer. On
 * the second route texts are decoded before they are compared and encoded again before they are
 * stored. Both routes catch an error in their changing loop, cancel the open edit, return the
 * count so far with the message, and go back to the page the table stood on.
 */
#include "commands/core/replace/site_replace.h"

#include <stdexcept>
#include <vector>

#include "commands/core/replace/editor_replace.h"
#include "commands/core/search/site_search.h"
#include "editor/core/text/plain_text.h"
#include "foundation/core/ports/event_pump.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

constexpr std::string_view kCssStart = "<css>";
constexpr std::string_view kCssEnd = "</css>";

// Gives -1 in a UTF-8 project and the record's own charset otherwise, so it can differ from one
// record to the next.
int ReplaceCharsetOf(Dataset& record, bool projectUtf8) { return RecordCharsetOf(record, projectUtf8).charset; }

// The category is decoded first, because the request holds it as decoded text; the comparison is
// exact, case included.
bool InChosenCategory(Dataset& record, const ReplaceRequest& request, bool projectUtf8) {
  if (request.category.empty()) return true;
  return DecodePageText(record.FieldByName("W_CATEGORY").AsString(), ReplaceCharsetOf(record, projectUtf8)) ==
         request.category;
}

// The page CSS column keeps its CSS between "<css>" and "</css>"; the rest
// (the page's fonts) is never touched.
struct CssBlock {
  size_t start = std::string::npos;  // offset of the content, npos without a block
  size_t length = 0;
};
// For "<css>a{}</css>F" this gives start 5 and length 3. A block without its end tag runs to the
// end of the stored text.
CssBlock FindCssBlock(const std::string& stored) {
  const size_t open = stored.find(kCssStart);
  if (open == std::string::npos) return {};
  const size_t start = open + kCssStart.size();
  const size_t close = stored.find(kCssEnd, start);
  return {start, (close == std::string::npos ? stored.size() : close) - start};
}

bool IsPageCss(const OfferedField& field) { return SameTextAscii(field.name, "W_PAGECSS"); }

// The text the replace compares and changes.
std::string ComparedText(const std::string& stored, const OfferedField& field, int charset) {
  // A column without a block compares as empty text, so the fonts stored there can never match a
  // search.
  if (IsPageCss(field)) {
    const CssBlock block = FindCssBlock(stored);
    return block.start == std::string::npos ? std::string()
                                            : DecodePageText(stored.substr(block.start, block.length), charset);
  }
  return DecodePageText(stored, charset);
}

// Puts the encoded text back where ComparedText took it from. With "b{}", the stored
// "<css>a{}</css>F" becomes "<css>b{}</css>F"; a column without a block gets a new one in front of
// its old content.
std::string StoredWith(const std::string& stored, const OfferedField& field, const std::string& encoded) {
  if (!IsPageCss(field)) return encoded;
  const CssBlock block = FindCssBlock(stored);
  const std::string css = std::string(kCssStart) + encoded + std::string(kCssEnd);
  if (block.start == std::string::npos) return css + stored;
  const size_t close = block.start + block.length;
  // In an unclosed block `close` equals the stored size, which compare() accepts as an offset; no
  // end tag is skipped then, and the new block supplies one.
  const size_t after = stored.compare(close, kCssEnd.size(), kCssEnd) == 0 ? close + kCssEnd.size() : close;
  return stored.substr(0, block.start - kCssStart.size()) + css + stored.substr(after);
}

// At most `count` characters of UTF-8 text.
std::string FirstCharacters(const std::string& text, int count) {
  // Zero or less means no limit.
  if (count <= 0) return text;
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
    // between characters: "éa" limited to 1 keeps both bytes of "é".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen++ == count) return text.substr(0, i);
  }
  return text;
}

// Tests and changes the record the table's cursor stands on; moving the cursor is the caller's
// task. It keeps references to the table and the request, so both must outlive it.
class FieldReplacer {
 public:
  FieldReplacer(Dataset& pages, const ReplaceRequest& request, bool projectUtf8)
      : pages_(pages), request_(request), projectUtf8_(projectUtf8) {}

  // Whether the record changes, and then sets its new value (record in edit).
  bool Apply() {
    Field field = pages_.FieldByName(request_.field.name);
    // A record whose source column is empty keeps its old value instead of being blanked.
    if (request_.source == NewValueSource::kFromField && SourceIsEmpty()) return false;
    if (!InChosenCategory(pages_, request_, projectUtf8_)) return false;
    if (!Selected(field)) return false;
    // Edit starts only after all the tests have passed, so a record that is not selected is never
    // posted or marked changed.
    pages_.Edit();
    SetNewValue(pages_.FieldByName(request_.field.name));
    pages_.Post();
    return true;
  }

 private:
  // Blank text counts as empty, but a number 0 or a No does not.
  bool SourceIsEmpty() {
    const Field source = pages_.FieldByName(request_.sourceField.name);
    return source.IsNull() || (IsTextKind(request_.sourceField.kind) && Trim(source.AsString()).empty());
  }

  bool Selected(const Field& field) {
    const ValueKind kind = request_.field.kind;
    switch (request_.scope) {
      case ReplaceScope::kAllRecords: return true;
      case ReplaceScope::kWhereEmpty:
        if (IsTextKind(kind)) return Trim(field.AsString()).empty();
        return field.IsNull();
      case ReplaceScope::kWhereValueIs: break;
    }
    // For texts kWhereValueIs means "contains", without case: searching "red" also selects
    // "Bored". The other kinds below must be equal.
    if (IsTextKind(kind)) {
      const std::string text = ComparedText(field.AsString(), request_.field, ReplaceCharsetOf(pages_, projectUtf8_));
      return ContainsNoCase(text, request_.searchText);
    }
    // Null equals no searched value, so a search for 0 or No passes over empty columns;
    // kWhereEmpty selects those.
    if (field.IsNull()) return false;
    switch (kind) {
      case ValueKind::kBoolean:
        if (request_.searchText == "Yes") return field.AsBoolean();
        if (request_.searchText == "No") return !field.AsBoolean();
        return false;
      case ValueKind::kInteger: return field.AsLargeInt() == ParseInt(request_.searchText, 0);
      case ValueKind::kFloat:
      case ValueKind::kCurrency: return field.AsFloat() == ParseFloat(request_.searchText, 0);
      case ValueKind::kDate:
        // Only the days are compared, so 45000.25 and 45000.75 match. Without a search date
        // nothing is selected.
        return request_.searchDate && DayOfDateTime(field.AsDateTime()) == DayOfDateTime(*request_.searchDate);
      default: return false;
    }
  }

  // Needs the record in edit. Texts take their own path because modes, charset and column size
  // matter only to them.
  void SetNewValue(Field field) {
    const ValueKind kind = request_.field.kind;
    if (IsTextKind(kind)) return SetText(field);
    if (request_.source == NewValueSource::kClear) return field.Clear();
    if (request_.source == NewValueSource::kFromField)
      return field.SetValue(pages_.FieldByName(request_.sourceField.name).AsValue());
    switch (kind) {
      case ValueKind::kBoolean:
        if (request_.newText == "Yes") return field.SetBoolean(true);
        if (request_.newText == "No") return field.SetBoolean(false);
        return field.Clear();
      case ValueKind::kInteger: return field.SetInteger(ParseInt(request_.newText, 0));
      case ValueKind::kFloat:
      case ValueKind::kCurrency: return field.SetFloat(ParseFloat(request_.newText, 0));
      case ValueKind::kDate:
        // The throw reaches the loop in ReplaceInFields, which cancels this record's edit and ends
        // the run.
        if (!request_.newDate) throw std::invalid_argument("no date given");
        return field.SetDateTime(*request_.newDate);
      default: return;
    }
  }

  // Builds the new text in decoded form, then shortens and encodes it. For kClear `value` stays
  // empty.
  void SetText(Field field) {
    const int charset = ReplaceCharsetOf(pages_, projectUtf8_);
    const std::string stored = field.AsString();
    const std::string old = ComparedText(stored, request_.field, charset);
    std::string value;
    if (request_.source == NewValueSource::kValue) value = request_.newText;
    if (request_.source == NewValueSource::kFromField)
      value = DecodePageText(pages_.FieldByName(request_.sourceField.name).AsString(), charset);
    std::string result = value;
    // An empty column has nothing to add to or search in, so under kWhereEmpty the mode is ignored
    // and the value is stored as given.
    if (request_.scope != ReplaceScope::kWhereEmpty) {
      if (request_.mode == ReplaceMode::kAdd)
        result = Trim(old + " " + value);
      else if (request_.scope == ReplaceScope::kWhereValueIs && request_.mode == ReplaceMode::kReplaceSearchString)
        result = ReplaceFirstNoCase(old, request_.searchText, value);
      else if (request_.scope == ReplaceScope::kWhereValueIs)
        result = Trim(value);
    }
    // The limit counts characters of the decoded text, so it has to be applied before encoding.
    // Memos are not shortened.
    if (request_.field.kind == ValueKind::kText) result = FirstCharacters(result, field.Size());
    field.SetString(StoredWith(stored, request_.field, EncodePageText(result, charset)));
  }

  Dataset& pages_;
  const ReplaceRequest& request_;
  bool projectUtf8_;
};

// Visits every record once and restores the index and the current page afterwards, also when a
// record failed.
ReplaceOutcome ReplaceInFields(Dataset& pages, const ReplaceRequest& request, const ReplaceRun& run) {
  ReplaceOutcome outcome;
  const std::string index = pages.IndexFieldNames();
  const int current = pages.IsEmpty() ? 0 : PageIdOf(pages);
  {
    ControlsDisabledScope quiet(pages);
    BusyMarkScope busy(pages);
    // With an index active, changing an indexed column could move the record while the loop runs,
    // so that records are skipped or visited twice.
    pages.SetIndexFieldNames("");
    const int total = pages.RecordCount();
    int done = 0;
    FieldReplacer replacer(pages, request, run.projectUtf8);
    try {
      for (pages.First(); !pages.Eof(); pages.Next()) {
        if (replacer.Apply()) {
          // Counted after the post, so a record that fails is not included.
          ++outcome.count;
          if (outcome.count % 6 == 0) ProcessEvents();
        }
        if (run.progress) run.progress(++done, total);
      }
    } catch (const std::exception& error) {
      // The failing record may still be in edit with a half-made change; cancelling drops it,
      // while records posted earlier stay changed.
      if (IsEditing(pages)) pages.Cancel();
      outcome.error = error.what();
    }
    pages.SetIndexFieldNames(index);
  }
  // Runs after the scopes above have ended and the index is back. An id of 0 stands for a table
  // that was empty at the start.
  if (current != 0) LocatePage(pages, current);
  return outcome;
}

// Whether the page's text holds the search text under the project's rules.
bool PageHoldsText(const std::string& plain, const std::string& search, int charset) {
  if (search.empty()) return false;
  // Only charset 0 ignores case; a UTF-8 project has -1 here and compares exactly.
  if (charset == 0) return ContainsNoCase(plain, search);
  return Contains(plain, search);
}

// Works in two passes: the first collects the pages to open without changing anything, the second
// opens, changes and posts them. The count adds up what the editor replaces return, not the number
// of pages.
ReplaceOutcome ReplaceInPageContent(Dataset& pages, const ReplaceRequest& request, const ReplaceRun& run) {
  ReplaceOutcome outcome;
  if (run.editors == nullptr) return outcome;
  // Other scopes have no search text, and PageHoldsText then answers false, so pages are listed
  // only for their objects.
  const std::string search = request.scope == ReplaceScope::kWhereValueIs ? request.searchText : std::string();
  struct PageStep {
    int id;
    bool text;
  };
  std::vector<PageStep> steps;
  // A cursor of its own leaves the position and index of `pages` alone during the first pass.
  Dataset walk;
  walk.CloneCursor(pages);
  walk.SetIndexFieldNames("");
  for (walk.First(); !walk.Eof(); walk.Next()) {
    if (!InChosenCategory(walk, request, run.projectUtf8)) continue;
    std::string plain;
    if (!editor::PageContentToText(walk.FieldByName(request.field.name).AsString(), plain)) continue;  // damaged
    const bool text = PageHoldsText(plain, search, ReplaceCharsetOf(walk, run.projectUtf8));
    // With inWidgets every readable page in the category is opened, even if its plain text does
    // not match.
    if (text || request.inWidgets) steps.push_back({PageIdOf(walk), text});
  }
  const int current = pages.IsEmpty() ? 0 : PageIdOf(pages);
  int done = 0;
  try {
    for (const PageStep& step : steps) {
      editor::IEditor* editor = run.editors->OpenPage(step.id);
      if (editor == nullptr) continue;
      if (step.text) outcome.count += ReplaceTextInEditor(*editor, search, request.newText, {run.projectUtf8});
      if (request.inWidgets) outcome.count += ReplaceInObjectTags(*editor, search, request.newText);
      run.editors->PostPage();
      if (run.progress) run.progress(++done, static_cast<int>(steps.size()));
    }
  } catch (const std::exception& error) {
    if (IsEditing(pages)) pages.Cancel();
    outcome.error = error.what();
  }
  if (current != 0) run.editors->ShowPage(current);
  return outcome;
}

}  // namespace

ReplaceOutcome RunSiteReplace(Dataset& pages, const ReplaceRequest& request, const ReplaceRun& run) {
  // Posting comes first because both routes move away from the current record. It stands outside
  // their try blocks, so an exception here reaches the caller.
  PostIfEditing(pages);
  if (request.field.kind == ValueKind::kPageContent) return ReplaceInPageContent(pages, request, run);
  return ReplaceInFields(pages, request, run);
}

std::string ReplaceOutcomeText(const ReplaceOutcome& outcome) {
  if (outcome.error.empty()) return ReplaceCountText(outcome.count);
  return std::to_string(outcome.count) + " items replaced before the error: " + outcome.error;
}

}  // namespace vlm
