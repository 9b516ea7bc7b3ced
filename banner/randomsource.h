// The random numbers that choose the next banner: integers from 0 to 32767,
// started once from the clock. An interface, so tests can script the choice.
#pragma once

#include <cstdint>

namespace banner {

class RandomSource {
public:
    static constexpr int kMaximum = 32767;

    virtual ~RandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    // The next number, 0 to kMaximum.
    virtual int Next() = 0;

protected:
    RandomSource() = default;
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;
};

}  // namespace banner
