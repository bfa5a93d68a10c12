// Registers the component types of this folder for scene files and by-name calls, one line each.
#pragma once

namespace nk {
class ComponentRegistry;
}

namespace noodle {

void registerShellComponents(nk::ComponentRegistry& registry);

}  // namespace noodle
