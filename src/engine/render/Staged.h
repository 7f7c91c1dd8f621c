#pragma once

#include <span>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/system/PerRun.h"

namespace forecourt {

/// A behaviour that is on a list of its kind while it is live, so that drawing never has to search the tree.
template <class Self>
class Staged : public Behaviour {
public:
    /// In no particular order.
    static std::span<Self* const> AllLive() { return PerRun<List>().members; }

    void OnEnable() override {
        auto& members = PerRun<List>().members;
        index = members.size();
        members.push_back(static_cast<Self*>(this));
    }
    void OnDisable() override {
        auto& members = PerRun<List>().members;
        members[index] = members.back();
        static_cast<Staged*>(members[index])->index = index;
        members.pop_back();
    }

private:
    struct List {
        std::vector<Self*> members;
    };
    std::size_t index = 0;
};

}  // namespace forecourt
