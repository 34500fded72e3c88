// Whether the server already holds a file whole: after a crash between the
// rename that puts a finished file in place and the journal line that
// records it, the next run checks the server's copy instead of sending it
// again. Sizes alone prove little, so the copy also has to match by a digest
// the server computes, or be the very copy the crashed run stored (by the
// facts the server gave for it), or have changed (by its time) since the
// crashed run began to send it.
#pragma once
#include <cstdint>
#include <string>

#include "platform/net/ftp_client.h"
#include "publishing/core/upload/file_in_progress.h"
#include "publishing/core/upload/upload_journal.h"

namespace vlm {

// The server's modification time of a file (the text of its MDTM answer), or
// kNoRemoteTime when it names none: no such file, or no MDTM.
inline constexpr const char* kNoRemoteTime = "none";
std::string RemoteFileTime(net::FtpClient& ftp, const std::string& folder, const std::string& name);

// Whether the server offers a digest command the check can use.
bool OffersFileDigest(const net::FtpClient& ftp);

// What tells a stored copy from any other file of the same size, out of its
// MLST facts: its modification time, and the server's unique id of it where
// the server gives one (a rename keeps both). Empty without a time.
std::string CopyIdentity(const std::string& facts);

// Whether the server's file holds the local file's bytes: the same size, and
// the same digest where the server offers one, else the identity of the copy
// the crashed run stored (mark.storedCopy) where it got that far, else a
// modification time other than mark.serverTime (the file's time when the
// crashed run began; kNoRemoteTime when it had none). False whenever
// something cannot be told.
bool ServerHoldsFile(net::FtpClient& ftp, const std::string& folder, const std::string& name,
                     const std::string& localFile, std::int64_t localSize, const FileInProgressMark& mark);

// Whether a copy under the temporary name, of the local file's size, is the
// local file whole (a run that ended between the server's "226" and the
// rename): by the digest where the server offers one, else by the identity
// of the copy a crashed run stored (mark.storedCopy) where it got that far,
// else by its time (MDTM), which must not be older than the local file's;
// a server that answers none of them is taken at the size.
bool PartialCopyIsWhole(net::FtpClient& ftp, const std::string& folder, const std::string& partial,
                        const std::string& localFile, const FileInProgressMark& mark);

}  // namespace vlm
