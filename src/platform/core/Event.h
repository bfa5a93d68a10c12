// Event<Args...>: a list of handlers that run, in the order they were added, when the event is
// raised. add() returns a token that remove() takes back (std::function cannot be compared).
//
//     nk::Event<TouchButton*> ButtonPressedEvent;
//     auto token = button->ButtonPressedEvent.add([](TouchButton* b) { ... });
//     button->ButtonPressedEvent.remove(token);
//
// The handler list is immutable and swapped whole with a compare-and-swap, so adding and removing
// are safe from any thread and a raise walks the list as it stood when the raise began.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace nk {

struct EventToken {
    uint64_t id = 0;  // 0: no handler
    friend bool operator==(EventToken, EventToken) = default;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copied component (of a template object) starts without handlers, like a fresh one.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    EventToken add(Handler handler) {
        const EventToken token{nextId_.fetch_add(1) + 1};
        update([&](List& list) { list.push_back({token, handler}); });
        return token;
    }

    // Removing a token that is not (or no longer) in the list does nothing.
    void remove(EventToken token) {
        update([&](List& list) { std::erase_if(list, [&](const Entry& e) { return e.token == token; }); });
    }

    void raise(Args... args) const {
        const auto list = handlers_.load();
        if (!list) return;
        for (const Entry& e : *list) e.handler(args...);
    }

    size_t size() const {
        const auto list = handlers_.load();
        return list ? list->size() : 0;
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // Builds a changed copy of the current list and swaps it in; retries when another caller won.
    template <class Change>
    void update(Change change) {
        auto current = handlers_.load();
        std::shared_ptr<const List> next;
        do {
            auto copy = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            change(*copy);
            next = std::move(copy);
        } while (!handlers_.compare_exchange_weak(current, next));
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
    std::atomic<uint64_t> nextId_{0};
};

}  // namespace nk
