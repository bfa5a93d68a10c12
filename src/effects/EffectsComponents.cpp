/*
 * Ties the effect classes of this folder to the text names they are registered under, in one call
 * on the registry it is given. It creates no component itself; an effect starts its work in its
 * own Awake.
 */
#include "effects/EffectsComponents.h"
#include "effects/ArrowEffect.h"
#include "effects/BlinkEffect.h"
#include "effects/ButtonEffect.h"
#include "effects/DownArrowEffect.h"
#include "effects/IndicatorScale.h"
#include "effects/JumpEffect.h"
#include "effects/LeftArrowEffect.h"
#include "effects/LoadingEffect.h"
#include "effects/LoopRotate.h"
#include "effects/MoveHelperSplash.h"
#include "effects/RotateHelperSplash.h"
#include "effects/Rotation.h"
#include "effects/ScaleBtnEffect.h"
#include "effects/ScaleHelperSplash.h"
#include "effects/Shake.h"
#include "effects/bgScrollling.h"
#include "effects/arrowneweffect.h"
#include "effects/jellyeffect.h"
#include "effects/niddle.h"
#include "effects/s1.h"
#include "effects/rightarrow.h"
#include "platform/message/ComponentRegistry.h"

namespace noodle {

// Each string repeats its class name letter for letter, lower case included. The compiler checks
// the class but not the string, so a misspelt name still builds. A new effect needs both its
// include above and a line here.
void registerEffectsComponents(nk::ComponentRegistry& registry) {
    registry.add<LeftArrowEffect>("LeftArrowEffect");
    registry.add<rightarrow>("rightarrow");
    registry.add<DownArrowEffect>("DownArrowEffect");
    registry.add<arrowneweffect>("arrowneweffect");
    registry.add<ArrowEffect>("ArrowEffect");
    registry.add<IndicatorScale>("IndicatorScale");
    registry.add<ScaleBtnEffect>("ScaleBtnEffect");
    registry.add<jellyeffect>("jellyeffect");
    registry.add<LoopRotate>("LoopRotate");
    registry.add<Rotation>("Rotation");
    registry.add<ButtonEffect>("ButtonEffect");
    registry.add<niddle>("niddle");
    // Unlike the fixed effects, these three helpers describe their target, time, delay, ease and
    // loop as fields.
    registry.add<MoveHelperSplash>("MoveHelperSplash");
    registry.add<RotateHelperSplash>("RotateHelperSplash");
    registry.add<ScaleHelperSplash>("ScaleHelperSplash");
    registry.add<BlinkEffect>("BlinkEffect");
    registry.add<Shake>("Shake");
    registry.add<JumpEffect>("JumpEffect");
    registry.add<LoadingEffect>("LoadingEffect");
    registry.add<bgScrollling>("bgScrollling");
    registry.add<s1>("s1");
}

}  // namespace noodle
