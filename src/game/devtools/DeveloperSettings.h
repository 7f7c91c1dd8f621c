#pragma once

namespace forecourt {

/// Whether the makers' tools are built into the town, from data/developer.json. The game ships with them off.
struct DeveloperSettings {
    static const DeveloperSettings& Get();

    bool developerTools = false;

    void Fields(auto& field) { field("developerTools", developerTools); }
};

}  // namespace forecourt
