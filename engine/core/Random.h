#pragma once
// The runtime's uniform random source in [0, 1). Injected, so tests can script draws.
#include <cstdint>
#include <random>
#include <vector>

namespace rt {

class Random {
  public:
    virtual ~Random() = default;
    // A uniform value in [0, 1).
    virtual double next() = 0;
};

class SeededRandom final : public Random {
  public:
    explicit SeededRandom(uint64_t seed = std::random_device{}()) : engine_(seed) {}
    double next() override;

  private:
    std::mt19937_64 engine_;
};

// Returns the given values in order, then starts over. Values must lie in [0, 1).
class ScriptedRandom final : public Random {
  public:
    explicit ScriptedRandom(std::vector<double> values);
    double next() override;
    void set(std::vector<double> values);

  private:
    std::vector<double> values_;
    std::size_t index_ = 0;
};

}  // namespace rt
