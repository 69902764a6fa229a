/*
 * Feeds hand-made SDL events to SdlInput and checks the state that the static Input and
 * InputMapping classes then report. The small builders each fill one kind of event, a Case groups
 * events into frames, and Play runs the frames and then the check. Frame boundaries matter as much
 * as the events: presses, releases, wheel turns and typed text last for one frame, while held
 * buttons and keys carry over. No window is opened, so positions depend on the output size given
 * in SetUp.
 */
#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/sdl/SdlInput.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Coordinates are SDL's, with y counted down from the top, whereas Input reports y up from the
// bottom: (0, 0) here is read back as (0, 720).
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Wheel(float y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = y;
    // The whole-number field truncates, so a turn of 0.5 is 0 here and only preciseY carries it; a
    // handler that read y would lose half steps.
    e.wheel.y = int(y);
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

SDL_Event Key(bool down, SDL_Keycode key) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

// Touch positions are fractions of the window from 0 to 1, not pixels as for the mouse; the
// handler has to scale them by the output size.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event TextEvent(Uint32 type, const char* text) {
    SDL_Event e{};
    e.type = type;
    // Typed text and text being composed live in different members of the event union, so the type
    // decides which buffer is filled. SDL_strlcpy cuts text that is too long and still ends it
    // with a null.
    if (type == SDL_TEXTINPUT) {
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    } else {
        SDL_strlcpy(e.edit.text, text, sizeof(e.edit.text));
    }
    return e;
}

// One row of the table test. An empty inner list is a frame in which nothing happens, which is how
// a case shows that something lapses or persists.
struct Case {
    std::string name;
    std::vector<std::vector<SDL_Event>> frames;  // the events of each frame, in order
    std::function<void()> check;                 // after the last frame
};

class SdlInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both size pairs are equal, so mouse coordinates map to pixels one to one and the
        // expected values need no scaling.
        input.SetOutput(1280, 720, 1280, 720);
        // The checks on action ids, such as 105 to 108 and the digits, depend on this mapping
        // being loaded.
        ASSERT_TRUE(InputMapping::Load("desktop/input_mapping"));
    }
    // Runs one case from a cleared Input. The reset is needed because the table's cases share one
    // fixture: a button left down by one case would otherwise still be held in the next. The
    // SdlInput object itself is carried over from case to case.
    void Play(const Case& c) {
        Input::Reset();
        for (const auto& frame : c.frames) {
            // Must come before the frame's events: it ends what lasted for the previous frame
            // only, and after them it would wipe what they just set.
            Input::BeginFrame();
            for (const SDL_Event& e : frame) EXPECT_TRUE(input.Handle(e)) << c.name;
        }
        // No new frame begins before the check, so one-frame states of the last frame can still be
        // seen.
        c.check();
    }
    sdl::SdlInput input;
};

