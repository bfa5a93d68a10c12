/*
 * Carries objects and components from creation to removal, and changes scenes between. New
 * components are enlisted for Start and Update; Awake and OnEnable run as soon as their object is
 * active in its tree. Destroying only marks and queues, so pointers stay good until flushDestroyed
 * runs the last callbacks and frees the memory. A scene change is also just a request until
 * flushSceneLoad, which clears out the old roots through that same path before building. Calls by
 * name go through each component's type table.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/TypeInfo.h"

namespace nk {

World::World(WorldConfig config, WorldEngine& engine)
    : config_(std::move(config)), engine_(engine), random_(config_.seed) {
    // Log and trace first: the store reports a damaged file while it loads.
    outputsOpen_ = log_.open(config_.logFile);
    // The trace's open() stands left of the &&, so it is tried even when the log failed;
    // outputsOpen_ ends true only if both opened.
    if (!config_.traceFile.empty()) outputsOpen_ = trace_.open(config_.traceFile) && outputsOpen_;
    log_.setConsoleLevel(config_.consoleLogLevel);
    log_.keepLines(config_.keepLogLines);
    log_.onLine([this](const std::string& line) { traceEvent("log", {{"line", line}}); });
}

// Done in the destructor's body, while the members still exist, because OnDisable and OnDestroy
// may use the World.
World::~World() { destroyEverything(); }

void World::destroyEverything() {
    // Roots are enough, since markDestroyed walks down to the children.
    for (auto& o : objects_)
        if (!o->parent()) markDestroyed(*o);
    flushDestroyed();
}

void World::traceEvent(const std::string& name, nlohmann::json fields) { trace_.event(time_.time, name, std::move(fields)); }

// ---- the World's own steps of the frame (the engine runs them in order) ------------------------

void World::runPosted() {
    // Work posted by running work lands in the emptied posted_ and waits for the next call, so the
    // list walked here cannot grow.
    auto posted = std::exchange(posted_, {});
    for (auto& work : posted) work();
}

void World::runStarts() {
    // Taking the list first lets a Start add components: they queue in the fresh pendingStart_ for
    // the next call. Components still inactive are put back there, destroyed ones are dropped.
    auto starting = std::exchange(pendingStart_, {});
    for (Component* c : starting) {
        if (c->destroyed_ || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            pendingStart_.push_back(c);  // starts when it is first enabled
            continue;
        }
        c->started_ = true;
        c->Start();
    }
}

void World::runUpdates() {
    const size_t count = components_.size();  // components added now update from the next frame
    for (size_t i = 0; i < count; ++i) {
        // Read by index because an Update may add components and move the vector's storage.
        // Components destroyed meanwhile keep their place until the flush.
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

// ---- objects and components --------------------------------------------------------------------

Object* World::createObject(const std::string& name, Object* parent) {
    // objects_ holds pointers to the objects, so the Object* handed out stays valid when the
    // vector grows.
    objects_.push_back(std::make_unique<Object>(*this, name));
    Object* o = objects_.back().get();
    o->creationIndex_ = nextCreationIndex_++;
    if (parent) o->setParent(parent, false);
    return o;
}

void World::attach(Object& object, Component& component) {
    component.object_ = &object;
    // typeid gives the component's real class, not the base. An unregistered class leaves null
    // here: it still gets its callbacks, but cannot be copied by instantiate or called by name.
    component.typeInfo_ = ComponentTypes::instance().find(typeid(component));
    component.creationIndex_ = nextCreationIndex_++;
    // Enlisted before Awake, so a component that Awake itself adds gets a later index and a later
    // turn in Update. On an inactive object Awake waits for enableTree.
    enlist(component);
    if (object.activeInHierarchy()) awakeAndEnable(component);
}

void World::enlist(Component& component) {
    components_.push_back(&component);
    ++componentsChanged_;
    pendingStart_.push_back(&component);
}

void World::awakeAndEnable(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before the call, so that if Awake leads back here it does not run twice.
        c.awoken_ = true;
        c.Awake();
    }
    // Everything is checked again because Awake may have disabled or destroyed the component or
    // switched its object off. enabledCalled_ pairs each OnEnable with one OnDisable.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && c.object_->activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
}

void World::enableTree(Object& object) {
    if (!object.activeSelf()) return;
    // Walked by index since Awake may add components to this same object. The children are walked
    // from a copy, as a callback may change the list.
    for (size_t i = 0; i < object.components_.size(); ++i) awakeAndEnable(*object.components_[i]);
    for (Object* child : std::vector<Object*>(object.children_)) enableTree(*child);
}

void World::disableTree(Object& object) {
    for (auto& c : object.components_)
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    for (Object* child : std::vector<Object*>(object.children_)) disableTree(*child);
}

Object* World::instantiate(const Object& original, Object* parent) {
    Object* copy = createObject(original.name(), nullptr);
    copy->active_ = original.active_;
    CopyMap made;
    copyInto(original, *copy, made);
    // References that point inside the template are turned to the copy's own parts. This needs the
    // finished map: a field may name a child that is copied later than the component holding it.
    for (const auto& [from, to] : made.components)
        if (from->typeInfo_)
            for (const FieldInfo& field : from->typeInfo_->fields)
                if (field.remapCopy) field.remapCopy(*to, made);
    copy->setParent(parent, false);
    // Lifecycle once the whole copy exists, as for a loaded scene.
    if (copy->activeInHierarchy()) enableTree(*copy);
    return copy;
}

void World::copyInto(const Object& original, Object& copy, CopyMap& made) {
    // Fills the copy depth first and notes each pair in made, without running any callback.
    made.objects[&original] = &copy;
    copy.tag_ = original.tag_;
    copy.localPosition_ = original.localPosition_;
    copy.localEuler_ = original.localEuler_;
    copy.localScale_ = original.localScale_;
    for (auto& c : original.components_) {
        // Destroyed components, unregistered types and types without a clone function are left out
        // of the copy.
        if (c->destroyed_ || !c->typeInfo_ || !c->typeInfo_->clone) continue;
        auto clone = c->typeInfo_->clone(*c);
        Component* raw = clone.get();
        made.components[c.get()] = raw;
        copy.components_.push_back(std::move(clone));
        raw->object_ = &copy;
        raw->typeInfo_ = c->typeInfo_;
        raw->creationIndex_ = nextCreationIndex_++;
        enlist(*raw);
    }
    for (Object* child : original.children_) {
        Object* childCopy = createObject(child->name(), nullptr);
        childCopy->active_ = child->active_;
        // createObject made the child a root, so both ends of the link are written here by hand.
        childCopy->parent_ = &copy;
        copy.children_.push_back(childCopy);
        copyInto(*child, *childCopy, made);
    }
}

// The first match in creation order wins, inactive objects included. An object marked destroyed is
// passed over even before it is flushed.
Object* World::find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

Object* World::findNeeded(const std::string& name) {
    Object* o = find(name);
    // insert() reports whether the name is new, so each missing name is logged once until the next
    // scene load clears the set.
    if (!o && reportedMissing_.insert(name).second)
        log(LogLevel::Warning, "Scene '" + sceneName_ + "' has no object named '" + name + "'");
    return o;
}

void World::destroy(Object* object) {
    if (!object || object->destroyed_) return;
    markDestroyed(*object);
}

// Marks the whole tree at once, parent before children, and skips parts already marked, as they
// are queued.
void World::markDestroyed(Object& object) {
    object.destroyed_ = true;
    goingObjects_.push_back(&object);
    for (auto& c : object.components_)
        if (!c->destroyed_) {
            c->destroyed_ = true;
            goingComponents_.push_back(c.get());
        }
    for (Object* child : object.children_)
        if (!child->destroyed_) markDestroyed(*child);
}

void World::destroy(Component* component) {
    if (!component || component->destroyed_) return;
    component->destroyed_ = true;
    goingComponents_.push_back(component);
}

void World::dontDestroyOnLoad(Object* object) {
    // Only a root survives on its own; the whole tree goes with it.
    while (object->parent()) object = object->parent();
    object->survivesLoads_ = true;
}

void World::flushDestroyed() {
    // What was destroyed since the last flush waits in the two queues; OnDestroy may destroy more,
    // which goes in the next round.
    while (!goingObjects_.empty() || !goingComponents_.empty()) {
        const auto objects = std::exchange(goingObjects_, {});
        auto going = std::exchange(goingComponents_, {});
        // Components first, in the order they were made: OnDisable, OnDestroy, sequences end, refs
        // read empty. A component added to an object after it was destroyed goes with it.
        for (Object* o : objects)
            for (auto& c : o->components_)
                if (c->lifeline_->alive) going.push_back(c.get());
        // unique() only drops equal neighbours, so the sort must come first. A component queued by
        // markDestroyed is found again through its object: indices 5, 7, 5, 7 sort to 5, 5, 7, 7
        // and leave 5, 7.
        std::sort(going.begin(), going.end(),
                  [](Component* a, Component* b) { return a->creationIndex_ < b->creationIndex_; });
        going.erase(std::unique(going.begin(), going.end()), going.end());
        std::vector<Object*> owners;
        for (Component* c : going) {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            // A component that was never awake gets no OnDestroy.
            if (c->awoken_) c->OnDestroy();
            sequences_.stopAll(c);
            // Comes after the callbacks, so refs to the component still work inside them. The
            // description needs the owner's name, which is why objects go later than components.
            Lifeline::end(c->lifeline_, [c] {
                const std::string type = c->typeInfo_ ? c->typeInfo_->name : "a component";
                return type + " on '" + c->object_->name() + "'";
            });
            owners.push_back(c->object_);
        }
        if (!going.empty()) {
            // The bare pointers must leave both lists before the owners free the components below,
            // because the test reads each component's lifeline.
            std::erase_if(components_, [](Component* c) { return !c->lifeline_->alive; });
            ++componentsChanged_;
            std::erase_if(pendingStart_, [](Component* c) { return !c->lifeline_->alive; });
            std::sort(owners.begin(), owners.end());
            owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
            for (Object* o : owners)
                std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c->lifeline_->alive; });
        }
        // Then objects: children leave their parents, then the objects themselves go.
        if (objects.empty()) continue;
        for (Object* o : objects) {
            // Only a parent that stays has to drop the child from its list; a marked parent is
            // going too.
            if (o->parent_ && !o->parent_->destroyed_) o->parent_->removeChild(o);
            Lifeline::end(o->lifeline_, [o] { return "object '" + o->name_ + "'"; });
        }
        std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->lifeline_->alive; });
    }
}

// ---- scenes ------------------------------------------------------------------------------------

void World::loadScene(const std::string& name) {
    if (!services_.sceneSource->has(name)) {
        log("LoadScene: no scene named '" + name + "' in the build; staying in '" + sceneName_ + "'");
        return;
    }
    // A later request before the flush replaces this one; a refused name leaves an earlier request
    // standing.
    pendingScene_ = name;
}

void World::loadScene(int buildIndex) {
    const auto& order = services_.sceneSource->buildOrder();
    if (buildIndex < 0 || size_t(buildIndex) >= order.size()) {
        log("LoadScene: no scene at build index " + std::to_string(buildIndex) + "; staying in '" + sceneName_ + "'");
        return;
    }
    pendingScene_ = order[size_t(buildIndex)];
}

void World::flushSceneLoad() {
    if (!pendingScene_) return;
    // Cleared before loading, so a loadScene called while the new scene is built is kept for the
    // next flush.
    const std::string name = *std::exchange(pendingScene_, std::nullopt);
    try {
        loadSceneNow(name);
    } catch (const SceneError& e) {
        // A child only sees the window vanish: go somewhere that works instead.
        if (fallbackScene_.empty() || name == fallbackScene_) throw;
        log(LogLevel::Error, "LoadScene: scene '" + name + "' could not be loaded; going to '" + fallbackScene_ + "': " + e.what());
        traceEvent("scene_load_failed", {{"scene", name}, {"error", e.what()}, {"instead", fallbackScene_}});
        // Also clears away the roots the failed scene had already built. An error from the
        // fallback itself is not caught here and reaches the caller.
        loadSceneNow(fallbackScene_);
    }
}

void World::loadSceneNow(const std::string& name) {
    for (auto& o : objects_)
        if (!o->parent() && !o->survivesLoads_) markDestroyed(*o);
    // The old scene's last callbacks run before sceneName_ changes and before the new objects
    // exist.
    flushDestroyed();
    reportedMissing_.clear();
    sceneName_ = name;
    services_.sceneSource->build(name);
    ++sceneLoads_;
    // A request outlives one load: made at count 4, it stays when the count turns 5 (4 + 1 < 5 is
    // false) and goes at 6.
    std::erase_if(preparedScenes_, [&](const PreparedScene& p) { return p.duringLoad + 1 < sceneLoads_; });
    std::erase_if(preparedSprites_, [&](const PreparedSprite& p) { return p.duringLoad + 1 < sceneLoads_; });
    traceEvent("scene_loaded", {{"scene", name}});
}

void World::prepareSprite(int spriteId) {
    if (spriteId < 0) return;
    for (PreparedSprite& p : preparedSprites_)
        if (p.id == spriteId && p.duringLoad == sceneLoads_) {
            // Asking again within the same load only renews the frame. After a load a new entry is
            // added, with its own, later expiry.
            p.lastAsked = time_.frameCount;
            return;
        }
    preparedSprites_.push_back({spriteId, sceneLoads_, time_.frameCount});
}

void World::prepareScene(int buildIndex) {
    const auto& order = services_.sceneSource->buildOrder();
    if (buildIndex >= 0 && size_t(buildIndex) < order.size()) prepareScene(order[size_t(buildIndex)]);
}

void World::prepareScene(const std::string& name) {
    if (!services_.sceneSource->has(name)) return;
    for (const PreparedScene& p : preparedScenes_)
        if (p.name == name && p.duringLoad == sceneLoads_) return;
    preparedScenes_.push_back({name, sceneLoads_});
}

// ---- by-name calls -----------------------------------------------------------------------------

bool World::callMethod(Component& component, const std::string& method, std::optional<int> arg) {
    if (component.destroyed_ || !component.typeInfo_) return false;
    const MethodInfo* m = component.typeInfo_->method(method);
    if (!m) return false;
    if (m->takesInt && !arg) {
        log("SendMessage: " + component.typeInfo_->name + "." + method + " on object '" + component.object().name() +
            "' needs a whole number and was called without one");
        // True although nothing ran: the method exists, so send() must not also report it as
        // missing.
        return true;
    }
    // A method that takes no number is handed 0 when the caller gave none.
    m->call(component, arg.value_or(0));
    return true;
}

namespace {
bool send(World& world, Object* target, const std::string& method, std::optional<int> arg) {
    if (!target || target->destroyed()) {
        world.log("SendMessage: no object to receive '" + method + "'");
        return false;
    }
    bool received = false;
    // Copy: a handler may add components to the object.
    std::vector<Component*> receivers;
    for (auto& c : target->components()) receivers.push_back(c.get());
    // The |= does not cut short, so every component gets the message even after one has taken it.
    // One destroyed by an earlier handler is refused in callMethod.
    for (Component* c : receivers) received |= world.callMethod(*c, method, arg);
    if (!received) world.log("SendMessage: no method '" + method + "' on object '" + target->name() + "'");
    return received;
}
}  // namespace

bool World::sendMessage(Object* target, const std::string& method) { return send(*this, target, method, std::nullopt); }

bool World::sendMessage(Object* target, const std::string& method, int arg) { return send(*this, target, method, arg); }

void World::setPaused(bool paused) { pauseFor(PauseReason::Background, paused); }

void World::pauseFor(PauseReason reason, bool paused) {
    const bool background = reason == PauseReason::Background;
    bool& flag = background ? time_.inBackground : time_.underFullScreenAd;
    // Each reason has its own flag, and repeating a state does nothing. With both set, ending the
    // ad traces game_resumed for "ad" while time_.paused() stays true for the background.
    if (paused == flag) return;
    flag = paused;
    engine_.pauseChanged(background, paused);
    traceEvent(paused ? "game_paused" : "game_resumed", {{"reason", background ? "background" : "ad"}});
}

}  // namespace nk
