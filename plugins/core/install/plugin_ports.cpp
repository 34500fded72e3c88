/*
 * Builds the plugins' services and holds them in the program's ports through scoped slots, all
 * inside one private struct that lives exactly as long as its PluginPorts.
 */
#include "plugins/core/install/plugin_ports.h"

#include "foundation/core/ports/port_slot.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/hub/plugin_outside_services.h"
#include "plugins/core/install/plugin_page_view_services.h"
#include "plugins/core/media/media_services.h"
#include "plugins/core/media/playlist_files.h"
#include "plugins/core/slideshows/slideshow_services.h"

namespace vlm {

// Members are initialised from top to bottom, and the order matters: outsideServices() is read
// anew for each service after the slot above is set, so media chains to slideshows and slideshows
// to the plugin pass. Destruction runs in reverse, so a slot goes before the service it refers to.
struct PluginPorts::Installed {
  PluginOutsideServices services{outsideServices(), StandardPluginGenerators()};
  PluginEditDispatcher dispatcher{PluginEditors()};
  ScopedPort<OutsideServices> servicesSlot{setOutsideServices, services};
  SlideshowOutsideServices slideshows{outsideServices()};
  ScopedPort<OutsideServices> slideshowsSlot{setOutsideServices, slideshows};
  MediaOutsideServices media{outsideServices()};
  ScopedPort<OutsideServices> mediaSlot{setOutsideServices, media};
  ScopedPort<PluginEditingPort> editingSlot{setPluginEditingPort, dispatcher};
  PlaylistFileReader playlists;
  ScopedPort<PlaylistReader> playlistSlot{setPlaylistReader, playlists};
  PluginPageViewServices pageView{pageViewServices()};
  ScopedPort<PageViewServices> pageViewSlot{setPageViewServices, pageView};
};

PluginPorts::PluginPorts() : installed_(std::make_unique<Installed>()) {}
// Defaulted here because Installed is complete only in this file, and unique_ptr needs the
// complete type to delete it.
PluginPorts::~PluginPorts() = default;

PluginEditors& PluginPorts::Editors() { return installed_->dispatcher.Editors(); }
PluginGenerators& PluginPorts::Generators() { return installed_->services.Generators(); }

}  // namespace vlm
