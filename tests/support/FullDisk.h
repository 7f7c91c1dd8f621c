#pragma once

#include <csignal>

#include <sys/resource.h>

namespace forecourt {

/// While this lives, a write fails once its file has `room` bytes, even for a user whom permissions do not stop.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &limitBefore);
        const rlimit limit{room, limitBefore.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limitBefore);
        std::signal(SIGXFSZ, handlerBefore);
    }

private:
    rlimit limitBefore{};
    void (*handlerBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace forecourt
