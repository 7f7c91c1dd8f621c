#pragma once

#include <string>

namespace forecourt {

/// How the player is named where others see them, and the names that the town's bidders go by.
struct NameContainer {
    std::string steamName;
    /// One name to a line.
    std::string randomNames;

    /// A line of `randomNames`, each as likely.
    std::string GetRandomName() const;
};

}  // namespace forecourt
