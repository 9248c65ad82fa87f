/*
 * Holds the list of player names and turns a name into a new seat. The list in PolicyNames and the
 * comparisons in MakePolicySeat are separate, so a new name has to go into both: one that is only
 * in the list passes IsPolicyName and then makes MakePolicySeat throw.
 */
#include "Policies.h"

#include "BasisSeat.h"
#include "ComputerSeat.h"
#include "EasySeat.h"
#include "LookaheadSeat.h"

#include <algorithm>
#include <stdexcept>

namespace vakora {

const std::vector<std::string>& PolicyNames()
{
    static const std::vector<std::string> names{"basis", "computer", "makkelijk", "sterk"};
    return names;
}

bool IsPolicyName(const std::string& name)
{
    const auto& names = PolicyNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string NamesText(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator goes in front of each name but the first: two names give "a and b" with no
        // comma.
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

std::unique_ptr<Seat> MakePolicySeat(const std::string& name, unsigned seed)
{
    if (name == "basis")
        return std::make_unique<BasisSeat>();
    if (name == "computer")
        return std::make_unique<ComputerSeat>(seed);
    if (name == "makkelijk")
        return std::make_unique<EasySeat>(seed);
    if (name == "sterk")
        return std::make_unique<LookaheadSeat>(seed);
    throw std::invalid_argument("no computer player named '" + name + "'");
}

} // namespace vakora