TEST_F(SdlInputTest, EventsBecomeThePlatformsInput) {
    const std::vector<Case> cases = {
        {"a press released within the threshold is a click",
         {{Motion(100, 100), Button(true, 100, 100)}, {Motion(104, 103), Button(false, 104, 103)}},
         [] {
             // The pointer moved 4 right and 3 down, a distance of 5, which stays under the drag
             // threshold; the next case moves 12 and crosses it.
             EXPECT_TRUE(Input::Clicked(0));
             EXPECT_TRUE(Input::GetMouseButtonUp(0));
             EXPECT_FALSE(Input::DragEnded(0));
         }},
        {"a press that moves the threshold is a drag, and its release no click",
         {{Button(true, 100, 100)}, {Motion(112, 100)}},
         [] {
             EXPECT_TRUE(Input::DragBegan(0));
             EXPECT_TRUE(Input::IsDragging(0));
             // The press at x 100 set the position, so the move to 112 gives a delta of 12.
             EXPECT_EQ(Input::MouseDelta(), Vector2(12, 0));
         }},
        {"the drag ends on release",
         {{Button(true, 100, 100)}, {Motion(130, 100)}, {Button(false, 130, 100)}},
         [] {
             EXPECT_TRUE(Input::DragEnded(0));
             EXPECT_FALSE(Input::Clicked(0));
             EXPECT_FALSE(Input::IsDragging(0));
         }},
        {"the right button is button 1, and down only in its frame",
         {{Button(true, 5, 5, SDL_BUTTON_RIGHT)}, {}},
         [] {
             // The empty second frame separates the two states: the button is still held, but its
             // press belonged to the first frame.
             EXPECT_TRUE(Input::GetMouseButton(1));
             EXPECT_FALSE(Input::GetMouseButtonDown(1));
             EXPECT_FALSE(Input::GetMouseButton(0));
         }},
        {"pixels count from the bottom left",
         {{Motion(0, 0)}},
         [] { EXPECT_EQ(Input::MousePosition(), Vector2(0, 720)); }},
        {"the wheel adds up within a frame; a flipped wheel turns the other way",
         {{Wheel(1), Wheel(0.5f), Wheel(1, true)}},
         [] { EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 0.5f); }},
        {"the wheel is forgotten the next frame",
         {{Wheel(2)}, {}},
         [] { EXPECT_EQ(Input::MouseScrollDelta(), Vector2()); }},
        {"Esc is the back key", {{Key(true, SDLK_ESCAPE)}}, [] { EXPECT_TRUE(Input::BackKeyDown()); }},
        {"so is the device's back button",
         {{Key(true, SDLK_AC_BACK)}},
         [] { EXPECT_TRUE(Input::BackKeyDown()); }},
        {"a held Esc is not pressed again",
         {{Key(true, SDLK_ESCAPE)}, {Key(true, SDLK_ESCAPE)}},
         [] {
             // The Key builder leaves SDL's repeat field at 0, so the second press has to be
             // recognised by the key being held already.
             EXPECT_FALSE(Input::BackKeyDown());
             EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
         }},
        {"arrows and WASD give the scroll actions",
         {{Key(true, SDLK_w), Key(true, SDLK_LEFT), Key(true, SDLK_DOWN), Key(true, SDLK_d)}},
         [] {
             // Two arrows and two letters, one for each direction, cover the four actions between
             // them.
             for (int id : {105, 106, 107, 108}) EXPECT_TRUE(InputMapping::GetButtonDown(id)) << id;
         }},
        {"a released key leaves its action",
         {{Key(true, SDLK_UP)}, {Key(false, SDLK_UP)}},
         [] {
             EXPECT_FALSE(InputMapping::GetButton(105));
             EXPECT_TRUE(InputMapping::GetButtonUp(105));
         }},
        {"digits give the shortcut ids",
         {{Key(true, SDLK_3), Key(true, SDLK_9)}},
         [] {
             EXPECT_TRUE(InputMapping::GetButtonDown(3));
             EXPECT_TRUE(InputMapping::GetButtonDown(9));
             EXPECT_FALSE(InputMapping::GetButtonDown(1));
             EXPECT_EQ(InputMapping::ActionName(3), "Shortcut3");
         }},
        {"the mouse is no finger",
         {{Motion(10, 10), Button(true, 10, 10)}, {Motion(40, 10)}},
         [] { EXPECT_EQ(Input::TouchCount(), 0); }},
        {"a finger is one, in pixels",
         {{Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f)}},
         [] {
             // An assertion inside a lambda returns from the lambda alone: it keeps GetTouch from
             // reading an empty list, and the remaining cases still run.
             ASSERT_EQ(Input::TouchCount(), 1);
             // A quarter of 1280 is 320, and half of 720 is 360 from either edge.
             EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 360));
             EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
         }},
        {"two fingers, one moving, one lifted",
         {{Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)},
          {Finger(SDL_FINGERMOTION, 1, 0.2f, 0.1f), Finger(SDL_FINGERUP, 2, 0.5f, 0.5f)}},
         [] {
             // The lifted finger is still listed in the frame of its release, so that its Ended
             // phase can be read.
             ASSERT_EQ(Input::TouchCount(), 2);
             EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
             // The finger went from 0.1 to 0.2 of the width: 0.1 x 1280 = 128 pixels.
             EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 128.0f);
             EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
         }},
        {"typed text adds up within a frame; a composition under way is no text yet",
         {{TextEvent(SDL_TEXTINPUT, "a"), TextEvent(SDL_TEXTEDITING, "\xE3\x85\x8E"),
           TextEvent(SDL_TEXTINPUT, "\xED\x95\x9C")}},
         [] { EXPECT_EQ(Input::InputString(), "a\xED\x95\x9C"); }},
        {"typed text is forgotten the next frame",
         {{TextEvent(SDL_TEXTINPUT, "a")}, {}},
         [] { EXPECT_EQ(Input::InputString(), ""); }},
        {"a lifted finger leaves the list the next frame",
         {{Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f)}, {Finger(SDL_FINGERUP, 1, 0.1f, 0.1f)}, {}},
         [] { EXPECT_EQ(Input::TouchCount(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c);
    }
}

TEST_F(SdlInputTest, WindowEventsAreNotInputAndUnnamedKeysAreNone) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // False tells the caller that the event was not consumed as input.
    EXPECT_FALSE(input.Handle(e));
    EXPECT_EQ(sdl::SdlInput::KeyOf(SDLK_a), KeyCode::A);
    EXPECT_EQ(sdl::SdlInput::KeyOf(SDLK_F12), KeyCode::F12);
    // A key without a counterpart in KeyCode maps to None instead of to some other key.
    EXPECT_EQ(sdl::SdlInput::KeyOf(SDLK_CAPSLOCK), KeyCode::None);
}

}  // namespace
