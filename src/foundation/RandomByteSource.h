#pragma once

#include <cstdint>
#include <span>

namespace OrvAsset {

// A source of unpredictable bytes for draws that must not follow a seed.
class RandomByteSource {
public:
    virtual ~RandomByteSource() = default;
    virtual void GetBytes(std::span<uint8_t> bytes) = 0;
};

// The operating system's cryptographic generator.
class SystemRandomBytes final : public RandomByteSource {
public:
    void GetBytes(std::span<uint8_t> bytes) override;
};

} // namespace OrvAsset
