#include "DesktopRunner.h"

#include <algorithm>
#include <cstdio>

#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/draw/DrawCollector.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlAudio.h"

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr double kMaxFrameTime = 0.1;
// A content that does not finish within this many frames of a close request is left anyway.
constexpr int kCloseGraceFrames = 600;

}  // namespace

std::optional<int> RunDesktop(const DesktopOptions& options, int frames, DesktopContent& content,
                              std::string& reason) {
    platform::sdl::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.vsync = !options.fixedStep;
    auto desktop = platform::sdl::Desktop::Open(settings, reason);
    if (!desktop) return std::nullopt;

    platform::InputMapping::Load("desktop/input_mapping");
    content.Start();
    const int lastFrame = !options.screenshot.empty() && frames <= 0 ? 1 : frames;
    int closeDeadline = -1;
    double last = platform::sdl::Desktop::Now();
    double next = last;
    int frame = 0;
    int exitCode = 0;
    while (true) {
        ++frame;
        platform::Input::BeginFrame();
        if (desktop->PollEvents() && closeDeadline < 0) {
            content.RequestClose();
            closeDeadline = frame + kCloseGraceFrames;
        }
        const double now = platform::sdl::Desktop::Now();
        const double real = now - last;
        last = now;
        content.Step(options.fixedStep ? kFixedStep : float(std::min(real, kMaxFrameTime)));
        if (platform::sdl::SdlAudio* audio = desktop->Audio()) audio->Update(float(real));
        platform::DrawList list = platform::DrawCollector::Collect();
        content.Decorate(list);
        desktop->Draw(list);
        const bool done = content.Finished() || frame == lastFrame || frame == closeDeadline;
        if (done && !options.screenshot.empty()) {
            std::string error;
            if (!desktop->SaveScreenshot(options.screenshot, &error)) exitCode = 1;
        }
        desktop->Present();
        if (done) {
            if (!content.Finished() && frame == lastFrame) content.StopAfterFrames(frame);
            break;
        }
        if (!options.fixedStep) {
            const double period = 1.0 / platform::Application::TargetFrameRate();
            next += period;
            // Far behind (a stall, a dragged window): pace from now rather than rush to catch up.
            if (next < platform::sdl::Desktop::Now() - period) next = platform::sdl::Desktop::Now();
            platform::sdl::Desktop::SleepUntil(next);
        }
    }
    std::printf("desktop: %d frames, %.3f s of game time, %s renderer at %dx%d%s\n", frame,
                platform::Time::ScaledTime(), desktop->RendererName().c_str(), desktop->Width(),
                desktop->Height(), desktop->HasVSync() ? " with vsync" : "");
    if (!options.screenshot.empty() && exitCode == 0) {
        std::printf("desktop: saved %s\n", options.screenshot.c_str());
        // What the picture shows, so a test can tell art from the flat shapes that stand in for it.
        const platform::sdl::SdlRenderer::SpriteCounts& sprites = desktop->Renderer().LastSprites();
        std::string ids;
        for (const std::string& id : sprites.shapeIds) ids += (ids.empty() ? ": " : ", ") + id;
        std::printf("desktop: the last frame drew %d pictures and %d flat shapes%s\n", sprites.pictures,
                    sprites.shapes, ids.c_str());
    }
    const int contentCode = content.Finish();
    return exitCode != 0 ? exitCode : contentCode;
}
