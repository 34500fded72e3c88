/*
 * Takes the replies a test has set beforehand and keeps what the code under test sent, so the test
 * can read the records afterwards.
 */
#include "foundation/testing/fakes.h"

namespace vlm::testing {

bool RecordingSink::Contains(const std::string& part) const {
  for (const auto& m : messages)
    if (m.text.find(part) != std::string::npos) return true;
  return false;
}

int ScriptedPrompter::Ask(const PromptRequest& request) {
  asked.push_back(request);
  if (answers.empty()) return fallback;
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

void RecordingProgress::Open(const std::string& caption, int max) {
  captions.push_back(caption);
  maximum = max;
  position = 0;
  open = true;
}

void RecordingProgress::SetPosition(int p) {
  position = p;
  positions.push_back(p);
  // Open leaves `positions` alone, so the count runs on across reopened displays; 0 cancels at the
  // first report, just as 1 does.
  if (cancelAfterSteps >= 0 && static_cast<int>(positions.size()) >= cancelAfterSteps) cancelled = true;
}

}  // namespace vlm::testing
