/*
 * Pins down how nk::Event treats its handlers: the order of calls, removal by token, adding during
 * a raise, copying, and adding and removing from several threads. Each add returns the token that
 * remove takes, and size counts the handlers still registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Event.h"

TEST(Event, HandlersRunInTheOrderTheyWereAddedAndARemovedOneNoMore) {
    nk::Event<int> event;
    std::vector<std::string> calls;
    event.add([&](int n) { calls.push_back("a" + std::to_string(n)); });
    const nk::EventToken b = event.add([&](int n) { calls.push_back("b" + std::to_string(n)); });
    event.add([&](int n) { calls.push_back("c" + std::to_string(n)); });
    event.raise(1);
    event.remove(b);
    event.remove(b);  // twice is harmless
    event.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(Event, AHandlerAddedDuringARaiseRunsFromTheNextRaise) {
    nk::Event<> event;
    int later = 0;
    // The outer handler adds another one on each raise. After two raises two have been added, but
    // only the first has run, so `later` is 1.
    event.add([&] { event.add([&] { ++later; }); });
    event.raise();
    EXPECT_EQ(later, 0);
    event.raise();
    EXPECT_EQ(later, 1);
}

TEST(Event, ACopyStartsWithoutHandlers) {
    nk::Event<> event;
    int calls = 0;
    event.add([&] { ++calls; });
    nk::Event<> copy(event);
    copy.raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.size(), 0u);
}

TEST(Event, AddAndRemoveFromManyThreadsAtOnceLoseNothing) {
    nk::Event<> event;
    constexpr int kThreads = 8, kEach = 500;
    // Sized before the threads start, and each thread touches only its own inner vector, so the
    // event is all they change in common.
    std::vector<std::vector<nk::EventToken>> tokens(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) tokens[size_t(t)].push_back(event.add([] {}));
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(event.size(), size_t(kThreads * kEach));

    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Every other handler of this thread goes, while the other threads remove theirs.
            for (size_t i = 0; i < tokens[size_t(t)].size(); i += 2) event.remove(tokens[size_t(t)][i]);
        });
    for (auto& thread : threads) thread.join();
    // Each thread removes indices 0, 2 and so on to 498, which is 250 of its 500, so 2000 of 4000
    // stay.
    EXPECT_EQ(event.size(), size_t(kThreads * kEach / 2));
}
