// Silences standard error while it lasts. Display and sound drivers print a screenful when they are tried and
// fail, which would bury the one line that matters.
#pragma once

#include <fcntl.h>
#include <unistd.h>

class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = dup(STDERR_FILENO);
};
