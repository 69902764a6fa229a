#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The bytes of one master-data buffer. They are never written after they are wrapped; every view
// of the buffer shares ownership of this object, so a view outlives any reload of MasterData.
class MasterBuffer {
public:
    explicit MasterBuffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    const std::uint8_t* Data() const { return bytes_.data(); }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};
