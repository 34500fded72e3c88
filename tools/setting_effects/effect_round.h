// The fixed round of requests a kind's served page gets after each build:
// what a visitor and the administrator see of it, and what the site mails
// after a visitor's post, as one text with what changes from one visit to
// the next (tokens, session ids, times and dates) masked.
#pragma once
#include <string>
#include <vector>

#include "platform/testing/site_browser.h"

namespace vlm::testing {

class EffectSite;

enum class Who { kVisitor, kAdministrator };

struct RoundStep {
  Who who = Who::kVisitor;
  std::string path;            // "@" stands for the page's script, "#" for its page
  FormFields post = {};        // posted (with the token the path's page shows) when not empty
  std::string tokenPage = {};  // where the token is taken from when not the path itself
  FormFields files = {};       // uploaded files (field, path; "@scratch/episode.mp3" an episode): multipart
};

// What starts each step's part of a round's text: "\n#### " then who asked what.
inline constexpr const char* kStepMark = "\n#### ";

// A round's steps with the page's addresses in place of "@" and "#".
std::string ResolvePath(const EffectSite& site, const std::string& path);

// Takes each step in turn (a visitor and an administrator of their own for
// the round); the answers and the mails, masked.
std::string RunRound(EffectSite& site, const std::vector<RoundStep>& steps);

// Text with its tokens, session ids, times, dates and mail boundaries masked.
std::string MaskVarying(const std::string& text);

}  // namespace vlm::testing
