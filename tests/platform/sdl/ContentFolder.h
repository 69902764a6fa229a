/*
 * Makes a temporary directory per instance and points the static platform::Storage at it, so
 * content lookups land in files the test wrote. An instance must exist before the code under test
 * reads content; its destructor deletes the tree and resets Storage. The write methods fill the
 * directory with text, PNG pictures and WAV sounds.
 */
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device/Storage.h"

namespace sdltest {

// A throwaway content folder with just the files a test writes, made the application's content.
class ContentFolder {
public:
    ContentFolder() {
        // The process id keeps parallel test processes apart and the counter keeps folders of one
        // process apart: sdl-content-4711-0, then sdl-content-4711-1.
        path_ = std::filesystem::temp_directory_path() /
                ("sdl-content-" + std::to_string(getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(path_);
        platform::Storage::SetApplicationDataPath(path_.string());
    }
    ~ContentFolder() {
        // The error_code overload reports a failed removal without throwing; an exception leaving
        // a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        platform::Storage::ResetForTests();
    }

    std::string Path() const { return path_.string(); }

    void Write(const std::string& name, const std::string& text) const {
        const auto file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // A square PNG of one colour (ARGB).
    void WritePng(const std::string& name, int size, uint32_t argb) const {
        const auto file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, argb);
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
    }

    // A WAV file of silence: 16-bit mono at 22050 Hz.
    void WriteWav(const std::string& name, float seconds) const {
        const auto file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        const uint32_t rate = 22050;
        // Truncating to whole samples before doubling keeps the size even: 0.5 s gives 11025
        // samples, 22050 bytes.
        const uint32_t dataBytes = uint32_t(seconds * rate) * 2;
        std::string bytes;
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes += char(v >> (8 * i));
        };
        auto u16 = [&](uint16_t v) {
            bytes += char(v);
            bytes += char(v >> 8);
        };
        bytes += "RIFF";
        // The size field leaves out itself and the RIFF tag: 44 header bytes less 8 is 36.
        u32(36 + dataBytes);
        bytes += "WAVEfmt ";
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        bytes += "data";
        u32(dataBytes);
        bytes.append(dataBytes, '\0');
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

}  // namespace sdltest
