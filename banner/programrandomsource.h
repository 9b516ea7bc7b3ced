// The program's own random source: a 32-bit Mersenne twister whose top 15 bits
// give each number, so the sequence for a seed is the same on every machine.
#pragma once

#include <random>

#include "banner/randomsource.h"

namespace banner {

class ProgramRandomSource final : public RandomSource {
public:
    void Seed(std::uint32_t seed) override { m_engine.seed(seed); }
    int Next() override { return static_cast<int>(m_engine() >> 17); }

private:
    std::mt19937 m_engine;
};

}  // namespace banner
