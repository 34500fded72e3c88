// Reading the XML data packet as this program lays it out, in pieces and
// without an XML parse of the rows: a large table opens at about the speed
// its file is read. Anything laid out otherwise is left to the full reader.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/dataset/stored_rows.h"
#include "foundation/core/dataset/table_file_text.h"
#include "platform/dataset/row_store.h"

namespace vlm {

// Where packet bytes come from, front to back.
class PacketInput {
 public:
  virtual ~PacketInput() = default;
  // Up to `room` bytes into `to`: how many, 0 at the end, -1 on a failure.
  virtual std::ptrdiff_t Read(char* to, std::size_t room) = 0;
};

class BytesInput : public PacketInput {
 public:
  explicit BytesInput(std::string_view bytes) : rest_(bytes) {}
  std::ptrdiff_t Read(char* to, std::size_t room) override;

 private:
  std::string_view rest_;
};

// An open table file from its start.
class FileInput : public PacketInput {
 public:
  explicit FileInput(const OpenTableFile& file) : fd_(file.fd()) {}
  std::ptrdiff_t Read(char* to, std::size_t room) override;

 private:
  int fd_;
  std::uint64_t at_ = 0;
};

// The table of a packet laid out as WriteXmlPacket lays it out (one ROW
// element after another, values in double quotes, only the references the
// writer makes). Nothing for any other layout or any fault: the full reader
// then reads the packet, or names the fault. `places`, when given, gets each
// row that stands exactly as WriteRow writes it, with its offset and length.
// `file`, when given, is the file `input` reads from its start: large Base64
// values are then checked but left in it, to be decoded on first use.
std::optional<TableContents> ReadWrittenXmlPacket(PacketInput& input, std::vector<RowPlace>* places,
                                                  std::shared_ptr<const OpenTableFile> file = nullptr);

}  // namespace vlm
