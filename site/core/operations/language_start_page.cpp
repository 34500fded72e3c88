/*
 * Finds the page a language's links lead to by walking the language's records, and remembers the
 * answers while a scope object is open. The scope publishes one shared store through an atomic
 * pointer; lookups that find no store walk each time. The banner link is applied after the store,
 * to the caller's copy, because it depends on the page asking and not on the language.
 */
#include "site/core/operations/language_start_page.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/page_services.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

struct RememberedStartPages {
  std::mutex mutex;
  // Keyed by the cursor's address and the language text as given, so two spellings that differ in
  // case are remembered apart.
  std::map<std::pair<const Dataset*, std::string>, LanguageStartPage> pages;
};

// Null while no scope is open. Lookups use the pointer without owning it, so the scope must
// outlast every lookup that may run during it.
std::atomic<RememberedStartPages*> openStartPages{nullptr};

bool IsStartCandidate(Dataset& cursor) {
  using namespace page_type;
  const int type = cursor.FieldByName("W_PAGETYPE").AsInteger();
  if (type == kIntro || type == kFooter || type == kMenuSplitter) return false;
  return TrimView(cursor.FieldByName("W_EXTERNLINK").AsString()).empty();
}

// The first candidate of the language in cursor, by a walk from its first record.
LanguageStartPage WalkToStartPage(Dataset& cursor, const std::string& language) {
  LanguageStartPage start;
  cursor.SetFiltered(false);
  if (cursor.Active() && cursor.Locate("W_LANGUAGE", Value(language), {.caseInsensitive = true})) {
    // The walk ends with the language: a start page of another language is no start page.
    while (!cursor.Eof() && SameTextAscii(cursor.FieldByName("W_LANGUAGE").AsString(), language)) {
      if (IsStartCandidate(cursor)) {
        const TWebIni* settings = WebIni();
        std::string fileName;
        start.link =
            pageGenerationServices().GetPageRelativeLink(settings ? settings->ProjectFolder() : "", cursor, fileName);
        break;
      }
      cursor.Next();
    }
    // Without a candidate the walk may stop on the next language's first record: type and id are
    // then that record's while the link stays empty. At the end of the table both stay 0.
    if (!cursor.Eof()) {
      start.pageType = cursor.FieldByName("W_PAGETYPE").AsInteger();
      start.id = cursor.FieldByName("W_ID").AsInteger();
    }
  }
  return start;
}

// The walk's answer, remembered for the open scope.
LanguageStartPage StartPageOf(Dataset& cursor, const std::string& language) {
  RememberedStartPages* remembered = openStartPages.load(std::memory_order_acquire);
  if (!remembered) return WalkToStartPage(cursor, language);
  // The lock is held during the walk as well, so a second thread with the same question waits and
  // gets the stored answer. A stored answer leaves the cursor where it is.
  std::lock_guard lock(remembered->mutex);
  const auto key = std::make_pair(static_cast<const Dataset*>(&cursor), language);
  auto it = remembered->pages.find(key);
  if (it == remembered->pages.end()) it = remembered->pages.emplace(key, WalkToStartPage(cursor, language)).first;
  return it->second;
}

}  // namespace

LanguageStartPagesScope::LanguageStartPagesScope() {
  auto remembered = std::make_unique<RememberedStartPages>();
  RememberedStartPages* none = nullptr;
  // The exchange succeeds when no store is published yet; otherwise this scope's own store is
  // dropped here and the destructor leaves the outer one alone.
  if (openStartPages.compare_exchange_strong(none, remembered.get(), std::memory_order_acq_rel)) {
    remembered.release();
    owner_ = true;
  }
}

LanguageStartPagesScope::~LanguageStartPagesScope() {
  if (owner_) delete openStartPages.exchange(nullptr, std::memory_order_acq_rel);
}

LanguageStartPage FindLanguageStartPage(Dataset& page, bool useBannerLink, Dataset& cursor,
                                        const std::string& language) {
  LanguageStartPage start = StartPageOf(cursor, language);
  if (useBannerLink) {
    // A banner link of blanks counts as none; any other is taken as stored, untrimmed.
    if (const auto banner = page.FindField("W_BANNERLINK"); banner && !TrimView(banner->AsString()).empty())
      start.link = banner->AsString();
  }
  return start;
}

}  // namespace vlm
