/*
 * Turns JSON test snippets into the binary buffers that MasterData loads, parsing them with
 * FlatBuffers against the schema file at MASTER_SCHEMA_PATH.
 */
#include "masterdata/MasterFixture.h"

#include <flatbuffers/idl.h>
#include <flatbuffers/util.h>

#include <stdexcept>
#include <string>

std::vector<std::uint8_t> MasterFixture::Build(std::string_view json) {
    // The file is read once and kept for later calls. If reading throws, the static stays
    // uninitialised and the next call tries again.
    static const std::string schema = [] {
        std::string text;
        if (!flatbuffers::LoadFile(MASTER_SCHEMA_PATH, false, &text)) {
            throw std::runtime_error("cannot read the schema " + std::string(MASTER_SCHEMA_PATH));
        }
        return text;
    }();
    flatbuffers::Parser parser;
    // The schema must be parsed first, since the JSON is read against the types it declares.
    if (!parser.Parse(schema.c_str()) || !parser.Parse(std::string(json).c_str())) {
        throw std::runtime_error("fixture JSON: " + parser.error_);
    }
    const std::uint8_t* data = parser.builder_.GetBufferPointer();
    // The parser owns the buffer and is destroyed on return, so the bytes are copied out.
    return std::vector<std::uint8_t>(data, data + parser.builder_.GetSize());
}

void MasterFixture::Load(std::string_view json) {
    MasterData::Load(Build(json));
}
