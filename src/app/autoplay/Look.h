// Look: what is on screen, kind by kind, as the autoplaying child sees it in one look.
#pragma once
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace noodle {

// Each kind is gathered once a frame, however many questions the child asks of it: walking every
// component for every question was most of a headless dish's time.
class Look {
public:
    explicit Look(nk::World& world) : world_(world) {}
    nk::World& world() { return world_; }
    // The active and enabled components of type T (or derived from it), in the world's order.
    template <class T>
    const std::vector<T*>& all() {
        std::shared_ptr<void>& kind = kinds_[std::type_index(typeid(T))];
        if (!kind) {
            auto found = std::make_shared<std::vector<T*>>();
            for (T* t : world_.componentsOf<T>())
                if (t->isActiveAndEnabled()) found->push_back(t);
            kind = found;
        }
        return *static_cast<std::vector<T*>*>(kind.get());
    }

private:
    nk::World& world_;
    std::map<std::type_index, std::shared_ptr<void>> kinds_;
};

}  // namespace noodle
