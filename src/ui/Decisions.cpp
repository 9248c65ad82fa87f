/*
 * Runs the rules one decision at a time and holds other changes back until it ends. Run opens a
 * Scope around the rules, and waits inside register how to end them through Waiting. Drop calls
 * those ends, and ThrowIfDropped raises the exception that Run catches; the held changes then run
 * in order.
 */
#include "Decisions.h"

namespace vakora::ui {

Decisions::Scope::Scope(Decisions& decisions) : decisions_(decisions)
{
    decisions_.running_ = true;
    decisions_.dropped_ = false;
    // A stop source stays stopped once asked, so each decision needs a fresh one.
    decisions_.stop_ = std::stop_source();
}

Decisions::Scope::~Scope()
{
    decisions_.running_ = false;
    decisions_.dropped_ = false;
    decisions_.waitEnds_.clear();
}

// kept_ remembers whether this wait pushed an end, so one begun outside a decision pops nothing.
Decisions::Waiting::Waiting(Decisions& decisions, std::function<void()>& end)
    : decisions_(decisions), kept_(decisions.running_)
{
    if (kept_)
        decisions_.waitEnds_.push_back(&end);
}

Decisions::Waiting::~Waiting()
{
    if (kept_ && !decisions_.waitEnds_.empty())
        decisions_.waitEnds_.pop_back();
}

bool Decisions::Run(const std::function<void()>& rules, const std::function<void()>& completed)
{
    if (Busy())
        return false;
    bool decided = false;
    {
        Scope scope(*this);
        try {
            rules();
            decided = true;
        } catch (const DecisionDropped&) {
        }
        // Still within the decision: nothing else may start meanwhile.
        if (decided && completed)
            completed();
    }
    // Only after the Scope has cleared running_, or the loop would not start.
    RunWaiting();
    return decided;
}

void Decisions::RunWaiting()
{
    // Each change may start a decision of its own, whose changes come after.
    while (!running_ && !closed_ && !waiting_.empty()) {
        // Taken out before the call, which may itself add to waiting_ or clear it.
        const std::function<void()> change = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        change();
    }
}

void Decisions::AfterDecision(std::function<void()> change)
{
    if (closed_ || !change)
        return;
    if (running_)
        waiting_.push_back(std::move(change));
    else
        change();
}

void Decisions::Drop(std::function<void()> then)
{
    if (!running_) {
        if (then && !closed_)
            then();
        return;
    }
    if (then)
        waiting_.push_back(std::move(then));
    if (dropped_)
        return;
    // Set before the ends are called, so a Drop from within one only queues its change.
    dropped_ = true;
    stop_.request_stop();
    // An end only asks its loop to return; none runs the rules on.
    for (std::function<void()>* end : std::vector(waitEnds_)) {
        if (*end)
            (*end)();
    }
}

void Decisions::Close()
{
    Drop({});
    closed_ = true;
    waiting_.clear();
}

void Decisions::ThrowIfDropped() const
{
    if (running_ && dropped_)
        throw DecisionDropped{};
}

} // namespace vakora::ui
