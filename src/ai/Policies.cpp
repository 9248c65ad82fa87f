#include "Policies.h"

#include "BasisSeat.h"
#include "ComputerSeat.h"
#include "LookaheadSeat.h"

#include <algorithm>
#include <stdexcept>

namespace vakora {

const std::vector<std::string>& PolicyNames()
{
    static const std::vector<std::string> names{"basis", "computer", "sterk"};
    return names;
}

bool IsPolicyName(const std::string& name)
{
    const auto& names = PolicyNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::unique_ptr<Seat> MakePolicySeat(const std::string& name, unsigned seed)
{
    if (name == "basis")
        return std::make_unique<BasisSeat>();
    if (name == "computer")
        return std::make_unique<ComputerSeat>(seed);
    if (name == "sterk")
        return std::make_unique<LookaheadSeat>(seed);
    throw std::invalid_argument("no computer player named '" + name + "'");
}

} // namespace vakora
