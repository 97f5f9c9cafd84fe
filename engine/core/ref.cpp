#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace kitchen {
namespace {

/// Counters are recycled but never freed, so a handle is safe to read even after its whole stage has gone.
struct Counters {
    std::deque<uint32_t> all;
    std::vector<uint32_t*> spare;
};

Counters& counters() {
    static Counters pool;
    return pool;
}

} // namespace

Referable::Referable() {
    Counters& pool = counters();
    if (pool.spare.empty()) pool.spare.push_back(&pool.all.emplace_back());
    generation_ = pool.spare.back();
    pool.spare.pop_back();
}

Referable::~Referable() {
    ++*generation_;
    counters().spare.push_back(generation_);
}

void throwEmptyReference() { throw std::logic_error("a reference is empty: never set, or its target is destroyed"); }

} // namespace kitchen
