// A list of listeners: the rules' notifications, a button's click, an animation's events.
//
//     health.OnDead.Add(*this, &Hub::Die);                // rules, at run time
//     button.OnClick.Bind(menu, &Menu::Open, Page::Shop); // content; survives `RemoveAdded`
//     button.OnClick.Bind(panel, &Object::Hide);
//
// A listener is a member function of its owner or any callable. It receives the values given with it, then
// the event's arguments if it takes them. It is dropped once its owner is gone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/guarded.h"
#include "platform/base/method_key.h"

namespace event_listeners {
// How many listeners all events hold together, for a check that nothing piles up. Events outlive runs, so
// this belongs to the process.
inline int held = 0;
}  // namespace event_listeners

template <class... Args>
class Event {
public:
    template <std::derived_from<Tracked> Owner, class Call, class... Values>
    void Add(Owner& owner, Call call, Values... values) {
        Append({owner, MethodKey(call), false, Adapt(owner, call, values...)});
    }

    template <std::derived_from<Tracked> Owner, class Call, class... Values>
    void Bind(Owner& owner, Call call, Values... values) {
        Append({owner, MethodKey(call), true, Adapt(owner, call, values...)});
    }

    // Removes the newest subscription of that member function.
    template <class Method>
    void Remove(const Tracked& owner, Method method) {
        List kept = Living();
        auto newest = std::find_if(kept.rbegin(), kept.rend(), [&](const Listener& listener) {
            return listener.owner.Ptr() == &owner && listener.key == MethodKey(method);
        });
        if (newest != kept.rend()) kept.erase(std::next(newest).base());
        Store(std::move(kept));
    }

    void RemoveAll(const Tracked& owner) {
        RemoveIf([&](const Listener& listener) { return listener.owner.Ptr() == &owner; });
    }

    // Removes every listener but those that content bound.
    void RemoveAdded() {
        RemoveIf([](const Listener& listener) { return !listener.bound; });
    }

    bool HasListeners() const { return !Living().empty(); }

    // Calls in order of subscription, over the list as it stood when the raise began.
    void Raise(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : snapshot->list) {
            if (listener.owner) Guarded(listener.owner.Ptr(), [&] { listener.call(args...); });
        }
    }

private:
    struct Listener {
        Ref<Tracked> owner;
        MethodKey key;
        bool bound;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Listener>;

    // A list as stored, counted in `event_listeners::held` for as long as any event or raise holds it.
    struct Counted {
        explicit Counted(List list) : list(std::move(list)) { event_listeners::held += Size(); }
        ~Counted() { event_listeners::held -= Size(); }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
        int Size() const { return static_cast<int>(list.size()); }

        List list;
    };

    template <class Owner, class Call, class... Values>
    static std::function<void(Args...)> Adapt(Owner& owner, Call call, Values... values) {
        if constexpr (std::is_member_function_pointer_v<Call>) {
            return WithLeading(call, &owner, values...);
        } else {
            return WithLeading(call, values...);
        }
    }

    template <class Call, class... Leading>
    static auto WithLeading(Call call, Leading... leading) {
        return [=]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<Call&, Leading&..., Args...>) {
                std::invoke(call, leading..., args...);
            } else {
                std::invoke(call, leading...);
            }
        };
    }

    List Living() const {
        List living = listeners ? listeners->list : List();
        std::erase_if(living, [](const Listener& listener) { return !listener.owner; });
        return living;
    }

    void Append(Listener listener) {
        List list = Living();
        list.push_back(std::move(listener));
        Store(std::move(list));
    }

    template <class Test>
    void RemoveIf(Test test) {
        List kept = Living();
        std::erase_if(kept, test);
        Store(std::move(kept));
    }

    void Store(List list) { listeners = std::make_shared<const Counted>(std::move(list)); }

    // Replaced whole at each change, so a raise can hold on to the old list without copying it.
    std::shared_ptr<const Counted> listeners;
};
