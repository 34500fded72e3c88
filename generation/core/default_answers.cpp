/*
 * Counts default answers by question name in one map that all threads share under a mutex, while a
 * pointer per thread names the question not to count.
 */
#include "generation/core/default_answers.h"

#include <cstring>
#include <mutex>

namespace vlm {
namespace {

struct Record {
  std::mutex mutex;
  std::map<std::string, int> answers;
};

Record& TheRecord() {
  static Record record;
  return record;
}

// The question a service of this thread builds on the next answer of, if any.
thread_local const char* builtOn = nullptr;

}  // namespace

void NoteDefaultAnswer(const char* question) {
  // Compared by text, and only with the innermost question held on this thread.
  if (builtOn != nullptr && std::strcmp(builtOn, question) == 0) return;
  Record& record = TheRecord();
  const std::lock_guard lock(record.mutex);
  ++record.answers[question];
}

std::map<std::string, int> DefaultAnswers() {
  Record& record = TheRecord();
  const std::lock_guard lock(record.mutex);
  return record.answers;
}

void ForgetDefaultAnswers() {
  Record& record = TheRecord();
  const std::lock_guard lock(record.mutex);
  record.answers.clear();
}

// Scopes nest, each restoring the one outside it. The pointer is kept, not the text, so the
// question must outlive the scope.
BuildingOnNextAnswer::BuildingOnNextAnswer(const char* question) : outer_(builtOn) { builtOn = question; }
BuildingOnNextAnswer::~BuildingOnNextAnswer() { builtOn = outer_; }

}  // namespace vlm
