/*
 * Puts the picture of the run's chosen vegetable and meat on the listed slice objects, once, in
 * Awake. describe ties each picture list to the same static that Awake uses as its index, so the
 * two must change together.
 */
#include "steps/DishSlices.h"

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "steps/MeatCuttingScene.h"
#include "steps/VegCuttingScene.h"

namespace noodle {

void DishSlices::describe(nk::Describe<DishSlices>& d) {
    d.field("VegSlices", &DishSlices::VegSlices);
    d.field("MeatSlices", &DishSlices::MeatSlices);
    d.choiceField("VegSliceSprt", &DishSlices::VegSliceSprt, VegCuttingScene::Vegetables, VegCuttingScene::SelectedVegitable);
    d.choiceField("MeatSliceSprt", &DishSlices::MeatSliceSprt, MeatCuttingScene::Meats, MeatCuttingScene::SelectedMeat);
}

void DishSlices::Awake() {
    // Each entry needs a SpriteRenderer; an empty list is simply passed over.
    for (const auto& slice : VegSlices)
        slice->getComponent<nk::SpriteRenderer>()->sprite = VegSliceSprt.at(VegCuttingScene::SelectedVegitable);
    for (const auto& slice : MeatSlices)
        slice->getComponent<nk::SpriteRenderer>()->sprite = MeatSliceSprt.at(MeatCuttingScene::SelectedMeat);
}

}  // namespace noodle
