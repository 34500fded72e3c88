// Every service a site build asks of the layers after generation, installed
// in one place and in the order of their chain, so the program, vlm-build and
// the build benchmark build the same site. The program adds its windows on
// top; a question no install answers falls to its default, which notes it
// (generation/core/default_answers.h).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vlm {

class PluginPorts;

// The services chained on page generation's questions, in chain order: each
// answers its own and hands the rest to those before it.
enum class ChainedBuildService { kCommands, kFramedBoxes, kPlugins, kTemplates };

struct BuildTimeChoices {
  // The page editor's colour for the dialogs' page previews (six hex
  // digits, "" for the default); none without a window.
  std::function<std::string()> editorColour = {};
  // A chained service not installed, for a test that shows what then goes missing.
  std::optional<ChainedBuildService> leaveOut = std::nullopt;
};

// Installed while it lives; the services of generation, the special pages,
// the back-end and the image factory stay installed for the process, as a
// build may reach them until it ends.
class BuildTimeServices {
 public:
  explicit BuildTimeServices(const BuildTimeChoices& choices = {});
  ~BuildTimeServices();
  BuildTimeServices(const BuildTimeServices&) = delete;
  BuildTimeServices& operator=(const BuildTimeServices&) = delete;

  // The plugins' services, to which the program adds its editors (null when left out).
  PluginPorts* Plugins();

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

}  // namespace vlm
