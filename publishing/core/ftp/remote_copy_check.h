// Whether the server already holds a file whole: after a crash between the
// rename that puts a finished file in place and the journal line that
// records it, the next run checks the server's copy instead of sending it
// again. Sizes alone prove little, so the copy also has to match by a digest
// the server computes, or have changed (by its time) since the crashed run
// began to send it.
#pragma once
#include <cstdint>
#include <string>

#include "platform/net/ftp_client.h"

namespace vlm {

// The server's modification time of a file (the text of its MDTM answer), or
// kNoRemoteTime when it names none: no such file, or no MDTM.
inline constexpr const char* kNoRemoteTime = "none";
std::string RemoteFileTime(net::FtpClient& ftp, const std::string& folder, const std::string& name);

// Whether the server offers a digest command the check can use.
bool OffersFileDigest(const net::FtpClient& ftp);

// Whether the server's file holds the local file's bytes: the same size, and
// the same digest where the server offers one, else a modification time other
// than timeBefore (the file's time when the crashed run began; kNoRemoteTime
// when it had none). False whenever something cannot be told.
bool ServerHoldsFile(net::FtpClient& ftp, const std::string& folder, const std::string& name,
                     const std::string& localFile, std::int64_t localSize, const std::string& timeBefore);

}  // namespace vlm
