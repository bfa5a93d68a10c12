/*
 * Checks that a message sent by name finds the described methods on an object's components, passes
 * the integer where one is wanted, and logs a line when it cannot deliver. Each component type
 * lists its callable methods in describe, and the fixture registers the types ahead of the first
 * test.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessWorld;

namespace {

struct Receiver : nk::Component {
    std::vector<std::string> calls;
    void next() { calls.push_back("next"); }
    void LoadLevel(int n) { calls.push_back("LoadLevel " + std::to_string(n)); }
    nk::Sequence OnClickSettings(int no) {
        // Runs up to the wait within the call itself; the rest follows once 0.2 seconds of world
        // time have passed.
        calls.push_back("settings " + std::to_string(no));
        co_await nk::Wait(0.2);
        calls.push_back("settings later");
    }
    static void describe(nk::Describe<Receiver>& d) {
        d.method("next", &Receiver::next);
        d.method("LoadLevel", &Receiver::LoadLevel);
        d.method("OnClickSettings", &Receiver::OnClickSettings);
    }
};

struct OtherReceiver : nk::Component {
    int nexts = 0;
    void next() { ++nexts; }
    static void describe(nk::Describe<OtherReceiver>& d) { d.method("next", &OtherReceiver::next); }
};

struct Registered {
    Registered() {
        nk::ComponentRegistry::instance().add<Receiver>("TestReceiver");
        nk::ComponentRegistry::instance().add<OtherReceiver>("TestOtherReceiver");
    }
};

}  // namespace

class SendMessage : public ::testing::Test {
protected:
    // The static local registers the types once per process, even if the suite is set up again in
    // a repeated run.
    static void SetUpTestSuite() { static Registered once; }
    HeadlessWorld w;
};

TEST_F(SendMessage, ReachesEveryComponentWithTheMethodWithOrWithoutTheInteger) {
    nk::Object* o = w->createObject("controller");
    auto* r = o->addComponent<Receiver>();
    auto* other = o->addComponent<OtherReceiver>();
    EXPECT_TRUE(w->sendMessage(o, "next"));
    EXPECT_TRUE(w->sendMessage(o, "LoadLevel", 3));
    // A method that takes nothing ignores the integer, as a button with a number may call it.
    EXPECT_TRUE(w->sendMessage(o, "next", 2));
    EXPECT_EQ(r->calls, (std::vector<std::string>{"next", "LoadLevel 3", "next"}));
    EXPECT_EQ(other->nexts, 2);
}

TEST_F(SendMessage, ASequenceMethodStartsOnTheReceiver) {
    nk::Object* o = w->createObject("menu");
    auto* r = o->addComponent<Receiver>();
    w->sendMessage(o, "OnClickSettings", 1);
    EXPECT_EQ(r->calls, (std::vector<std::string>{"settings 1"}));
    w.advanceSeconds(0.2);
    EXPECT_EQ(r->calls.back(), "settings later");
    w->sendMessage(o, "OnClickSettings", 2);
    // From here on r points at a component that is going away, so its calls are not read again.
    // The 0.5 seconds run past the 0.2 second wait, the moment at which a surviving sequence would
    // write to it.
    w->destroy(o);
    w.advanceSeconds(0.5);  // the sequence ended with its owner
}

TEST_F(SendMessage, AMissingReceiverWritesOneLineNamingObjectAndMethod) {
    // The object is named after a real method, so the expected line would also differ if the two
    // names were swapped.
    nk::Object* o = w->createObject("next");
    o->addComponent<Receiver>();
    EXPECT_FALSE(w->sendMessage(o, "Nope"));
    EXPECT_EQ(w.logLines(), (std::vector<std::string>{"SendMessage: no method 'Nope' on object 'next'"}));
    // The method exists but lacks its integer, which gives a different line, one that names the
    // component as it was registered.
    w->sendMessage(o, "LoadLevel");
    EXPECT_EQ(w.logLines().back(),
              "SendMessage: TestReceiver.LoadLevel on object 'next' needs a whole number and was called without one");
}
