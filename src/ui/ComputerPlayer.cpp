/*
 * Answers a seat's questions by passing each to a policy object chosen by level, built at
 * construction and replaced when the level changes.
 */
#include "ComputerPlayer.h"

#include "Policies.h"

namespace vakora::ui {

std::string LevelPolicyName(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Easy:
        // A build without the easy player plays at Normal.
        return IsPolicyName("makkelijk") ? "makkelijk" : "computer";
    case ComputerLevel::Strong:
        return "sterk";
    case ComputerLevel::Normal:
        break;
    }
    return "computer";
}

ComputerPlayer::ComputerPlayer(unsigned seed, LookaheadSeat::Thinker thinker)
    : seed_(seed), thinker_(std::move(thinker))
{
    // level_ is already Normal here, so the first policy is "computer".
    MakePolicy();
}

void ComputerPlayer::SetLevel(ComputerLevel level)
{
    // SetLevels calls this for each seat; an unchanged one keeps its policy object.
    if (level == level_)
        return;
    level_ = level;
    MakePolicy();
}

void ComputerPlayer::MakePolicy()
{
    // Destroys the previous policy, so a reference from Policy() must not outlive a level change.
    // Seat 2 gets seed 2 again each time.
    policy_ = MakePolicySeat(LevelPolicyName(level_), seed_);
    // A new policy needs the thinker handed over again; other kinds give null here.
    if (auto* lookahead = dynamic_cast<LookaheadSeat*>(policy_.get()))
        lookahead->SetThinker(thinker_);
}

bool ComputerPlayer::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    return policy_->BuyStreet(state, offer);
}

OwnStreetChoice ComputerPlayer::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    return policy_->OwnStreet(state, question);
}

bool ComputerPlayer::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    return policy_->RepayMortgage(state, question);
}

bool ComputerPlayer::LeaveJail(const GameState& state, const JailQuestion& question)
{
    return policy_->LeaveJail(state, question);
}

} // namespace vakora::ui
