// DishSlices: a few slices of the vegetable and the meat cut in this dish, laid on its sauce at the
// table, so every dish shows what went into it. Their looks follow the two cutting choices as they
// stand when the scene loads (slice 1 of each when nothing was cut in this run).
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"

namespace noodle {

class DishSlices : public nk::Component {
public:
    std::vector<nk::Ref<nk::Object>> VegSlices;   // every entry shows the vegetable's slice
    std::vector<nk::Ref<nk::Object>> MeatSlices;  // every entry shows the meat's slice
    std::vector<nk::Sprite> VegSliceSprt;         // by the vegetable 1..4 (0 is not used)
    std::vector<nk::Sprite> MeatSliceSprt;        // by the meat 1..3 (0 is not used)

    void Awake() override;

    static void describe(nk::Describe<DishSlices>& d);
};

}  // namespace noodle
