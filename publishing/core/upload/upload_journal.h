// The record of files confirmed during a run, so an interrupted upload
// resumes where it stopped: each sent file's history line is appended (and
// flushed to disk) beside the history as the file completes; the run's end,
// or the next start after a crash, merges the lines into the history and the
// server list and deletes the journal.
#pragma once
#include <string>

namespace vlm {

// The journal beside a history file.
std::string UploadJournalName(const std::string& historyFile);

// Appends one history line; false (nothing else) when it cannot be written.
bool AppendToUploadJournal(const std::string& historyFile, const std::string& line);

// Merges a journal left by an interrupted run into historyFile and
// serverListFile (paths added once) and deletes it. False when a file could
// not be written; the journal then stays for the next attempt.
bool MergeUploadJournal(const std::string& historyFile, const std::string& serverListFile);

// Deletes the journal once its lines are saved in the history.
void DiscardUploadJournal(const std::string& historyFile);

// The file being sent (its history line: path and stamp), so a run after a
// crash can append only the rest of its partial copy when the file is
// unchanged. Recording is best effort: without it the file is sent whole.
void RecordFileInProgress(const std::string& historyFile, const std::string& line);
std::string FileInProgress(const std::string& historyFile);  // "" when none
void ClearFileInProgress(const std::string& historyFile);

}  // namespace vlm
