/*
 * Holds the one shared registry, built on the first call.
 */
#include "platform/message/ComponentRegistry.h"

namespace nk {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

}  // namespace nk
