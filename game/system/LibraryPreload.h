#pragma once
// Decodes ahead, a few at a time, the library symbols a scene about to be built will place: the
// symbols named and every symbol they place, at any depth. The build then finds them decoded.
// Nothing of it shows and nothing else changes: a symbol that cannot be decoded is left for the
// build, which fails on it as it would have. Their drawings are flattened as the frames first
// need them, not here: flattening the whole of a field's drawings ahead would hold several
// megabytes of drawings that never show.
#include <chrono>
#include <set>
#include <string>
#include <vector>

class LibraryPreload {
  public:
    explicit LibraryPreload(std::vector<std::string> symbols);

    // Decodes until `budget` has passed (at least one symbol); true once every one is done.
    bool step(std::chrono::microseconds budget);
    bool done() const { return queue_.empty(); }
    // The symbols decoded so far.
    int decoded() const { return decoded_; }

  private:
    std::vector<std::string> queue_;
    std::set<std::string, std::less<>> seen_;
    int decoded_ = 0;
};
