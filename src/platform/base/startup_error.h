// Thrown when the game cannot run on this machine (no GL, a missing font). The programs print its one line
// and exit. Unlike any other exception, it is not swallowed when a call-back throws it.
#pragma once

#include <stdexcept>

class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
