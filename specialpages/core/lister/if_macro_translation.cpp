/*
 * Rewrites %IF(condition,true,false)% macros into a form with condition, truevalue and falsevalue
 * tags. Both page functions work from the inside out: a pass picks an innermost macro, translates
 * it with TranslateIfMacro and replaces all equal copies, so its separating commas are gone when
 * the outer macro is split. A translated macro no longer has the opening bracket the loops search
 * for, which is how they make progress.
 */
#include "specialpages/core/lister/if_macro_translation.h"

#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {

namespace {

constexpr const char* kOpen = "%IF(";
constexpr const char* kClose = ")%";
constexpr const char* kTrueStart = "</condition><truevalue>";
constexpr const char* kFalseStart = "</truevalue><falsevalue>";

// Takes out (at most two of) the inner macros whose commas must not separate,
// leaving numbered marks; Restore puts them back.
struct Protected {
  // Two macro names with up to two places each need four slots; an unused slot has an empty mark,
  // which Restore skips.
  std::string marks[4], texts[4];
  void Protect(std::string& m) {
    int n = 0;
    for (const auto& [open, name] : {std::pair{"%SCALE[", "scale"}, std::pair{"%DATE[", "date"}}) {
      for (int i = 1; i <= 2; ++i) {
        const size_t start = FindAsciiNoCase(m, open);
        const size_t end = start == std::string::npos ? start : FindAsciiNoCase(m, "]%", start);
        if (end == std::string::npos) break;
        marks[n] = "#" + std::string(name) + std::to_string(i) + "#";
        texts[n] = m.substr(start, end + 2 - start);
        m.replace(start, end + 2 - start, marks[n]);
        ++n;
      }
    }
  }
  void Restore(std::string& m) const {
    for (int i = 0; i < 4; ++i)
      if (!marks[i].empty()) m = ReplaceFirst(m, marks[i], texts[i]);
  }
};

// Splits at the last two commas outside single quotes, read from the end;
// quotes are dropped, "\'" kept as a quote.
std::string SplitQuoted(const std::string& m) {
  // Read backwards, the first comma met starts the false value and the second the true value;
  // further commas stay text. So x,'a,b',c splits into x and a,b and c.
  std::string result;
  bool quoted = false;
  int commas = 0;
  for (size_t i = m.size(); i-- > 0;) {
    const char c = m[i];
    // An escaped quote is taken as a pair, so it does not switch the quoted state; the extra step
    // passes over its backslash.
    if (c == '\'' && i > 0 && m[i - 1] == '\\') {
      result.insert(0, "\\'");
      --i;
    } else if (c == '\'') {
      quoted = !quoted;
    } else if (c == ',' && !quoted && commas < 2) {
      result.insert(0, commas++ == 0 ? kFalseStart : kTrueStart);
    } else {
      result.insert(result.begin(), c);
    }
  }
  return ReplaceAll(result, "\\'", "'");
}

// X for one pass: the text after the last "%IF(" before the first ")%".
std::string Innermost(std::string x) {
  for (size_t at; (at = x.find(kOpen)) != std::string::npos;) x = x.substr(at + 4);
  return x;
}

}  // namespace

// Without any quote the first two commas separate, so a,b,c,d has the false value c,d. With a
// quote the last two commas outside quotes do.
std::string TranslateIfMacro(const std::string& macro) {
  std::string m = ReplaceFirstNoCase(macro, kOpen, "%IF<condition>");
  m = ReplaceFirst(m, kClose, "</falsevalue>%");
  Protected inner;
  inner.Protect(m);
  if (m.find('\'') == std::string::npos) {
    m = ReplaceFirst(m, ",", kTrueStart);
    m = ReplaceFirst(m, ",", kFalseStart);
  } else {
    m = SplitQuoted(m);
  }
  inner.Restore(m);
  // A separating comma that stood alone in a paragraph leaves a marker with tags around it;
  // dropping them keeps the values free of half a paragraph.
  m = ReplaceAll(m, std::string("<div class=\"rvps0\">") + kFalseStart + "</div>", kFalseStart);
  return ReplaceAll(m, std::string("<p>") + kFalseStart + "</p>", kFalseStart);
}

std::string TranslateIfMacros(const std::string& html) {
  std::string text = html;
  // The limit also ends the loop on a macro that never closes, as a pass over it changes nothing.
  for (int pass = 0; pass < 150 && text.find(kOpen) != std::string::npos; ++pass) {
    const size_t open = text.find(kOpen);
    const size_t close = text.find(kClose, open + 4);
    const std::string x =
        Innermost(text.substr(open + 4, close == std::string::npos ? std::string::npos : close - open - 4));
    const std::string macro = kOpen + x + kClose;
    text = ReplaceAll(text, macro, TranslateIfMacro(macro));
  }
  for (const char* tag : {"if", "condition", "truevalue", "falsevalue"}) {
    text = ReplaceAll(text, std::string("&lt;") + tag + "&gt;", std::string("<") + tag + ">");
    text = ReplaceAll(text, std::string("&lt;/") + tag + "&gt;", std::string("</") + tag + ">");
  }
  return text;
}

std::string TranslateListerIfMacros(const std::string& html) {
  std::string text = html;
  while (text.find(kOpen) != std::string::npos) {
    const size_t open = text.find(kOpen);
    const size_t close = text.find(kClose, open + 4);
    const std::string rest = text.substr(open + 4, close == std::string::npos ? std::string::npos : close - open - 4);
    // This test comes before the one for a missing end, so an opener that runs past the end of the
    // page has all openers removed and the other text kept.
    if (rest.find("</html>") != std::string::npos) return ReplaceAll(text, kOpen, "");
    if (close == std::string::npos) break;  // a macro that never closes cannot be translated
    const std::string macro = kOpen + Innermost(rest) + kClose;
    const std::string translated = ReplaceAll(text, macro, TranslateIfMacro(macro));
    if (translated == text) break;
    text = translated;
  }
  return text;
}

}  // namespace vlm
