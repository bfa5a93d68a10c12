// RunStatic<T>: a static of the game that lives for one run (the chosen pasta, a controller's
// `instance`, where the loading screen goes next). Each one signs itself up when the program starts,
// and RunStatics::resetAll() puts every one back to its first value, so a new run in the same process
// (the tests make hundreds) starts clean without a list of statics to keep up to date by hand.
//
//     static nk::RunStatic<nk::Ref<MixingScene>> instance;         // in the class
//     nk::RunStatic<nk::Ref<MixingScene>> MixingScene::instance;   // in its .cpp
//     nk::RunStatic<int> SelectionScene::SelectedPastaType{1};
//
// A class value is the value itself (RunStatic derives from it), so `instance->AddScore(2)`,
// `NextSceneName.empty()` and `instance = this` read as they would on a plain static.
#pragma once
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace nk {

class RunStatics {
public:
    static void resetAll() {
        for (auto& reset : all()) reset();
    }

protected:
    static void signUp(std::function<void()> reset) { all().push_back(std::move(reset)); }

private:
    static std::vector<std::function<void()>>& all() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

template <class T, bool = std::is_class_v<T>>
class RunStatic;

template <class T>
class RunStatic<T, true> : public T, RunStatics {
public:
    RunStatic() : RunStatic(T{}) {}
    template <class U>
    RunStatic(U&& first) : T(first), first_(std::forward<U>(first)) {
        signUp([this] { T::operator=(first_); });
    }
    RunStatic(const RunStatic&) = delete;
    template <class U>
    RunStatic& operator=(U&& value) {
        T::operator=(T(std::forward<U>(value)));
        return *this;
    }

private:
    T first_;
};

template <class T>
class RunStatic<T, false> : RunStatics {
public:
    RunStatic(T first = T{}) : value_(first), first_(first) {
        signUp([this] { value_ = first_; });
    }
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(T value) {
        value_ = value;
        return *this;
    }
    operator T() const { return value_; }

private:
    T value_;
    T first_;
};

}  // namespace nk
