// State that lasts for one run of the game: made on first use, ended with the `Runtime`.
//
// Use it in place of a mutable global. Tests start the game many times in one process, and each start must be
// as fresh as the first.
#pragma once

namespace per_run {
void AtEnd(void (*end)());
// Ends every state, the one made last first.
void EndAll();
}  // namespace per_run

template <class State>
State& PerRun() {
    static State* state = nullptr;
    if (!state) [[unlikely]] {
        state = new State();
        per_run::AtEnd([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}
