/*
 * Builds the run's shared counters and flags on the first request for them.
 */
#include "shell/GameManager.h"

namespace noodle {

nk::RunStatic<std::shared_ptr<GameManager>> GameManager::instance;

GameManager& GameManager::Instance() {
    if (!instance) instance = std::shared_ptr<GameManager>(new GameManager);
    return *instance;
}

}  // namespace noodle
