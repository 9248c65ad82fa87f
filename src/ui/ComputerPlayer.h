#pragma once

#include "ComputerLevel.h"
#include "LookaheadSeat.h"
#include "Seat.h"

#include <memory>
#include <string>

namespace vakora::ui {

// The policy that plays at a level, by the name Policies.h knows it.
std::string LevelPolicyName(ComputerLevel level);

// The computer at one seat: the policy of the seat's level, made anew when
// the level changes. The board's seats and a remote seat's stand-in hold on
// to this one object, so a change reaches them all.
class ComputerPlayer final : public Seat {
public:
    // thinker runs the thinking of a policy that looks ahead.
    ComputerPlayer(unsigned seed, LookaheadSeat::Thinker thinker);

    ComputerLevel Level() const { return level_; }
    // Never while one of its decisions is running.
    void SetLevel(ComputerLevel level);
    Seat& Policy() { return *policy_; }

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override;
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override;
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override;
    bool LeaveJail(const GameState& state, const JailQuestion& question) override;

private:
    void MakePolicy();

    unsigned seed_;
    LookaheadSeat::Thinker thinker_;
    ComputerLevel level_ = ComputerLevel::Normal;
    std::unique_ptr<Seat> policy_;
};

} // namespace vakora::ui
