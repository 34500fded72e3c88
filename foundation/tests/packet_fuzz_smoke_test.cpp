// The table readers' fuzz entries on seeded mutants of the fixtures, in the
// default run: no crash, no exception but a refusal, and a table that reads
// is written back the same.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/dataset/packet_fuzz_entry.h"
#include "platform/testing/mutants.h"

namespace vlm {
namespace {

// Fragments for the mutator to work into the XML: broken markup, whole elements, attribute starts
// and a number one above the largest signed 32-bit value. The zero byte needs its explicit length,
// since a plain literal would give an empty view.
constexpr std::array<std::string_view, 16> kXmlPieces = {"<",
                                                         ">",
                                                         "\"",
                                                         "=",
                                                         "/>",
                                                         "<ROW ",
                                                         "</ROW>",
                                                         "<FIELD attrname=\"X\" fieldtype=\"i4\"/>",
                                                         " W_ID=\"",
                                                         "&#",
                                                         "2147483648",
                                                         "-",
                                                         "RowState=\"4\"",
                                                         " vlmBase64=\"W_PAGE\"",
                                                         std::string_view("\0", 1),
                                                         "\xC3"};
// Entries containing zero bytes carry explicit lengths; without them the view would end at the
// first zero.
constexpr std::array<std::string_view, 8> kBinaryPieces = {
    std::string_view("\0\0\0\0", 4), "\xFF\xFF\xFF\xFF", "\x01", "\x02", "\x03", "\x04", "\x7F\xFF\xFF\xFF",
    std::string_view("\0", 1)};

TEST(PacketFuzzSmoke, MutatedTablesAreReadWholeOrRefused) {
  const std::vector<std::string> xml = testing::FileTextsBelow(VLM_FIXTURES_DIR "page_table/");
  // Stops here when no fixture is found, because the loops below take random() modulo the number
  // of texts, and modulo zero is undefined.
  ASSERT_FALSE(xml.empty());
  std::vector<std::string> payloads;
  // The unchanged fixtures must be readable, as their compact form is made by reading each one
  // first.
  for (const std::string& text : xml) payloads.push_back(CompactPayload(ReadPacket(text)));
  // The fixed seed gives the same mutants in each run, so a reported number can be found again.
  // The three loops share this generator; changing the draws of one changes the mutants of those
  // after it.
  std::mt19937 random(56);
  for (int i = 0; i < 3000; ++i) {
    const std::string input = testing::Mutate(xml[random() % xml.size()], random, kXmlPieces);
    // The result is a text that is empty on success; otherwise the assertion prints it along with
    // the mutant.
    ASSERT_EQ(ExerciseTablePacket(input), "") << "XML mutant " << i << ": " << input;
  }
  for (int i = 0; i < 3000; ++i) {
    const std::string input = testing::Mutate(payloads[random() % payloads.size()], random, kBinaryPieces);
    // Only the number is reported here, as the mutant is binary and would not print readably.
    ASSERT_EQ(ExerciseCompactPayload(input), "") << "compact mutant " << i;
  }
  // Files in pieces, the fixtures' long values made longer so they are pieces.
  std::vector<std::string> pieced;
  for (const std::string& text : xml) {
    TableContents table = ReadPacket(text);
    for (RowValues& row : table.rows) {
      // A row is held through a shared pointer, so its values are copied, changed in the copy and
      // put back as a new row. Text of 41 bytes grows to 641; text of 40 bytes or less stays as it
      // is.
      auto longer = std::make_shared<std::vector<Value>>(*row);
      for (Value& value : *longer)
        if (const std::string* t = value.AsTextPtr(); t && t->size() > 40) value = Value(*t + std::string(600, 'x'));
      row = std::move(longer);
    }
    // Written from the lengthened table, so the mutants below start from a well-formed compact
    // file.
    pieced.push_back(WritePacket(table, PacketFormat::Compact));
  }
  // The binary fragments of the payload loop serve here too, but the input is now a complete file
  // and goes through its own entry.
  for (int i = 0; i < 3000; ++i) {
    const std::string input = testing::Mutate(pieced[random() % pieced.size()], random, kBinaryPieces);
    ASSERT_EQ(ExercisePiecedCompactFile(input), "") << "pieced mutant " << i;
  }
}

}  // namespace
}  // namespace vlm
