// GameManager: plain state that lives across scenes for the whole run and is never stored: the knife
// counters of the two cutting steps (the next slice to cut, from 1) and two flags no step reads. It is
// made on first use; every use gets the same one.
#pragma once
#include <memory>

#include "platform/core/RunStatic.h"

namespace noodle {

class GameManager {
public:
    static GameManager& Instance();

    bool itemselect = false;
    int VegKnifeHitCountr = 1;
    int MeatKnifeHitCountr = 1;
    int scenecomplt = 0;

private:
    GameManager() = default;
    static nk::RunStatic<std::shared_ptr<GameManager>> instance;
};

}  // namespace noodle
