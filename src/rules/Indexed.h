#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace vakora {

// A fixed array indexed First..Last, the way the game numbers squares (1..40)
// and seats (1..4). An index outside the range throws instead of reading
// past the end.
template <typename T, int First, int Last>
class Indexed {
public:
    static_assert(Last >= First);
    static constexpr int first = First;
    static constexpr int last = Last;

    // Slot has checked the index already.
    constexpr T& operator[](int i) { return items_[Slot(i)]; }
    constexpr const T& operator[](int i) const { return items_[Slot(i)]; }

    constexpr void Fill(const T& value) { items_.fill(value); }
    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }

private:
    static constexpr std::size_t Slot(int i)
    {
        if (i < First || i > Last)
            throw std::out_of_range("index out of range");
        return static_cast<std::size_t>(i - First);
    }

    std::array<T, Last - First + 1> items_{};
};

} // namespace vakora
