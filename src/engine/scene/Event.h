#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/system/PerRun.h"

namespace forecourt {

namespace detail {

/// How many handlers and providers have joined an event or lookup of this run and not left it.
struct SubscriptionTally {
    std::shared_ptr<std::size_t> live = std::make_shared<std::size_t>(0);
};

/// The ordered members of an event or lookup, who may come and go while they are being called.
class Roster {
public:
    struct Member {
        virtual ~Member() = default;
        bool hasLeft = false;
    };

    /// While one of these lives, members keep their places and stay alive.
    class Visit {
    public:
        explicit Visit(std::shared_ptr<Roster> visited) : roster(std::move(visited)) { ++roster->visits; }
        Visit(const Visit&) = delete;
        ~Visit() {
            --roster->visits;
            roster->Tidy();
        }
        Roster* operator->() const { return roster.get(); }

    private:
        std::shared_ptr<Roster> roster;
    };

    Roster() = default;
    Roster(const Roster&) = delete;
    ~Roster() { *tally -= Count(); }

    Member& Join(std::unique_ptr<Member> member);
    void Leave(Member& member);
    std::size_t Count() const { return members.size() - leavers; }

    std::vector<std::unique_ptr<Member>> members;

private:
    void Tidy();

    int visits = 0;
    std::size_t leavers = 0;
    // Shared, so that a roster that outlives its run still has something to count down.
    std::shared_ptr<std::size_t> tally = PerRun<SubscriptionTally>().live;
};

}  // namespace detail

/// A place in an event or lookup, given up when this is destroyed. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const std::shared_ptr<detail::Roster>& roster, detail::Roster::Member& member)
        : roster(roster), member(&member) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

private:
    friend class Channel;
    std::weak_ptr<detail::Roster> roster;
    detail::Roster::Member* member = nullptr;
};

/// What events and lookups have in common.
class Channel {
public:
    Channel() = default;
    Channel(Channel&&) = default;
    Channel& operator=(Channel&&) = default;

    std::size_t Count() const { return roster ? roster->Count() : 0; }
    bool IsSet() const { return Count() > 0; }
    bool Holds(const Subscription& subscription) const { return roster && subscription.roster.lock() == roster; }

protected:
    template <class Signature>
    struct Callee final : detail::Roster::Member {
        explicit Callee(std::function<Signature> call) : call(std::move(call)) {}
        std::function<Signature> call;
    };

    template <class Signature>
    detail::Roster::Member& Join(std::function<Signature> call) {
        if (!roster) roster = std::make_shared<detail::Roster>();
        return roster->Join(std::make_unique<Callee<Signature>>(std::move(call)));
    }

    std::shared_ptr<detail::Roster> roster;
};

/// Calls its handlers in the order they joined. One that leaves during a raise is not called any more; one that
/// joins during a raise hears the next. Behaviours join with `Listen`.
template <class... Args>
class Event : public Channel {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) { return {roster, Join(std::move(handler))}; }
    /// Joins for as long as the event lives: for a handler whose owner owns the event too.
    void Add(Handler handler) { Join(std::move(handler)); }

    void operator()(Args... args) const {
        if (!roster) return;
        const detail::Roster::Visit visit(roster);
        for (std::size_t i = 0, count = visit->members.size(); i < count; ++i) {
            auto& callee = static_cast<Callee<void(Args...)>&>(*visit->members[i]);
            if (!callee.hasLeft) callee.call(args...);
        }
    }
};

/// A question that its newest provider answers; with none the answer is `T{}`. Behaviours join with `Provide`.
template <class T>
class Lookup : public Channel {
public:
    using Provider = std::function<T()>;

    Subscription Subscribe(Provider provider) { return {roster, Join(std::move(provider))}; }

    T operator()() const {
        if (!roster) return T{};
        const detail::Roster::Visit visit(roster);
        for (std::size_t i = visit->members.size(); i-- > 0;) {
            auto& callee = static_cast<Callee<T()>&>(*visit->members[i]);
            if (!callee.hasLeft) return callee.call();
        }
        return T{};
    }
};

}  // namespace forecourt
