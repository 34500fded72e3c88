// Entries for fuzzing the table readers and for the seeded-mutant test of
// the default run: any bytes through a reader, and what must hold for every
// input. A reader may refuse (DatasetError); anything else is a fault.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// "" when every check held, else what failed first. What the streamed read
// takes (in reads of a few bytes) the full parse reads to the same table; a
// table that reads holds every ROW element of the file, and is written in
// both forms and must read back the same.
std::string ExerciseTablePacket(std::string_view bytes);
// The bytes as the payload of a compact file with a true checksum, so the
// fuzzer reaches the decoder rather than the checksum test.
std::string ExerciseCompactPayload(std::string_view payload);
// The bytes as a compact file in pieces whose last four bytes are made the
// true checksum of its header, directory and end, so the fuzzer reaches the
// directory's decoder and the pieces.
std::string ExercisePiecedCompactFile(std::string_view bytes);

}  // namespace vlm
