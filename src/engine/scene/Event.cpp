#include "engine/scene/Event.h"

namespace forecourt {

detail::Roster::Member& detail::Roster::Join(std::unique_ptr<Member> member) {
    ++*tally;
    return *members.emplace_back(std::move(member));
}

void detail::Roster::Leave(Member& member) {
    member.hasLeft = true;
    ++leavers;
    --*tally;
    Tidy();
}

void detail::Roster::Tidy() {
    if (visits > 0 || leavers == 0) return;
    // What a handler has captured may leave this roster as it dies, so the list is put in order first.
    std::vector<std::unique_ptr<Member>> gone;
    for (auto& member : members)
        if (member->hasLeft) gone.push_back(std::move(member));
    std::erase(members, nullptr);
    leavers = 0;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    Subscription taken(std::move(other));
    std::swap(roster, taken.roster);
    std::swap(member, taken.member);
    return *this;
}

Subscription::~Subscription() {
    if (const auto joined = roster.lock()) joined->Leave(*member);
}

}  // namespace forecourt
