#include "platform/backend/EndSignals.h"

#include <csignal>
#include <initializer_list>

namespace nk {

namespace {

volatile std::sig_atomic_t asked = 0;

void ask(int signal) { asked = signal; }

}  // namespace

void catchEndSignals() {
    struct sigaction action {};
    action.sa_handler = ask;
    action.sa_flags = SA_RESTART;  // a write under way finishes; the loop ends after the frame
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

int endSignal() { return asked; }

}  // namespace nk
