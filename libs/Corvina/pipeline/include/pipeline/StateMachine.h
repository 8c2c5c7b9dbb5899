#pragma once

#include <map>
#include <utility>

namespace corv::pipeline {

// A state machine stepped from outside: each step executes the current state once and follows the
// transition of (state, answer); a pair without a transition keeps the state, so it runs again.
template <class State>
class StateMachine {
public:
    enum ExecuteStatus : int { REPEAT = 0, DONE = 1, ALTERNATE = 2, SKIP = 3, FAILED = 4 };
    using Transitions = std::map<std::pair<State, ExecuteStatus>, State>;

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    virtual ~StateMachine() = default;

    State step()
    {
        const ExecuteStatus status = executeState();
        if (auto it = transitions_.find({state_, status}); it != transitions_.end())
            state_ = it->second;
        return state_;
    }

    State state() const { return state_; }

protected:
    virtual ExecuteStatus executeState() = 0;

    void setTransition(State from, ExecuteStatus status, State to) { transitions_[{from, status}] = to; }
    const Transitions& transitions() const { return transitions_; }

private:
    State state_{};
    Transitions transitions_;
};

} // namespace corv::pipeline
