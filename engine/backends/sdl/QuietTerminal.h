// The system's libraries complain on the terminal while they look for a device or at a damaged file. Unless the log
// is wanted, this keeps them quiet for as long as it lives.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {

class QuietTerminal {
public:
    QuietTerminal() {
        if (logEnabled()) return;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        saved_ = dup(STDERR_FILENO);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    int saved_ = -1;
};

}  // namespace engine
