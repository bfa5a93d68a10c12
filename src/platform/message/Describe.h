// Describe<T>: what a component type's `describe` function receives. Member pointers are template
// arguments, so a field of the wrong C++ type or a method of the wrong shape fails to compile.
//
//     void MixingScene::describe(Describe<MixingScene>& d) {
//         d.field("Items", &MixingScene::Items);
//         d.method("next", &MixingScene::next);               // void()
//         d.method("OnClickSettings", &MainMenu::OnClickSettings);  // Sequence(int): a call starts it
//     }
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/CopyRefs.h"
#include "platform/message/FieldCodec.h"
#include "platform/core/TypeInfo.h"
#include "platform/sequence/Sequence.h"

namespace nk {

template <class T>
class Describe {
public:
    explicit Describe(TypeInfo& info) : info_(info) {}

    template <class F>
    void field(std::string name, F T::*member) {
        info_.fields.push_back({std::move(name), [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                                    FieldCodec<F>::read(j, ctx, static_cast<T&>(c).*member);
                                }});
        if constexpr (CopyRefs<F>::holdsRefs)
            info_.fields.back().remapCopy = [member](Component& c, const CopyMap& map) {
                CopyRefs<F>::remap(static_cast<T&>(c).*member, map);
            };
    }

    // An array the game indexes by a choice from 1 to `choices` (entry 0 is never read): the scene must
    // give an entry for every choice, or it does not load.
    template <class E>
    void choiceField(std::string name, std::vector<E> T::*member, int choices) {
        field(name, member);
        info_.fields.back().check = [member, choices](Component& c, FieldContext& ctx) {
            const size_t given = (static_cast<T&>(c).*member).size();
            if (given >= size_t(choices) + 1) return;
            ctx.fail("has " + std::to_string(given) + " entries; it needs " + std::to_string(choices + 1) +
                     ": the unused 0 and one for each choice from 1 to " + std::to_string(choices));
        };
    }

    // The same, for a choice made before the scene loads (an earlier step's): only the chosen entry's
    // pictures are made ahead for the scene. Entries are objects (with their children) or sprites.
    template <class E>
    void choiceField(std::string name, std::vector<E> T::*member, int choices, const RunStatic<int>& chosen) {
        choiceField(std::move(name), member, choices);
        info_.fields.back().chosen = [&chosen] { return int(chosen); };
        info_.fields.back().choosesObjects = std::is_same_v<E, Ref<Object>>;
    }

    // The object the field just described names shows only once code asks for its pictures
    // (World::prepareSprite) while it may show it: they are left out of its scene's pictures made ahead.
    void picturesAskedFor() { info_.fields.back().picturesAskedFor = true; }

    // A rule between fields that a scene must keep, checked once the component is read and told as the
    // field just described: `rule(component)` returns the problem, or "" when all is well.
    template <class Rule>
    void check(Rule rule) {
        info_.fields.back().check = [rule](Component& c, FieldContext& ctx) {
            if (const std::string problem = rule(static_cast<T&>(c)); !problem.empty()) ctx.fail(problem);
        };
    }

    // Scene objects the type finds by name; a check of every scene makes sure they are there.
    void needs(const std::vector<std::string>& names) {
        info_.neededObjects.insert(info_.neededObjects.end(), names.begin(), names.end());
    }

    void method(std::string name, void (T::*fn)()) {
        info_.methods.push_back({std::move(name), false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
    }
    void method(std::string name, void (T::*fn)(int)) {
        info_.methods.push_back({std::move(name), true, [fn](Component& c, int arg) { (static_cast<T&>(c).*fn)(arg); }});
    }
    void method(std::string name, Sequence (T::*fn)()) {
        info_.methods.push_back(
            {std::move(name), false, [fn](Component& c, int) { c.StartSequence((static_cast<T&>(c).*fn)()); }});
    }
    void method(std::string name, Sequence (T::*fn)(int)) {
        info_.methods.push_back(
            {std::move(name), true, [fn](Component& c, int arg) { c.StartSequence((static_cast<T&>(c).*fn)(arg)); }});
    }

private:
    TypeInfo& info_;
};

}  // namespace nk
