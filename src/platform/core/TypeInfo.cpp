/*
 * Keeps the component tables under two keys: the name map owns each table, the type map only
 * points at it.
 */
#include "platform/core/TypeInfo.h"

namespace nk {

ComponentTypes& ComponentTypes::instance() {
    static ComponentTypes types;
    return types;
}

void ComponentTypes::add(std::unique_ptr<TypeInfo> info) {
    // Goes first: the move below leaves info empty.
    byType_[info->type] = info.get();
    byName_[info->name] = std::move(info);
}

const TypeInfo* ComponentTypes::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* ComponentTypes::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace nk
