#pragma once

namespace OrvAsset {

// Anything kept in a pool. The pools only read IsUsing; each item sets and clears it itself.
class Poolable {
public:
    virtual ~Poolable() = default;
    virtual bool IsUsing() const = 0;
};

} // namespace OrvAsset
