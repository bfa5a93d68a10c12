// The engine's own component types, registered under the names scene files use.
#pragma once

namespace nk {

class ComponentRegistry;

void registerPlatformComponents(ComponentRegistry& registry);

}  // namespace nk
