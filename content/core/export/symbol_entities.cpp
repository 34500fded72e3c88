/*
 * Translates text stored with Symbol font codes into HTML entities. The text is widened to UTF-16,
 * each unit is looked up in a fixed table, and what has no entry goes back to UTF-8 unchanged. For
 * example, "a" followed by U+00A3 becomes "&alpha;&le;", while a digit or a blank stays as it is.
 */
#include "content/core/export/symbol_entities.h"

#include <array>

#include "platform/codepage/codepage.h"

namespace vlm {

namespace {

// The entity is stored without "&" and ";", which SymbolToEntities adds. It may also be a number,
// as "#981" for code 0x6A.
struct SymbolSign {
  char16_t code;
  const char* entity;
};

// The search takes the first match, so the order is free but a code should appear once. Different
// codes may share an entity, as 0xD2 and 0xE2 do with "reg". The entries for "&", "<" and ">" are
// also what escapes the text for HTML: without them these characters would reach the page as
// markup.
constexpr std::array<SymbolSign, 148> kSigns{{
    {0x22, "forall"}, {0x24, "exist"},   {0x27, "ni"},      {0x2A, "lowast"},   {0x2D, "minus"},   {0x40, "cong"},
    {0x41, "Alpha"},  {0x42, "Beta"},    {0x43, "Chi"},     {0x44, "Delta"},    {0x45, "Epsilon"}, {0x46, "Phi"},
    {0x47, "Gamma"},  {0x48, "Eta"},     {0x49, "Iota"},    {0x4A, "thetasym"}, {0x4B, "Kappa"},   {0x4C, "Lambda"},
    {0x4D, "Mu"},     {0x4E, "Nu"},      {0x4F, "Omicron"}, {0x50, "Pi"},       {0x51, "Theta"},   {0x52, "Rho"},
    {0x53, "Sigma"},  {0x54, "Tau"},     {0x55, "Upsilon"}, {0x56, "sigmaf"},   {0x57, "Omega"},   {0x58, "Xi"},
    {0x59, "Psi"},    {0x5A, "Zeta"},    {0x5C, "there4"},  {0x5E, "perp"},     {0x60, "oline"},   {0x61, "alpha"},
    {0x62, "beta"},   {0x63, "chi"},     {0x64, "delta"},   {0x65, "epsilon"},  {0x66, "phi"},     {0x67, "gamma"},
    {0x68, "eta"},    {0x69, "iota"},    {0x6A, "#981"},    {0x6B, "kappa"},    {0x6C, "lambda"},  {0x6D, "mu"},
    {0x6E, "nu"},     {0x6F, "omicron"}, {0x70, "pi"},      {0x71, "theta"},    {0x72, "rho"},     {0x73, "sigma"},
    {0x74, "tau"},    {0x75, "upsilon"}, {0x76, "piv"},     {0x77, "omega"},    {0x78, "xi"},      {0x79, "psi"},
    {0x7A, "zeta"},   {0x7E, "sim"},     {0xA1, "upsih"},   {0xA2, "prime"},    {0xA3, "le"},      {0xA4, "frasl"},
    {0xA5, "infin"},  {0xA6, "fnof"},    {0xA7, "clubs"},   {0xA8, "diams"},    {0xA9, "hearts"},  {0xAA, "spades"},
    {0xAB, "harr"},   {0xAC, "larr"},    {0xAD, "uarr"},    {0xAE, "rarr"},     {0xAF, "darr"},    {0xB0, "deg"},
    {0xB1, "plusmn"}, {0xB2, "Prime"},   {0xB3, "ge"},      {0xB4, "times"},    {0xB5, "prop"},    {0xB6, "part"},
    {0xB7, "bull"},   {0xB8, "divide"},  {0xB9, "ne"},      {0xBA, "equiv"},    {0xBB, "asymp"},   {0xBC, "hellip"},
    {0xBF, "crarr"},  {0xC0, "alefsym"}, {0xC1, "image"},   {0xC2, "real"},     {0xC3, "weierp"},  {0xC4, "otimes"},
    {0xC5, "oplus"},  {0xC6, "empty"},   {0xC7, "cap"},     {0xC8, "cup"},      {0xC9, "sup"},     {0xCA, "supe"},
    {0xCB, "nsub"},   {0xCC, "sub"},     {0xCD, "sube"},    {0xCE, "isin"},     {0xCF, "notin"},   {0xD0, "ang"},
    {0xD1, "nabla"},  {0xD2, "reg"},     {0xD3, "copy"},    {0xD4, "trade"},    {0xD5, "prod"},    {0xD6, "radic"},
    {0xD7, "sdot"},   {0xD8, "not"},     {0xD9, "and"},     {0xDA, "or"},       {0xDB, "hArr"},    {0xDC, "lArr"},
    {0xDD, "uArr"},   {0xDE, "rArr"},    {0xDF, "dArr"},    {0xE0, "loz"},      {0xE1, "lang"},    {0xE2, "reg"},
    {0xE3, "copy"},   {0xE4, "trade"},   {0xE5, "sum"},     {0xE6, "#9115"},    {0xE7, "#9116"},   {0xE8, "#9117"},
    {0xE9, "lceil"},  {0xEA, "#9122"},   {0xEB, "lfloor"},  {0xF1, "rang"},     {0xF2, "int"},     {0xF9, "rceil"},
    {0xFA, "#9125"},  {0xFB, "rfloor"},  {0x5F, "#8213"},   {0x26, "amp"},      {0x3C, "lt"},      {0x3E, "gt"},
    {0xBD, "#9474"},  {0xBE, "#9472"},   {0xF3, "#8992"},   {0xF5, "#8993"},
}};

// Gives null for a code without a sign. The private range is folded onto the plain codes first, so
// 0xF061 becomes 0x61 and finds "alpha".
const char* SignOf(char16_t code) {
  if (code >= 0xF000 && code <= 0xF0FF) code = static_cast<char16_t>(code - 0xF000);
  for (const SymbolSign& sign : kSigns)
    if (sign.code == code) return sign.entity;
  return nullptr;
}

}  // namespace

std::string SymbolToEntities(std::string_view text) {
  std::string out;
  // In UTF-16 each code of the table is a single unit, whereas in UTF-8 those from 0x80 up take
  // two bytes.
  const std::u16string wide = codepage::Utf8ToUtf16(text);
  for (size_t i = 0; i < wide.size(); ++i) {
    if (const char* entity = SignOf(wide[i])) {
      out += "&";
      out += entity;
      out += ";";
      continue;
    }
    // A surrogate pair is converted whole, as half a pair is not a character.
    size_t length = (wide[i] >= 0xD800 && wide[i] < 0xDC00 && i + 1 < wide.size()) ? 2 : 1;
    out += codepage::Utf16ToUtf8(std::u16string_view(wide).substr(i, length));
    // The loop adds the last step itself, so only the second half of a pair is skipped here.
    i += length - 1;
  }
  return out;
}

}  // namespace vlm
