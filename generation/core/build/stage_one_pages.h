// The pages stage one of a build wrote into tempdoc/, kept in memory so that
// stage two composes them without reading each file back. A page is kept
// with the identity its file took (device, inode, size, time) and handed out
// only while the file is still that one: a file written, replaced or moved
// since is read from disk as before. The pages kept hold at most a budget of
// bytes, so a large site does not hold all its pages at once; the rest are
// read from their files.
#pragma once
#include <optional>
#include <string>

#include "foundation/core/files/identity/file_identity.h"

namespace vlm {

// Keeps Text, the bytes just written to the file Path, whose identity is
// Written; nothing when the budget is spent.
void KeepStageOnePage(const std::string& path, std::string text, const FileIdentity& written);
// The text kept for Path when the file there is still the one written
// (Current: its identity now); the page is no longer kept either way.
std::optional<std::string> TakeStageOnePage(const std::string& path, const FileIdentity& current);
// Drops every page kept (a build's stage one starts, its stage two ended).
void ForgetStageOnePages();

}  // namespace vlm
