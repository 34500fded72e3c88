// The questions of OutsideServices that no later layer answered, so only the
// default did: a build with a service missing still writes its pages, only
// without that service's part, and this record is how that shows. Every
// default notes its question's name; vlm-build prints what was noted.
#pragma once
#include <map>
#include <string>

namespace vlm {

// Notes one answer of Question's default (any thread).
void NoteDefaultAnswer(const char* question);
// Each question a default answered since the start or the last
// ForgetDefaultAnswers, with how often.
std::map<std::string, int> DefaultAnswers();
void ForgetDefaultAnswers();

// Held by a service while it asks the services before it the question it
// answers, to build its own answer on theirs: the default reached below it
// answered nothing alone, so it is not noted (on this thread).
class BuildingOnNextAnswer {
 public:
  explicit BuildingOnNextAnswer(const char* question);
  ~BuildingOnNextAnswer();
  BuildingOnNextAnswer(const BuildingOnNextAnswer&) = delete;
  BuildingOnNextAnswer& operator=(const BuildingOnNextAnswer&) = delete;

 private:
  const char* outer_;
};

}  // namespace vlm
